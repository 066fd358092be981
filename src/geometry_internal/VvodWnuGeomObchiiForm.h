// Internal cylindrical gears, general calculation: the input dialog with the worked example.
#pragma once

#include "app/InputDialog.h"

#include <memory>

namespace Ui {
class TformVvodWnuGeomObchii;
}

class TformVvodWnuGeomObchii : public app::InputDialog
{
    Q_OBJECT
public:
    explicit TformVvodWnuGeomObchii(QMdiArea *frame);
    ~TformVvodWnuGeomObchii() override;

private:
    void VvodClick();

    std::unique_ptr<Ui::TformVvodWnuGeomObchii> ui;
};

extern TformVvodWnuGeomObchii *formVvodWnuGeomObchii;
