// Strength of involute gears, standard calculation: the input dialog with the worked example. Its
// steel grade lists lie beside the program.
#pragma once

#include "StrengthInputDialog.h"

#include <memory>

namespace Ui {
class TformVvodProchStand;
}

class TformVvodProchStand : public strength::StrengthInputDialog
{
    Q_OBJECT
public:
    explicit TformVvodProchStand(QMdiArea *frame);
    ~TformVvodProchStand() override;

private:
    std::unique_ptr<Ui::TformVvodProchStand> ui;
};

extern TformVvodProchStand *formVvodProchStand;
