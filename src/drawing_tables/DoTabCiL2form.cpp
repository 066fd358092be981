#include "DoTabCiL2form.h"

#include "HelpPages.h"
#include "ui_DoTabCiL2form.h"

using namespace Qt::StringLiterals;

TformDoTabCiL *formDoTabCiL = nullptr;

TformDoTabCiL::TformDoTabCiL(QMdiArea *frame)
    : drawing_tables::AccuracyGradeDialog(frame, drawing_tables::kHelpCylindrical, u"Nar_Tab1.txt"_s,
                                          u"Nar_Tab2.txt"_s),
      ui(std::make_unique<Ui::TformDoTabCiL>())
{
    ui->setupUi(this);
    setBaseWidgets(ui->BtnPutToScreen, ui->btnHelp,
                   {
                       {ui->cbStep_kinem_toch, u"8"_s},
                       {ui->cbStep_plavn, u"8"_s},
                       {ui->cbStep_kontakta_zub, u"7"_s},
                       {ui->cbVid_Sopriagenia, u"B"_s},
                       {ui->cbVid_dop_bok_zazor, u"b"_s},
                       {ui->cbKlass_Otkl_aw, u"5"_s},
                   });
}

TformDoTabCiL::~TformDoTabCiL() = default;
