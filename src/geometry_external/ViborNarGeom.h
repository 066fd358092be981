// External cylindrical gears: the choice between the design and the check calculation.
//
// Geometry menu entry → this dialog → the chosen input dialog, shown modally from inside the button's
// handler after this dialog has hidden itself → "Рассчитать" → the calculation's result window. When
// the input dialog closes the user is back in the main window.
#pragma once

#include "platform/Dialog.h"

#include <memory>

namespace Ui {
class TformViborNarGeom;
}

class TformViborNarGeom : public platform::Dialog
{
    Q_OBJECT
public:
    explicit TformViborNarGeom(QWidget *mainWindow);
    ~TformViborNarGeom() override;

private:
    void ButtonNarGeomProektClick();
    void ButtonNarGeomProverkaClick();
    void ButtonVixodClick();

    std::unique_ptr<Ui::TformViborNarGeom> ui;
};

extern TformViborNarGeom *formViborNarGeom;
