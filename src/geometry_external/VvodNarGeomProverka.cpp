#include "VvodNarGeomProverka.h"

#include "VivodNarGeomProverka.h"
#include "app/HelpTopics.h"
#include "app/ResultWindow.h"
#include "platform/Application.h"
#include "ui_VvodNarGeomProverka.h"

TformVvodNarGeomProverka *formVvodNarGeomProverka = nullptr;

TformVvodNarGeomProverka::TformVvodNarGeomProverka(QWidget *mainWindow)
    : platform::Dialog(mainWindow, platform::Border::ToolWindow, platform::Position::MainWindowCenter),
      ui(std::make_unique<Ui::TformVvodNarGeomProverka>())
{
    ui->setupUi(this);
    connect(ui->Vvod, &QPushButton::clicked, this, platform::handler([this] { VvodClick(); }));
    connect(ui->btnHelp, &QPushButton::clicked, this, platform::handler([this] { btnHelpClick(); }));
}

TformVvodNarGeomProverka::~TformVvodNarGeomProverka() = default;

// The results come from the result window's own texts; nothing is read here.
void TformVvodNarGeomProverka::VvodClick()
{
    app::runResultSequence<TformVivodNarGeomProverka>(*this);
}

void TformVvodNarGeomProverka::btnHelpClick()
{
    app::ShowHelpTopic(app::HelpTopic::NarGeomProverka);
}
