#include "VivodNarGeomProverka.h"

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
    // The pinion's and the wheel's part of the report: the same literals, each gear's own fields.
    const auto gear = [&t](const QLineEdit *z, const QLineEdit *x, const QLineEdit *da, const QLineEdit *d,
                           const QLineEdit *db, const QLineEdit *dw, const QLineEdit *df, const QLineEdit *w,
                           const QLineEdit *zn, const QLineEdit *sy, const QLineEdit *hay) {
        return QStringList{
            QStringLiteral("Количество зубъев______z = ") + t(z),
            QStringLiteral("Коэффициент коррекции  x = ") + t(x),
            QStringLiteral("Диаметры :"),
            dashes(30),
            QStringLiteral("Вершин_______da = ") + t(da),
            QStringLiteral("Делительный___d = ") + t(d),
            QStringLiteral("Основной_____ db = ") + t(db),
            QStringLiteral("Начальный____dw = ") + t(dw),
            QStringLiteral("Впадин________df = ") + t(df),
            QStringLiteral("Зубомерные размеры :"),
            dashes(30),
            QStringLiteral("Длина общей нормали __________w = ") + t(w),
            QStringLiteral("Зубьев в длине общей нормали__zn = ") + t(zn),
            QStringLiteral("Толщина по хорде_____________ sy = ") + t(sy),
            QStringLiteral("Высота до хорды _____________hay = ") + t(hay),
        };
    };
    return QStringList{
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
           } +
           gear(ui->Bz1, ui->Bx1, ui->Bda1, ui->Bd1, ui->Bdb1, ui->Bdw1, ui->Bdf1, ui->Bw1, ui->Bzn1, ui->Bsy1,
                ui->Bhay1) +
           QStringList{
               dashes(116),
               QStringLiteral("Параметры колеса :"),
               dashes(49),
           } +
           gear(ui->Bz2, ui->Bx2, ui->Bda2, ui->Bd2, ui->Bdb2, ui->Bdw2, ui->Bdf2, ui->Bw2, ui->Bzn2, ui->Bsy2,
                ui->Bhay2);
}
