// Report lines that several calculations write alike, with the fields of whichever result window
// writes them: an angle in degrees, minutes and seconds, and a cylindrical gear's block (the
// external and both internal geometry reports use the same literals for the pinion and the wheel).
#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>

namespace app {

// A run of `count` dashes: the reports' separator lines.
inline QString dashes(int count)
{
    return QString(count, QLatin1Char('-'));
}

// "<degrees> град.  <minutes> мин. <seconds> сек. ", ending in a blank.
QString angleText(const QLineEdit *degrees, const QLineEdit *minutes, const QLineEdit *seconds);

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

} // namespace app
