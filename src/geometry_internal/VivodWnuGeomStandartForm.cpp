#include "VivodWnuGeomStandartForm.h"

#include "WnuGeomReport.h"
#include "app/ReportLines.h"
#include "ui_VivodWnuGeomStandartForm.h"

using app::angleText;
using app::dashes;

TformVivodWnuGeomStandart::TformVivodWnuGeomStandart(QMdiArea *frame)
    : app::ReportWindow(frame, app::Placement::MainWindowCenter, app::HelpTopic::WnuGeomStand),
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
    return geometry_internal::reportTitle() +
           QStringList{
               QStringLiteral("Модуль m = ") + ui->BModul->text(),
               QStringLiteral("Угол главного профиля Alfa = ") + ui->BAlfa->text(),
               QStringLiteral("Коэффициент высоты головки зуба ha = ") + ui->Bha->text(),
               QStringLiteral("Коэффициент радиального зазора  c* = ") + ui->Bc->text(),
               QStringLiteral("Передаточное отношение u = ") + ui->Bu->text(),
               QStringLiteral("Внешний угол наклона зубьев  (Beta) = ") + angleText(ui->BGrad, ui->Bmin, ui->BSec),
               QStringLiteral("Межосевое расстояние           aw = ") + ui->BAw->text(),
               QStringLiteral("Коэффициент перекрытия         e = ") + ui->Be->text(),
               QStringLiteral("Угол зацепления              Alfa (tw) = ") + ui->Balfatw->text(),
           } +
           app::pinionAndWheelLines(*ui) +
           QStringList{
               dashes(116),
               QStringLiteral("Параметры долбяка :"),
               dashes(49),
               QStringLiteral("Модуль долбяка__________________ m = ") + ui->Bm0->text(),
               QStringLiteral("Количество зубъев долбяка________ z = ") + ui->Bz_dol->text(),
               QStringLiteral("Коэффициент коррекции долбяка___ x = ") + ui->Bx_dol->text(),
               QStringLiteral("Диаметр вершин долбяка ________ da = ") + ui->Bd_dol->text(),
           };
}
