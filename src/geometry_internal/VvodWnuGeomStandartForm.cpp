#include "VvodWnuGeomStandartForm.h"

#include "HelpPages.h"
#include "VivodWnuGeomStandartForm.h"
#include "app/ResultWindow.h"
#include "ui_VvodWnuGeomStandartForm.h"

TformVvodWnuGeomStandart *formVvodWnuGeomStandart = nullptr;

TformVvodWnuGeomStandart::TformVvodWnuGeomStandart(QMdiArea *frame)
    : app::InputDialog(frame, platform::Border::Single, platform::Position::MainWindowCenter,
                       geometry_internal::kHelpStandard),
      ui(std::make_unique<Ui::TformVvodWnuGeomStandart>())
{
    ui->setupUi(this);
    setBaseWidgets(
        ui->Vvod, [this] { VvodClick(); }, ui->btnHelp);
}

TformVvodWnuGeomStandart::~TformVvodWnuGeomStandart() = default;

// The results come from the result window's own texts; what was typed here is not read.
void TformVvodWnuGeomStandart::VvodClick()
{
    app::runResultSequence<TformVivodWnuGeomStandart>(*this);
}
