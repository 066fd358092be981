// What the two internal gear reports write alike: the title frame, the helix angle, and the pinion's
// and the wheel's blocks, which use the same literals with each gear's own fields. Both result
// windows name these fields alike, so one template reads them from either form.
#pragma once

#include "app/ResultWindow.h"

#include <QLineEdit>
#include <QStringList>

namespace geometry_internal {

// Lines 1 to 5: the title between two rules 152 wide, the heading of the pair's parameters.
QStringList reportTitle();

// "<degrees> град.  <minutes> мин. <seconds> сек. ", ending in a blank.
QString helixAngle(const QLineEdit *degrees, const QLineEdit *minutes, const QLineEdit *seconds);

// One gear's block under its heading: teeth, correction, diameters, gauge dimensions.
QStringList gearLines(const QString &heading, const QLineEdit *z, const QLineEdit *x, const QLineEdit *da,
                      const QLineEdit *d, const QLineEdit *db, const QLineEdit *dw, const QLineEdit *df,
                      const QLineEdit *w, const QLineEdit *zn, const QLineEdit *sy, const QLineEdit *hay);

// Lines 15 to 50: the pinion's block, then the wheel's.
template <class Form> QStringList pinionAndWheelLines(const Form &ui)
{
    return gearLines(QStringLiteral("Параметры шестерни :"), ui.Bz1, ui.Bx1, ui.Bda1, ui.Bd1, ui.Bdb1, ui.Bdw1, ui.Bdf1,
                     ui.Bw1, ui.Bzn1, ui.Bsy1, ui.Bhay1) +
           gearLines(QStringLiteral("Параметры колеса :"), ui.Bz2, ui.Bx2, ui.Bda2, ui.Bd2, ui.Bdb2, ui.Bdw2, ui.Bdf2,
                     ui.Bw2, ui.Bzn2, ui.Bsy2, ui.Bhay2);
}

} // namespace geometry_internal
