// Cylindrical gear drawing table, set-up dialog: the housing's material and the cutting method, which
// nothing reads; "Расчитать" leads on to the accuracy-grade dialog.
#pragma once

#include "TableDialogs.h"

#include <memory>

namespace Ui {
class TformTabCiL1;
}

class TformTabCiL1 : public drawing_tables::TableSetupDialog
{
    Q_OBJECT
public:
    explicit TformTabCiL1(QMdiArea *frame);
    ~TformTabCiL1() override;

private:
    void VvodClick();

    std::unique_ptr<Ui::TformTabCiL1> ui;
};

extern TformTabCiL1 *formTabCiL1;
