#include "DoTabCiL2form.h"

#include "HelpPages.h"
#include "ui_DoTabCiL2form.h"

TformDoTabCiL *formDoTabCiL = nullptr;

TformDoTabCiL::TformDoTabCiL(QMdiArea *frame)
    : drawing_tables::AccuracyGradeDialog(frame, drawing_tables::kHelpCylindrical, QStringLiteral("Nar_Tab1.txt"),
                                          QStringLiteral("Nar_Tab2.txt")),
      ui(std::make_unique<Ui::TformDoTabCiL>())
{
    ui->setupUi(this);
    setGradeWidgets(ui->BtnPutToScreen, ui->btnHelp,
                    {
                        {ui->cbStep_kinem_toch, QStringLiteral("8")},
                        {ui->cbStep_plavn, QStringLiteral("8")},
                        {ui->cbStep_kontakta_zub, QStringLiteral("7")},
                        {ui->cbVid_Sopriagenia, QStringLiteral("B")},
                        {ui->cbVid_dop_bok_zazor, QStringLiteral("b")},
                        {ui->cbKlass_Otkl_aw, QStringLiteral("5")},
                    });
}

TformDoTabCiL::~TformDoTabCiL() = default;
