// Cylindrical gear drawing table, accuracy-grade dialog: accuracy grades, kind of mating, side
// clearance tolerance and centre distance class, preset on every arrival and never read;
// "Вывести таблицу на экран" opens "Nar_Tab1.txt" and "Nar_Tab2.txt".
#pragma once

#include "TableDialogs.h"

#include <memory>

namespace Ui {
class TformDoTabCiL;
}

class TformDoTabCiL : public drawing_tables::AccuracyGradeDialog
{
    Q_OBJECT
public:
    explicit TformDoTabCiL(QMdiArea *frame);
    ~TformDoTabCiL() override;

private:
    std::unique_ptr<Ui::TformDoTabCiL> ui;
};

extern TformDoTabCiL *formDoTabCiL;
