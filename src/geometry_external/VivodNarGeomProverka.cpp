#include "VivodNarGeomProverka.h"

#include "ui_VivodNarGeomProverka.h"

using app::dashes;

TformVivodNarGeomProverka::TformVivodNarGeomProverka()
    : app::ReportWindow(app::Placement::ClientCenter, app::HelpTopic::NarGeomProverka),
      ui(std::make_unique<Ui::TformVivodNarGeomProverka>())
{
    auto *content = new QWidget;
    ui->setupUi(content);
    setContent(content, ui->RichEdit1, ui->BitBtn1, ui->btnHelp);
}

TformVivodNarGeomProverka::~TformVivodNarGeomProverka() = default;

QString TformVivodNarGeomProverka::reportFileName() const
{
    return QStringLiteral("NarGeomPoverka.txt");
}

QStringList TformVivodNarGeomProverka::reportLines() const
{
    const auto t = [](const QLineEdit *edit) { return edit->text(); };
    return {
        dashes(116),
        QStringLiteral("- Результаты расчета геометрии цилиндрической передачи внешнего зацепления -"),
        dashes(116),
        QStringLiteral("Параметры передачи :"),
        dashes(37),
        QStringLiteral("Модуль M= ") + t(ui->BModul),
        QStringLiteral("Угол главного профиля Alfa= ") + t(ui->BAlfa),
        QStringLiteral("Коэффициент высоты головки зуба ha= ") + t(ui->Bha),
        QStringLiteral("Коэффициент радиального зазора  c*= ") + t(ui->Bc),
        QStringLiteral("Передаточное отношение u=") + t(ui->Bu),
        QStringLiteral("Внешний угол наклона зубьев  (Beta) = ") + t(ui->BGrad) + QStringLiteral(" град.  ") +
            t(ui->Bmin) + QStringLiteral(" мин. ") + t(ui->BSec) + QStringLiteral(" сек. "),
        QStringLiteral("Межосевое расстояние           aw= ") + t(ui->BAw),
        QStringLiteral("Коэффициент перекрытия         e= ") + t(ui->Be),
        QStringLiteral("Угол зацепления              Alfa (tw)= ") + t(ui->Balfatw),
        dashes(116),
        QStringLiteral("Параметры шестерни :"),
        dashes(49),
        QStringLiteral("Количество зубъев______z = ") + t(ui->Bz1),
        QStringLiteral("Коэффициент коррекции  x = ") + t(ui->Bx1),
        QStringLiteral("Диаметры :"),
        dashes(30),
        QStringLiteral("Вершин_______da = ") + t(ui->Bda1),
        QStringLiteral("Делительный___d = ") + t(ui->Bd1),
        QStringLiteral("Основной_____ db = ") + t(ui->Bdb1),
        QStringLiteral("Начальный____dw = ") + t(ui->Bdw1),
        QStringLiteral("Впадин________df = ") + t(ui->Bdf1),
        QStringLiteral("Зубомерные размеры :"),
        dashes(30),
        QStringLiteral("Длина общей нормали __________w = ") + t(ui->Bw1),
        QStringLiteral("Зубьев в длине общей нормали__zn = ") + t(ui->Bzn1),
        QStringLiteral("Толщина по хорде_____________ sy = ") + t(ui->Bsy1),
        QStringLiteral("Высота до хорды _____________hay = ") + t(ui->Bhay1),
        dashes(116),
        QStringLiteral("Параметры колеса :"),
        dashes(49),
        QStringLiteral("Количество зубъев______z = ") + t(ui->Bz2),
        QStringLiteral("Коэффициент коррекции  x = ") + t(ui->Bx2),
        QStringLiteral("Диаметры :"),
        dashes(30),
        QStringLiteral("Вершин_______da = ") + t(ui->Bda2),
        QStringLiteral("Делительный___d = ") + t(ui->Bd2),
        QStringLiteral("Основной_____ db = ") + t(ui->Bdb2),
        QStringLiteral("Начальный____dw = ") + t(ui->Bdw2),
        QStringLiteral("Впадин________df = ") + t(ui->Bdf2),
        QStringLiteral("Зубомерные размеры :"),
        dashes(30),
        QStringLiteral("Длина общей нормали __________w = ") + t(ui->Bw2),
        QStringLiteral("Зубьев в длине общей нормали__zn = ") + t(ui->Bzn2),
        QStringLiteral("Толщина по хорде_____________ sy = ") + t(ui->Bsy2),
        QStringLiteral("Высота до хорды _____________hay = ") + t(ui->Bhay2),
    };
}
