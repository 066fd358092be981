// External cylindrical gears, design calculation: the input dialog, where the user chooses what is to
// be determined. The only input the program reads anywhere is that choice.
#pragma once

#include "app/InputDialog.h"

#include <memory>

namespace Ui {
class TformVvodNarGeomProekt;
}

class TformVvodNarGeomProekt : public app::InputDialog
{
    Q_OBJECT
public:
    explicit TformVvodNarGeomProekt(QMdiArea *frame);
    ~TformVvodNarGeomProekt() override;

private:
    void VvodClick();

    std::unique_ptr<Ui::TformVvodNarGeomProekt> ui;
};

extern TformVvodNarGeomProekt *formVvodNarGeomProekt;
