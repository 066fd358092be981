#include "Aboutform.h"

#include "HelpTopics.h"
#include "platform/Application.h"
#include "ui_Aboutform.h"

TformAbout *formAbout = nullptr;

TformAbout::TformAbout(QWidget *mainWindow)
    : platform::Dialog(mainWindow, platform::Border::Sizeable, platform::Position::MainWindowCenter),
      ui(std::make_unique<Ui::TformAbout>())
{
    ui->setupUi(this);
    platform::connectHandler(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The box belongs to no calculation: F1 opens the help file as a whole, as "Содержание" does.
    app::openContentsOnF1(this);
}

TformAbout::~TformAbout() = default;

void TformAbout::Button1Click()
{
    close();
}
