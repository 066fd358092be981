// Bevel gear drawing table, set-up dialog: whether the load reverses and the cutting method, which
// nothing reads; "Расчитать" leads on to the accuracy-grade dialog.
#pragma once

#include "TableDialogs.h"

#include <memory>

namespace Ui {
class TformTabKon1;
}

class TformTabKon1 : public drawing_tables::TableSetupDialog
{
    Q_OBJECT
public:
    explicit TformTabKon1(QMdiArea *frame);
    ~TformTabKon1() override;

private:
    void VvodClick();

    std::unique_ptr<Ui::TformTabKon1> ui;
};

extern TformTabKon1 *formTabKon1;
