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

// The nine rows of a cylindrical pair's parameters, module to working pressure angle.
QStringList pairParameterLines(const PairRowEnds &ends, const QLineEdit *module, const QLineEdit *profileAngle,
                               const QLineEdit *addendum, const QLineEdit *clearance, const QLineEdit *ratio,
                               const QLineEdit *helixDegrees, const QLineEdit *helixMinutes,
                               const QLineEdit *helixSeconds, const QLineEdit *centreDistance,
                               const QLineEdit *contactRatio, const QLineEdit *workingAngle);

// The same from a result form whose fields are named BModul … Balfatw.
template <class Form> QStringList pairParameterLines(const Form &ui, const PairRowEnds &ends)
{
    return pairParameterLines(ends, ui.BModul, ui.BAlfa, ui.Bha, ui.Bc, ui.Bu, ui.BGrad, ui.Bmin, ui.BSec, ui.BAw,
                              ui.Be, ui.Balfatw);
}

// One cylindrical gear's block under its heading: teeth, correction, diameters, gauge dimensions.
QStringList cylindricalGearLines(const QString &heading, const QLineEdit *z, const QLineEdit *x, const QLineEdit *da,
                                 const QLineEdit *d, const QLineEdit *db, const QLineEdit *dw, const QLineEdit *df,
                                 const QLineEdit *w, const QLineEdit *zn, const QLineEdit *sy, const QLineEdit *hay);

// The pinion's block, then the wheel's, from a result form whose fields are named Bz1 … Bhay2.
template <class Form> QStringList pinionAndWheelLines(const Form &ui)
{
    return cylindricalGearLines(QStringLiteral("Параметры шестерни :"), ui.Bz1, ui.Bx1, ui.Bda1, ui.Bd1, ui.Bdb1,
                                ui.Bdw1, ui.Bdf1, ui.Bw1, ui.Bzn1, ui.Bsy1, ui.Bhay1) +
           cylindricalGearLines(QStringLiteral("Параметры колеса :"), ui.Bz2, ui.Bx2, ui.Bda2, ui.Bd2, ui.Bdb2, ui.Bdw2,
                                ui.Bdf2, ui.Bw2, ui.Bzn2, ui.Bsy2, ui.Bhay2);
}

} // namespace gear_report
