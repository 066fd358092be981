// Strength of involute gears: the choice between the standard and the refined calculation.
//
// Strength menu entry → this dialog → the chosen input dialog, its six boxes put on their second
// entry, shown modally from inside the button's handler after this dialog has hidden itself →
// "Рассчитать" → the strength result window. When the input dialog closes the user is back in the
// main window.
#pragma once

#include "platform/Dialog.h"

#include <memory>

namespace Ui {
class TformViborProchZub;
}

namespace strength {
class StrengthInputDialog;
}

class TformViborProchZub : public platform::Dialog
{
    Q_OBJECT
public:
    explicit TformViborProchZub(QWidget *mainWindow);
    ~TformViborProchZub() override;

private:
    void ButtonProchStandartClick();
    void ButtonProchObchiiClick();
    void ButtonVixodClick();
    void openInput(strength::StrengthInputDialog *input);

    std::unique_ptr<Ui::TformViborProchZub> ui;
};

extern TformViborProchZub *formViborProchZub;
