#include "VivodNarGeomProverka.h"

#include "app/ReportLines.h"
#include "ui_VivodNarGeomProverka.h"

using app::dashes;

TformVivodNarGeomProverka::TformVivodNarGeomProverka(QMdiArea *frame)
    : app::ReportWindow(frame, app::Placement::ClientCenter, app::HelpTopic::NarGeomProverka),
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
    const auto t = [](const QLineEdit *edit) { return edit->text(); };
    return QStringList{dashes(116),
                       QStringLiteral("- Результаты расчета геометрии цилиндрической передачи внешнего зацепления -"),
                       dashes(116),
                       QStringLiteral("Параметры передачи :"),
                       dashes(37),
                       QStringLiteral("Модуль M= ") + t(ui->BModul),
                       QStringLiteral("Угол главного профиля Alfa= ") + t(ui->BAlfa),
                       QStringLiteral("Коэффициент высоты головки зуба ha= ") + t(ui->Bha),
                       QStringLiteral("Коэффициент радиального зазора  c*= ") + t(ui->Bc),
                       QStringLiteral("Передаточное отношение u=") + t(ui->Bu),
                       QStringLiteral("Внешний угол наклона зубьев  (Beta) = ") +
                           app::angleText(ui->BGrad, ui->Bmin, ui->BSec),
                       QStringLiteral("Межосевое расстояние           aw= ") + t(ui->BAw),
                       QStringLiteral("Коэффициент перекрытия         e= ") + t(ui->Be),
                       QStringLiteral("Угол зацепления              Alfa (tw)= ") + t(ui->Balfatw)} +
           app::pinionAndWheelLines(*ui);
}
