#include "VivodKonGeomProverkaForm.h"

#include "HelpPages.h"
#include "gear_report/ReportLines.h"
#include "ui_VivodKonGeomProverkaForm.h"

using gear_report::angleText;
using gear_report::dashes;

namespace {

// One gear's part of the report, under its heading: the same literals for the pinion and the wheel.
struct GearFields
{
    const QLineEdit *z = nullptr;
    const QLineEdit *x = nullptr;
    const QLineEdit *dae = nullptr;
    const QLineEdit *de = nullptr;
    const QLineEdit *dsrez = nullptr;
    const QLineEdit *dfe = nullptr;
    const QLineEdit *bwGol = nullptr;
    const QLineEdit *b = nullptr;
    const QLineEdit *tipGrad = nullptr;
    const QLineEdit *tipMin = nullptr;
    const QLineEdit *tipSec = nullptr;
    const QLineEdit *pitchGrad = nullptr;
    const QLineEdit *pitchMin = nullptr;
    const QLineEdit *pitchSec = nullptr;
    const QLineEdit *rootGrad = nullptr;
    const QLineEdit *rootMin = nullptr;
    const QLineEdit *rootSec = nullptr;
};

QStringList gearLines(const QString &heading, const GearFields &g)
{
    return {
        dashes(116),
        heading,
        dashes(49),
        gear_report::teethCount() + QStringLiteral("______________________________________z = ") + g.z->text(),
        QStringLiteral("Коэффициент коррекции__________________________________x = ") + g.x->text(),
        QStringLiteral("Внешний диаметр вершин_______________________________dae = ") + g.dae->text(),
        QStringLiteral("Внешний делительный диаметр___________________________de = ") + g.de->text(),
        QStringLiteral("Диаметр среза зубьев________________________________dsrez = ") + g.dsrez->text(),
        QStringLiteral("Внешний диаметр впадин________________________________dfe = ") + g.dfe->text(),
        QStringLiteral("Расстояние от базового торца до торца малого конуса_________ = ") + g.bwGol->text(),
        QStringLiteral("Растояние от вершины конуса до базового торца______________ = ") + g.b->text(),
        QStringLiteral("Половины углов :"),
        dashes(30),
        QStringLiteral("Конуса вершин______________________________________ = ") +
            angleText(g.tipGrad, g.tipMin, g.tipSec),
        QStringLiteral("Делительного конуса________________________________ = ") +
            angleText(g.pitchGrad, g.pitchMin, g.pitchSec),
        QStringLiteral("Конуса впадин______________________________________ = ") +
            angleText(g.rootGrad, g.rootMin, g.rootSec),
    };
}

} // namespace

TformVivodKonGeomProverka::TformVivodKonGeomProverka(QMdiArea *frame)
    : app::ReportWindow(frame, app::Placement::ClientCenter, geometry_bevel::kHelp),
      ui(std::make_unique<Ui::TformVivodKonGeomProverka>())
{
    ui->setupUi(content());
    open(ui->RichEdit1, ui->BitBtn1, ui->btnHelp);
}

TformVivodKonGeomProverka::~TformVivodKonGeomProverka() = default;

QString TformVivodKonGeomProverka::reportFileName() const
{
    return QStringLiteral("KonGeomPoverka.txt");
}

QStringList TformVivodKonGeomProverka::reportLines() const
{
    GearFields pinion;
    pinion.z = ui->Bz1;
    pinion.x = ui->Bx1;
    pinion.dae = ui->Bdae1;
    pinion.de = ui->Bde1;
    pinion.dsrez = ui->Bd_srez1;
    pinion.dfe = ui->Bdfe1;
    pinion.bwGol = ui->Bbw_gol1;
    pinion.b = ui->Bb1;
    pinion.tipGrad = ui->Bba1_grad;
    pinion.tipMin = ui->Bba1_min;
    pinion.tipSec = ui->Bba1_sec;
    pinion.pitchGrad = ui->edtf1_grad;
    pinion.pitchMin = ui->edtf1_min;
    pinion.pitchSec = ui->edtf1_sec;
    pinion.rootGrad = ui->Bbf1_grad;
    pinion.rootMin = ui->Bbf1_min;
    pinion.rootSec = ui->Bbf1_sec;
    GearFields wheel;
    wheel.z = ui->Bz2;
    wheel.x = ui->Bx2;
    wheel.dae = ui->Bdae2;
    wheel.de = ui->Bde2;
    wheel.dsrez = ui->Bd_srez2;
    wheel.dfe = ui->Bdfe2;
    wheel.bwGol = ui->Bbw_gol2;
    wheel.b = ui->Bb2;
    wheel.tipGrad = ui->Bba2_grad;
    wheel.tipMin = ui->Bba2_min;
    wheel.tipSec = ui->Bba2_sec;
    wheel.pitchGrad = ui->edtf2_grad;
    wheel.pitchMin = ui->edtf2_min;
    wheel.pitchSec = ui->edtf2_sec;
    wheel.rootGrad = ui->Bbf2_grad;
    wheel.rootMin = ui->Bbf2_min;
    wheel.rootSec = ui->Bbf2_sec;
    return QStringList{
               dashes(116),
               QStringLiteral("---------  Результаты расчета геометрии конической передачи   -----------"),
               dashes(116),
               QStringLiteral("Параметры передачи :"),
               dashes(37),
               QStringLiteral("Внешний модуль Me= ") + ui->BModul->text(),
               QStringLiteral("Ширина зацепления bw= ") + ui->Bbw->text(),
               QStringLiteral("Угол главного профиля Alfa= ") + ui->BAlfa->text(),
               QStringLiteral("Коэффициент высоты головки зуба ha= ") + ui->Bha->text(),
               QStringLiteral("Коэффициент радиального зазора  c*= ") + ui->Bc->text(),
               QStringLiteral("Передаточное отношение u=") + ui->Bu->text(),
               QStringLiteral("Межосевой угол =") + angleText(ui->BEgrad, ui->BEmin, ui->BEsec),
               QStringLiteral("Внешний угол наклона зубьев  (Beta) =") + angleText(ui->BGrad, ui->Bmin, ui->BSec),
               QStringLiteral("Внешнее конусное расстояние  Re=") + ui->BRe->text(),
               QStringLiteral("Радиальный зазор : ") + ui->BTip_rad_zazora->text(),
           } +
           gearLines(QStringLiteral("Параметры шестерни :"), pinion) +
           gearLines(QStringLiteral("Параметры колеса :"), wheel);
}
