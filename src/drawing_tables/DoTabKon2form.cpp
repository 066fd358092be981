#include "DoTabKon2form.h"

#include "HelpPages.h"
#include "ui_DoTabKon2form.h"

using namespace Qt::StringLiterals;

TformDoTabKon2 *formDoTabKon2 = nullptr;

TformDoTabKon2::TformDoTabKon2(QMdiArea *frame)
    : drawing_tables::AccuracyGradeDialog(frame, drawing_tables::kHelpBevel, u"Kon_Tab1.txt"_s, u"Kon_Tab2.txt"_s),
      ui(std::make_unique<Ui::TformDoTabKon2>())
{
    ui->setupUi(this);
    // The kind of mating in Cyrillic capitals, unlike the cylindrical pair's Latin ones.
    setBaseWidgets(ui->BtnPutToScreen, ui->btnHelp,
                   {
                       {ui->cbStep_kinem_toch, u"9"_s},
                       {ui->cbStep_plavn, u"8"_s},
                       {ui->cbStep_kontakta_zub, u"7"_s},
                       {ui->cbVid_Sopriagenia, u"Х"_s},
                   });
}

TformDoTabKon2::~TformDoTabKon2() = default;
