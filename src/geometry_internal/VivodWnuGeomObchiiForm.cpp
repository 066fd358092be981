#include "VivodWnuGeomObchiiForm.h"

#include "HelpPages.h"
#include "WnuGeomReport.h"
#include "gear_report/ReportLines.h"
#include "ui_VivodWnuGeomObchiiForm.h"

TformVivodWnuGeomObchii::TformVivodWnuGeomObchii(QMdiArea *frame)
    : app::ReportWindow(frame, app::Placement::ClientCenter, geometry_internal::kHelpGeneral),
      ui(std::make_unique<Ui::TformVivodWnuGeomObchii>())
{
    ui->setupUi(content());
    open(ui->RichEdit1, ui->BitBtn1, ui->btnHelp);
}

TformVivodWnuGeomObchii::~TformVivodWnuGeomObchii() = default;

QString TformVivodWnuGeomObchii::reportFileName() const
{
    return QStringLiteral("WnuGeomPoverkaObch.txt");
}

// The pair's rows are spaced as the external report's ("M= ", "u="), not as the standard calculation's.
QStringList TformVivodWnuGeomObchii::reportLines() const
{
    return geometry_internal::reportTitle() + gear_report::pairParameterLines(*ui, gear_report::PairRowEnds::tight()) +
           gear_report::pinionAndWheelLines(*ui);
}
