#include "TabKon1form.h"

#include "DoTabKon2form.h"
#include "HelpPages.h"
#include "ui_TabKon1form.h"

TformTabKon1 *formTabKon1 = nullptr;

TformTabKon1::TformTabKon1(QMdiArea *frame)
    : drawing_tables::TableSetupDialog(frame, drawing_tables::kHelpBevel), ui(std::make_unique<Ui::TformTabKon1>())
{
    ui->setupUi(this);
    setSetupWidgets(ui->Vvod, [this] { VvodClick(); }, ui->btnHelp, {ui->RGRevers, ui->RGMetod});
}

TformTabKon1::~TformTabKon1() = default;

void TformTabKon1::VvodClick()
{
    leadToAccuracyGrades(formDoTabKon2);
}
