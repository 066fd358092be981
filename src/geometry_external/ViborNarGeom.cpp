#include "ViborNarGeom.h"

#include "VvodNarGeomProektForm.h"
#include "VvodNarGeomProverka.h"
#include "platform/Application.h"
#include "ui_ViborNarGeom.h"

TformViborNarGeom *formViborNarGeom = nullptr;

TformViborNarGeom::TformViborNarGeom(QWidget *mainWindow)
    : platform::Dialog(mainWindow, platform::Border::Single, platform::Position::ScreenCenter),
      ui(std::make_unique<Ui::TformViborNarGeom>())
{
    ui->setupUi(this);
    connect(ui->ButtonNarGeomProekt, &QPushButton::clicked, this,
            platform::handler([this] { ButtonNarGeomProektClick(); }));
    connect(ui->ButtonNarGeomProverka, &QPushButton::clicked, this,
            platform::handler([this] { ButtonNarGeomProverkaClick(); }));
    connect(ui->ButtonVixod, &QPushButton::clicked, this, platform::handler([this] { ButtonVixodClick(); }));
}

TformViborNarGeom::~TformViborNarGeom() = default;

void TformViborNarGeom::leadTo(QDialog *inputDialog)
{
    // Hiding ends this dialog's modal showing once the handler returns, that is once the input dialog
    // has closed: the user comes back to the main window, not here.
    hide();
    close();
    if (inputDialog)
        inputDialog->exec();
}

void TformViborNarGeom::ButtonNarGeomProektClick()
{
    leadTo(formVvodNarGeomProekt);
}

void TformViborNarGeom::ButtonNarGeomProverkaClick()
{
    leadTo(formVvodNarGeomProverka);
}

void TformViborNarGeom::ButtonVixodClick()
{
    close();
}
