#include "ViborProchZubForm.h"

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
