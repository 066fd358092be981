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
    platform::connectHandler(ui->ButtonNarGeomProekt, &QPushButton::clicked, this,
                             [this] { ButtonNarGeomProektClick(); });
    platform::connectHandler(ui->ButtonNarGeomProverka, &QPushButton::clicked, this,
                             [this] { ButtonNarGeomProverkaClick(); });
    platform::connectHandler(ui->ButtonVixod, &QPushButton::clicked, this, [this] { ButtonVixodClick(); });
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
