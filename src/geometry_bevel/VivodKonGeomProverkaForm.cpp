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
    const QLineEdit *z, *x, *dae, *de, *dsrez, *dfe, *bwGol, *b;
    const QLineEdit *tipGrad, *tipMin, *tipSec, *pitchGrad, *pitchMin, *pitchSec, *rootGrad, *rootMin, *rootSec;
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
           gearLines(QStringLiteral("Параметры шестерни :"),
                     {ui->Bz1, ui->Bx1, ui->Bdae1, ui->Bde1, ui->Bd_srez1, ui->Bdfe1, ui->Bbw_gol1, ui->Bb1,
                      ui->Bba1_grad, ui->Bba1_min, ui->Bba1_sec, ui->edtf1_grad, ui->edtf1_min, ui->edtf1_sec,
                      ui->Bbf1_grad, ui->Bbf1_min, ui->Bbf1_sec}) +
           gearLines(QStringLiteral("Параметры колеса :"),
                     {ui->Bz2, ui->Bx2, ui->Bdae2, ui->Bde2, ui->Bd_srez2, ui->Bdfe2, ui->Bbw_gol2, ui->Bb2,
                      ui->Bba2_grad, ui->Bba2_min, ui->Bba2_sec, ui->edtf2_grad, ui->edtf2_min, ui->edtf2_sec,
                      ui->Bbf2_grad, ui->Bbf2_min, ui->Bbf2_sec});
}
