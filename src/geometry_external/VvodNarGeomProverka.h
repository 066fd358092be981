// External cylindrical gears, check calculation: the input dialog with the worked example.
#pragma once

#include "app/InputDialog.h"

#include <memory>

namespace Ui {
class TformVvodNarGeomProverka;
}

class TformVvodNarGeomProverka : public app::InputDialog
{
    Q_OBJECT
public:
    explicit TformVvodNarGeomProverka(QMdiArea *frame);
    ~TformVvodNarGeomProverka() override;

private:
    void VvodClick();

    std::unique_ptr<Ui::TformVvodNarGeomProverka> ui;
};

extern TformVvodNarGeomProverka *formVvodNarGeomProverka;
