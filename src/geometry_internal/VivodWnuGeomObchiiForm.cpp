#include "VivodWnuGeomObchiiForm.h"

#include "WnuGeomReport.h"
#include "app/ReportLines.h"
#include "ui_VivodWnuGeomObchiiForm.h"

using app::angleText;

TformVivodWnuGeomObchii::TformVivodWnuGeomObchii(QMdiArea *frame)
    : app::ReportWindow(frame, app::Placement::ClientCenter, app::HelpTopic::WnuGeomCommon),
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

// The literals differ in their blanks from the standard calculation's ("M= ", "u=").
QStringList TformVivodWnuGeomObchii::reportLines() const
{
    return geometry_internal::reportTitle() +
           QStringList{
               QStringLiteral("Модуль M= ") + ui->BModul->text(),
               QStringLiteral("Угол главного профиля Alfa= ") + ui->BAlfa->text(),
               QStringLiteral("Коэффициент высоты головки зуба ha= ") + ui->Bha->text(),
               QStringLiteral("Коэффициент радиального зазора  c*= ") + ui->Bc->text(),
               QStringLiteral("Передаточное отношение u=") + ui->Bu->text(),
               QStringLiteral("Внешний угол наклона зубьев  (Beta) = ") + angleText(ui->BGrad, ui->Bmin, ui->BSec),
               QStringLiteral("Межосевое расстояние           aw= ") + ui->BAw->text(),
               QStringLiteral("Коэффициент перекрытия         e= ") + ui->Be->text(),
               QStringLiteral("Угол зацепления              Alfa (tw)= ") + ui->Balfatw->text(),
           } +
           app::pinionAndWheelLines(*ui);
}
