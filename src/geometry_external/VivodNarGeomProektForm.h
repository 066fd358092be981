// External cylindrical gears, design calculation: the small result window. It has no report; its
// last row shows either the sum of the corrections or, moved up into its place, the helix angle.
#pragma once

#include "app/ResultWindow.h"

#include <memory>

namespace Ui {
class TformVivodNarGeomProekt;
}

class TformVivodNarGeomProekt : public app::ResultWindow
{
    Q_OBJECT
public:
    explicit TformVivodNarGeomProekt(QMdiArea *frame);
    ~TformVivodNarGeomProekt() override;

    void showResult(const QString &modul, const QString &z1, const QString &z2, const QString &aw);
    void showHelixAngle(const QString &grad, const QString &min, const QString &sec);
    void showCorrectionSum(const QString &x1x2);

private:
    // The helix angle's label, edits and units: below the client area until the angle is shown.
    QList<QWidget *> angleRow() const;

    std::unique_ptr<Ui::TformVivodNarGeomProekt> ui;
};
