#include "VvodEvolvProchStandForm.h"

#include "HelpPages.h"
#include "ui_VvodEvolvProchStandForm.h"

#include <QApplication>

TformVvodProchStand *formVvodProchStand = nullptr;

TformVvodProchStand::TformVvodProchStand(QMdiArea *frame)
    : strength::StrengthInputDialog(frame, strength::kHelpStandard,
                                    {strength::ListFolder::ProgramDir, QStringLiteral("cbSteelNameShestStand.txt"),
                                     QStringLiteral("cbSteelNameKolesaStand.txt")}),
      ui(std::make_unique<Ui::TformVvodProchStand>())
{
    ui->setupUi(this);
    // The system's menu colour, as the platform gives it for menus.
    QPalette background = palette();
    background.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
    setPalette(background);
    setStrengthWidgets(strength::controlsOf(*ui));
}

TformVvodProchStand::~TformVvodProchStand() = default;
