// External cylindrical gears, check calculation: the input dialog with the worked example.
#pragma once

#include "platform/Dialog.h"

#include <memory>

namespace Ui {
class TformVvodNarGeomProverka;
}

class TformVvodNarGeomProverka : public platform::Dialog
{
    Q_OBJECT
public:
    explicit TformVvodNarGeomProverka(QWidget *mainWindow);
    ~TformVvodNarGeomProverka() override;

private:
    void VvodClick();
    void btnHelpClick();

    std::unique_ptr<Ui::TformVvodNarGeomProverka> ui;
};

extern TformVvodNarGeomProverka *formVvodNarGeomProverka;
