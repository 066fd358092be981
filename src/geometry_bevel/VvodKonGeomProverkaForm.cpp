#include "VvodKonGeomProverkaForm.h"

#include "HelpPages.h"
#include "VivodKonGeomProverkaForm.h"
#include "app/ResultWindow.h"
#include "ui_VvodKonGeomProverkaForm.h"

TformVvodKonGeomProverka *formVvodKonGeomProverka = nullptr;

TformVvodKonGeomProverka::TformVvodKonGeomProverka(QMdiArea *frame)
    : app::InputDialog(frame, platform::Border::Single, platform::Position::MainWindowCenter, geometry_bevel::kHelp),
      ui(std::make_unique<Ui::TformVvodKonGeomProverka>())
{
    ui->setupUi(this);
    setBaseWidgets(
        ui->Vvod, [this] { VvodClick(); }, ui->btnHelp);
}

TformVvodKonGeomProverka::~TformVvodKonGeomProverka() = default;

// The results come from the result window's own texts; neither the edits nor the radio group's
// choice is read, so the report names the constant clearance whatever is chosen here.
void TformVvodKonGeomProverka::VvodClick()
{
    app::runResultSequence<TformVivodKonGeomProverka>(*this);
}
