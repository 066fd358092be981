// Strength of involute gears, refined calculation: the input dialog with the worked example and the
// endurance limits and safety factors. Its steel grade lists lie in the process's working directory,
// where users' existing files are found.
#pragma once

#include "StrengthInputDialog.h"

#include <memory>

namespace Ui {
class TFormVvodEvolvProchObchii;
}

class TFormVvodEvolvProchObchii : public strength::StrengthInputDialog
{
    Q_OBJECT
public:
    explicit TFormVvodEvolvProchObchii(QMdiArea *frame);
    ~TFormVvodEvolvProchObchii() override;

private:
    std::unique_ptr<Ui::TFormVvodEvolvProchObchii> ui;
};

extern TFormVvodEvolvProchObchii *FormVvodEvolvProchObchii;
