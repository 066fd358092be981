#include "VvodEvolvProchObchiiForm.h"

#include "HelpPages.h"
#include "ui_VvodEvolvProchObchiiForm.h"

TFormVvodEvolvProchObchii *FormVvodEvolvProchObchii = nullptr;

TFormVvodEvolvProchObchii::TFormVvodEvolvProchObchii(QMdiArea *frame)
    : strength::StrengthInputDialog(frame, strength::kHelpRefined,
                                    {strength::ListFolder::WorkingDir, QStringLiteral("cbSteelNameShestObch.txt"),
                                     QStringLiteral("cbSteelNameKolesaObch.txt")}),
      ui(std::make_unique<Ui::TFormVvodEvolvProchObchii>())
{
    ui->setupUi(this);
    setStrengthWidgets(strength::controlsOf(*ui));
}

TFormVvodEvolvProchObchii::~TFormVvodEvolvProchObchii() = default;
