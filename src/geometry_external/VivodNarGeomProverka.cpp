#include "VivodNarGeomProverka.h"

#include "HelpPages.h"
#include "gear_report/ReportLines.h"
#include "ui_VivodNarGeomProverka.h"

using gear_report::dashes;

TformVivodNarGeomProverka::TformVivodNarGeomProverka(QMdiArea *frame)
    : app::ReportWindow(frame, app::Placement::ClientCenter, geometry_external::kHelpCheck),
      ui(std::make_unique<Ui::TformVivodNarGeomProverka>())
{
    ui->setupUi(content());
    open(ui->RichEdit1, ui->BitBtn1, ui->btnHelp);
}

TformVivodNarGeomProverka::~TformVivodNarGeomProverka() = default;

QString TformVivodNarGeomProverka::reportFileName() const
{
    return QStringLiteral("NarGeomPoverka.txt");
}

QStringList TformVivodNarGeomProverka::reportLines() const
{
    return QStringList{dashes(116),
                       QStringLiteral("- Результаты расчета геометрии цилиндрической передачи внешнего зацепления -"),
                       dashes(116), QStringLiteral("Параметры передачи :"), dashes(37)} +
           gear_report::pairParameterLines(*ui, gear_report::PairRowEnds::tight()) +
           gear_report::pinionAndWheelLines(*ui);
}
