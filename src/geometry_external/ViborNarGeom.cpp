#include "ViborNarGeom.h"

#include "HelpPages.h"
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
    platform::connectHandler(ui->ButtonNarGeomProekt, &QPushButton::clicked, this,
                             [this] { ButtonNarGeomProektClick(); });
    platform::connectHandler(ui->ButtonNarGeomProverka, &QPushButton::clicked, this,
                             [this] { ButtonNarGeomProverkaClick(); });
    platform::connectHandler(ui->ButtonVixod, &QPushButton::clicked, this, [this] { ButtonVixodClick(); });
    // No "Помощь" here: F1 opens the page of the calculation whose button has the focus, else the
    // check calculation's.
    app::openHelpOnF1(this, [this] {
        return ui->ButtonNarGeomProekt->hasFocus() ? geometry_external::kHelpDesign : geometry_external::kHelpCheck;
    });
}

TformViborNarGeom::~TformViborNarGeom() = default;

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
