#include "VivodWnuGeomStandartForm.h"

#include "HelpPages.h"
#include "WnuGeomReport.h"
#include "gear_report/ReportLines.h"
#include "ui_VivodWnuGeomStandartForm.h"

using gear_report::dashes;

TformVivodWnuGeomStandart::TformVivodWnuGeomStandart(QMdiArea *frame)
    : app::ReportWindow(frame, app::Placement::MainWindowCenter, geometry_internal::kHelpStandard),
      ui(std::make_unique<Ui::TformVivodWnuGeomStandart>())
{
    ui->setupUi(content());
    open(ui->RichEdit1, ui->BitBtn1, ui->btnHelp);
}

TformVivodWnuGeomStandart::~TformVivodWnuGeomStandart() = default;

QString TformVivodWnuGeomStandart::reportFileName() const
{
    return QStringLiteral("WnuGeomPoverkaStd.txt");
}

// The cutter's parameters go to the report in the order module, teeth, correction, tip diameter.
QStringList TformVivodWnuGeomStandart::reportLines() const
{
    return geometry_internal::reportTitle() + gear_report::pairParameterLines(*ui, gear_report::PairRowEnds::spaced()) +
           gear_report::pinionAndWheelLines(*ui) +
           QStringList{
               dashes(116),
               QStringLiteral("Параметры долбяка :"),
               dashes(49),
               QStringLiteral("Модуль долбяка__________________ m = ") + ui->Bm0->text(),
               gear_report::teethCount() + QStringLiteral(" долбяка________ z = ") + ui->Bz_dol->text(),
               QStringLiteral("Коэффициент коррекции долбяка___ x = ") + ui->Bx_dol->text(),
               QStringLiteral("Диаметр вершин долбяка ________ da = ") + ui->Bd_dol->text(),
           };
}
