#include "TabCiL1form.h"

#include "DoTabCiL2form.h"
#include "HelpPages.h"
#include "ui_TabCiL1form.h"

TformTabCiL1 *formTabCiL1 = nullptr;

TformTabCiL1::TformTabCiL1(QMdiArea *frame)
    : drawing_tables::TableSetupDialog(frame, drawing_tables::kHelpCylindrical),
      ui(std::make_unique<Ui::TformTabCiL1>())
{
    ui->setupUi(this);
    setSetupWidgets(ui->Vvod, [this] { VvodClick(); }, ui->btnHelp, {ui->RGKorpus, ui->RGMetod});
}

TformTabCiL1::~TformTabCiL1() = default;

void TformTabCiL1::VvodClick()
{
    leadToAccuracyGrades(formDoTabCiL);
}
