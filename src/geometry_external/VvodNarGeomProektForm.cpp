#include "VvodNarGeomProektForm.h"

#include "HelpPages.h"
#include "VivodNarGeomProektForm.h"
#include "ui_VvodNarGeomProektForm.h"

TformVvodNarGeomProekt *formVvodNarGeomProekt = nullptr;

TformVvodNarGeomProekt::TformVvodNarGeomProekt(QMdiArea *frame)
    : app::InputDialog(frame, platform::Border::ToolWindow, platform::Position::MainWindowCenter,
                       geometry_external::kHelpDesign),
      ui(std::make_unique<Ui::TformVvodNarGeomProekt>())
{
    ui->setupUi(this);
    setBaseWidgets(
        ui->Vvod, [this] { VvodClick(); }, ui->btnHelp);
}

TformVvodNarGeomProekt::~TformVvodNarGeomProekt() = default;

void TformVvodNarGeomProekt::VvodClick()
{
    finish();
    const int choice = ui->rgChoose->itemIndex();
    auto *window = new TformVivodNarGeomProekt(frame());
    // The three worked results, one for each thing the user may determine.
    switch (choice) {
    case 0: // the helix angle
        window->showResult(QStringLiteral("5.000"), QStringLiteral("20"), QStringLiteral("20"),
                           QStringLiteral("102.000"));
        window->showHelixAngle(QStringLiteral("11"), QStringLiteral("21"), QStringLiteral("54"));
        break;
    case 1: // the sum of the correction coefficients
        window->showResult(QStringLiteral("5.000"), QStringLiteral("20"), QStringLiteral("20"),
                           QStringLiteral("102.000"));
        window->showCorrectionSum(QStringLiteral("0.428"));
        break;
    case 2: // the centre distance
        window->showResult(QStringLiteral("5.000"), QStringLiteral("20"), QStringLiteral("20"),
                           QStringLiteral("104.369"));
        window->showCorrectionSum(QStringLiteral("1"));
        break;
    default:
        break;
    }
    window->activate();
}
