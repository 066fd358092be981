#include "ViborProchZubForm.h"

#include "HelpPages.h"
#include "SteelGradeBox.h"
#include "VvodEvolvProchObchiiForm.h"
#include "VvodEvolvProchStandForm.h"
#include "platform/Application.h"
#include "ui_ViborProchZubForm.h"

TformViborProchZub *formViborProchZub = nullptr;

TformViborProchZub::TformViborProchZub(QWidget *mainWindow)
    : platform::Dialog(mainWindow, platform::Border::Single, platform::Position::ScreenCenter),
      ui(std::make_unique<Ui::TformViborProchZub>())
{
    ui->setupUi(this);
    platform::connectHandler(ui->ButtonProchStandart, &QPushButton::clicked, this,
                             [this] { ButtonProchStandartClick(); });
    platform::connectHandler(ui->ButtonProchObchii, &QPushButton::clicked, this, [this] { ButtonProchObchiiClick(); });
    platform::connectHandler(ui->ButtonVixod, &QPushButton::clicked, this, [this] { ButtonVixodClick(); });
    // No "Помощь" here: F1 opens the page of the calculation whose button has the focus, else the
    // standard calculation's.
    app::openHelpOnF1(
        this, [this] { return ui->ButtonProchObchii->hasFocus() ? strength::kHelpRefined : strength::kHelpStandard; });
}

TformViborProchZub::~TformViborProchZub() = default;

void TformViborProchZub::ButtonProchStandartClick()
{
    openInput(formVvodProchStand);
}

void TformViborProchZub::ButtonProchObchiiClick()
{
    openInput(FormVvodEvolvProchObchii);
}

void TformViborProchZub::ButtonVixodClick()
{
    close();
}

// A selection the user changed on an earlier opening does not carry over.
void TformViborProchZub::openInput(strength::StrengthInputDialog *input)
{
    if (input)
        for (QComboBox *box : input->presetBoxes())
            strength::selectEntry(box, 1);
    leadTo(input);
}
