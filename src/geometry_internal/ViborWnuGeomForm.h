// Internal cylindrical gears: the choice between the standard calculation with a shaper cutter and
// the general calculation.
//
// Geometry menu entry → this dialog → the chosen input dialog, shown modally from inside the button's
// handler after this dialog has hidden itself → "Рассчитать" → the calculation's result window. When
// the input dialog closes the user is back in the main window.
#pragma once

#include "platform/Dialog.h"

#include <memory>

namespace Ui {
class TformViborWnuGeom;
}

class TformViborWnuGeom : public platform::Dialog
{
    Q_OBJECT
public:
    explicit TformViborWnuGeom(QWidget *mainWindow);
    ~TformViborWnuGeom() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnWnuGeomStandClick();
    void btnWnuGeomObchiiClick();
    void btnVixodfrmWnuGeomClick();

    std::unique_ptr<Ui::TformViborWnuGeom> ui;
};

extern TformViborWnuGeom *formViborWnuGeom;
