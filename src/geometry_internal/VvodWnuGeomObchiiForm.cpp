#include "VvodWnuGeomObchiiForm.h"

#include "HelpPages.h"
#include "VivodWnuGeomObchiiForm.h"
#include "app/ResultWindow.h"
#include "ui_VvodWnuGeomObchiiForm.h"

TformVvodWnuGeomObchii *formVvodWnuGeomObchii = nullptr;

TformVvodWnuGeomObchii::TformVvodWnuGeomObchii(QMdiArea *frame)
    : app::InputDialog(frame, platform::Border::ToolWindow, platform::Position::ScreenCenter,
                       geometry_internal::kHelpGeneral),
      ui(std::make_unique<Ui::TformVvodWnuGeomObchii>())
{
    ui->setupUi(this);
    setBaseWidgets(
        ui->Vvod, [this] { VvodClick(); }, ui->btnHelp);
}

TformVvodWnuGeomObchii::~TformVvodWnuGeomObchii() = default;

// The results come from the result window's own texts; nothing is read here.
void TformVvodWnuGeomObchii::VvodClick()
{
    app::runResultSequence<TformVivodWnuGeomObchii>(*this);
}
