#include "Aboutform.h"

#include "platform/Application.h"
#include "ui_Aboutform.h"

TformAbout *formAbout = nullptr;

TformAbout::TformAbout(QWidget *mainWindow)
    : platform::Dialog(mainWindow, platform::Border::Sizeable, platform::Position::MainWindowCenter),
      ui(std::make_unique<Ui::TformAbout>())
{
    ui->setupUi(this);
    platform::connectHandler(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TformAbout::~TformAbout() = default;

void TformAbout::Button1Click()
{
    close();
}
