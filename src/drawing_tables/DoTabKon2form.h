// Bevel gear drawing table, accuracy-grade dialog: accuracy grades and kind of mating, preset on every
// arrival and never read; "Вывести таблицу на экран" opens "Kon_Tab1.txt" and "Kon_Tab2.txt".
#pragma once

#include "TableDialogs.h"

#include <memory>

namespace Ui {
class TformDoTabKon2;
}

class TformDoTabKon2 : public drawing_tables::AccuracyGradeDialog
{
    Q_OBJECT
public:
    explicit TformDoTabKon2(QMdiArea *frame);
    ~TformDoTabKon2() override;

private:
    std::unique_ptr<Ui::TformDoTabKon2> ui;
};

extern TformDoTabKon2 *formDoTabKon2;
