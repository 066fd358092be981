#include "VvodNarGeomProverka.h"

#include "HelpPages.h"
#include "VivodNarGeomProverka.h"
#include "app/ResultWindow.h"
#include "ui_VvodNarGeomProverka.h"

TformVvodNarGeomProverka *formVvodNarGeomProverka = nullptr;

TformVvodNarGeomProverka::TformVvodNarGeomProverka(QMdiArea *frame)
    : app::InputDialog(frame, platform::Border::ToolWindow, platform::Position::MainWindowCenter,
                       geometry_external::kHelpCheck),
      ui(std::make_unique<Ui::TformVvodNarGeomProverka>())
{
    ui->setupUi(this);
    setBaseWidgets(
        ui->Vvod, [this] { VvodClick(); }, ui->btnHelp);
}

TformVvodNarGeomProverka::~TformVvodNarGeomProverka() = default;

// The results come from the result window's own texts; nothing is read here.
void TformVvodNarGeomProverka::VvodClick()
{
    app::runResultSequence<TformVivodNarGeomProverka>(*this);
}
