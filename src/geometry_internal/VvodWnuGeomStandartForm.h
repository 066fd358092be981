// Internal cylindrical gears, standard calculation with a shaper cutter: the input dialog with the
// worked example. Its edits take typing, but nothing ever reads them.
#pragma once

#include "app/InputDialog.h"

#include <memory>

namespace Ui {
class TformVvodWnuGeomStandart;
}

class TformVvodWnuGeomStandart : public app::InputDialog
{
    Q_OBJECT
public:
    explicit TformVvodWnuGeomStandart(QMdiArea *frame);
    ~TformVvodWnuGeomStandart() override;

private:
    void VvodClick();

    std::unique_ptr<Ui::TformVvodWnuGeomStandart> ui;
};

extern TformVvodWnuGeomStandart *formVvodWnuGeomStandart;
