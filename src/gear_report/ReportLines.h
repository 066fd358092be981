// Report lines that several gear calculations write alike, with the fields of whichever result window
// writes them: separator lines, "Количество зубъев" in the reports' own spelling, an angle in degrees,
// minutes and seconds, the pair's parameters of the cylindrical reports and a cylindrical gear's block
// (the external and both internal geometry reports use the same literals for the pinion and the wheel).
#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>

namespace gear_report {

// A run of `count` dashes: the reports' separator lines.
inline QString dashes(int count)
{
    return QString(count, QLatin1Char('-'));
}

// "Количество зубъев": the reports have always spelt it so, and every report keeps it.
inline QString teethCount()
{
    return QStringLiteral("Количество зубъев");
}

// "<degrees> град.  <minutes> мин. <seconds> сек. ", ending in a blank.
QString angleText(const QLineEdit *degrees, const QLineEdit *minutes, const QLineEdit *seconds);

// What a report writes after each row's name in the block of the pair's parameters: the symbol with
// its equals sign, which the reports space each in their own way.
struct PairRowEnds
{
    QString module, profileAngle, addendum, clearance, ratio, helixAngle, centreDistance, contactRatio, workingAngle;

    // The external and the general internal reports: "M= ", "Alfa= ", … "u=".
    static PairRowEnds tight();
    // The standard internal report: "m = ", "Alfa = ", … "u = ".
    static PairRowEnds spaced();
};

// A cylindrical pair's fields in a result form, module to working pressure angle.
struct PairFields
{
    const QLineEdit *module = nullptr;
    const QLineEdit *profileAngle = nullptr;
    const QLineEdit *addendum = nullptr;
    const QLineEdit *clearance = nullptr;
    const QLineEdit *ratio = nullptr;
    const QLineEdit *helixDegrees = nullptr;
    const QLineEdit *helixMinutes = nullptr;
    const QLineEdit *helixSeconds = nullptr;
    const QLineEdit *centreDistance = nullptr;
    const QLineEdit *contactRatio = nullptr;
    const QLineEdit *workingAngle = nullptr;
};

// The nine rows of a cylindrical pair's parameters, module to working pressure angle.
QStringList pairParameterLines(const PairRowEnds &ends, const PairFields &pair);

// The same from a result form whose fields are named BModul … Balfatw.
template <class Form> QStringList pairParameterLines(const Form &ui, const PairRowEnds &ends)
{
    PairFields pair;
    pair.module = ui.BModul;
    pair.profileAngle = ui.BAlfa;
    pair.addendum = ui.Bha;
    pair.clearance = ui.Bc;
    pair.ratio = ui.Bu;
    pair.helixDegrees = ui.BGrad;
    pair.helixMinutes = ui.Bmin;
    pair.helixSeconds = ui.BSec;
    pair.centreDistance = ui.BAw;
    pair.contactRatio = ui.Be;
    pair.workingAngle = ui.Balfatw;
    return pairParameterLines(ends, pair);
}

// One cylindrical gear's fields in a result form: teeth, correction, diameters, gauge dimensions.
struct CylindricalGearFields
{
    const QLineEdit *z = nullptr;   // number of teeth
    const QLineEdit *x = nullptr;   // correction
    const QLineEdit *da = nullptr;  // tip diameter
    const QLineEdit *d = nullptr;   // reference diameter
    const QLineEdit *db = nullptr;  // base diameter
    const QLineEdit *dw = nullptr;  // pitch diameter
    const QLineEdit *df = nullptr;  // root diameter
    const QLineEdit *w = nullptr;   // base tangent length
    const QLineEdit *zn = nullptr;  // teeth spanned by it
    const QLineEdit *sy = nullptr;  // chordal thickness
    const QLineEdit *hay = nullptr; // height to the chord
};

// One cylindrical gear's block under its heading.
QStringList cylindricalGearLines(const QString &heading, const CylindricalGearFields &gear);

// The pinion's block, then the wheel's, from a result form whose fields are named Bz1 … Bhay2.
template <class Form> QStringList pinionAndWheelLines(const Form &ui)
{
    CylindricalGearFields pinion;
    pinion.z = ui.Bz1;
    pinion.x = ui.Bx1;
    pinion.da = ui.Bda1;
    pinion.d = ui.Bd1;
    pinion.db = ui.Bdb1;
    pinion.dw = ui.Bdw1;
    pinion.df = ui.Bdf1;
    pinion.w = ui.Bw1;
    pinion.zn = ui.Bzn1;
    pinion.sy = ui.Bsy1;
    pinion.hay = ui.Bhay1;
    CylindricalGearFields wheel;
    wheel.z = ui.Bz2;
    wheel.x = ui.Bx2;
    wheel.da = ui.Bda2;
    wheel.d = ui.Bd2;
    wheel.db = ui.Bdb2;
    wheel.dw = ui.Bdw2;
    wheel.df = ui.Bdf2;
    wheel.w = ui.Bw2;
    wheel.zn = ui.Bzn2;
    wheel.sy = ui.Bsy2;
    wheel.hay = ui.Bhay2;
    return cylindricalGearLines(QStringLiteral("Параметры шестерни :"), pinion) +
           cylindricalGearLines(QStringLiteral("Параметры колеса :"), wheel);
}

} // namespace gear_report
