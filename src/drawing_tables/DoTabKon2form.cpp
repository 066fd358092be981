#include "DoTabKon2form.h"

#include "HelpPages.h"
#include "ui_DoTabKon2form.h"

TformDoTabKon2 *formDoTabKon2 = nullptr;

TformDoTabKon2::TformDoTabKon2(QMdiArea *frame)
    : drawing_tables::AccuracyGradeDialog(frame, drawing_tables::kHelpBevel, QStringLiteral("Kon_Tab1.txt"),
                                          QStringLiteral("Kon_Tab2.txt")),
      ui(std::make_unique<Ui::TformDoTabKon2>())
{
    ui->setupUi(this);
    // The kind of mating in Cyrillic capitals, unlike the cylindrical pair's Latin ones.
    setGradeWidgets(ui->BtnPutToScreen, ui->btnHelp,
                    {
                        {ui->cbStep_kinem_toch, QStringLiteral("9")},
                        {ui->cbStep_plavn, QStringLiteral("8")},
                        {ui->cbStep_kontakta_zub, QStringLiteral("7")},
                        {ui->cbVid_Sopriagenia, QStringLiteral("Х")},
                    });
}

TformDoTabKon2::~TformDoTabKon2() = default;
