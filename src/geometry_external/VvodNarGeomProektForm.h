// External cylindrical gears, design calculation: the input dialog, where the user chooses what is to
// be determined. The only input the program reads anywhere is that choice.
#pragma once

#include "platform/Dialog.h"

#include <memory>

namespace Ui {
class TformVvodNarGeomProekt;
}

class TformVvodNarGeomProekt : public platform::Dialog
{
    Q_OBJECT
public:
    explicit TformVvodNarGeomProekt(QWidget *mainWindow);
    ~TformVvodNarGeomProekt() override;

private:
    void VvodClick();
    void btnHelpClick();

    std::unique_ptr<Ui::TformVvodNarGeomProekt> ui;
};

extern TformVvodNarGeomProekt *formVvodNarGeomProekt;
