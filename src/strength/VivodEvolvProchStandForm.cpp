#include "VivodEvolvProchStandForm.h"

#include "HelpPages.h"
#include "gear_report/ReportLines.h"
#include "ui_VivodEvolvProchStandForm.h"

using gear_report::dashes;

TformVivodProchStand::TformVivodProchStand(QMdiArea *frame)
    : app::ReportWindow(frame, app::Placement::ClientCenter, strength::kHelpStandard),
      ui(std::make_unique<Ui::TformVivodProchStand>())
{
    ui->setupUi(content());
    open(ui->RichEdit1, ui->BitBtn1, ui->btnHelp);
}

TformVivodProchStand::~TformVivodProchStand() = default;

QString TformVivodProchStand::reportFileName() const
{
    return QStringLiteral("ProchStd.txt");
}

QStringList TformVivodProchStand::reportLines() const
{
    const auto t = [](const QLineEdit *edit) { return edit->text(); };
    // The pinion's and the wheel's part: the same literals, each gear's own fields; the contact
    // stress is one field for the pair.
    const auto gear = [&t, this](const QString &title, const QLineEdit *stal, const QLineEdit *width,
                                 const QLineEdit *oborot, const QLineEdit *mk, const QLineEdit *zapasKont,
                                 const QLineEdit *zapasIzgib, const QLineEdit *ghlim, const QLineEdit *gflim,
                                 const QLineEdit *tverd, const QLineEdit *ghdop, const QLineEdit *gf,
                                 const QLineEdit *gfdop) {
        return QStringList{
            title,
            dashes(49),
            QStringLiteral("ИСХОДНЫЕ ДАННЫЕ :"),
            dashes(30),
            QStringLiteral("Марка стали : ") + t(stal),
            QStringLiteral("Ширина bw =") + t(width) + QStringLiteral(" мм."),
            QStringLiteral("Частота вращения  n=") + t(oborot) + QStringLiteral(" об / мин."),
            QStringLiteral("Крутящий момент Mk=") + t(mk) + QStringLiteral(" H * m"),
            QStringLiteral("Коэффициент запаса прочности при расчете контактных напряжений = ") + t(zapasKont),
            QStringLiteral("Коэффициент запаса прочности при расчете изгибных напряжений = ") + t(zapasIzgib),
            QStringLiteral("Предел контактной выносливости  Gh lim = ") + t(ghlim) + QStringLiteral(" МПа"),
            QStringLiteral("Предел изгибной выносливости Gf lim = ") + t(gflim) + QStringLiteral(" МПа"),
            QStringLiteral("Твердость поверхности зуба = ") + t(tverd),
            dashes(30),
            QStringLiteral("РЕЗУЛЬТАТЫ РАСЧЕТА ПРОЧНОСТИ :"),
            dashes(30),
            QStringLiteral("Расчетные контактные напряжения       Gh =") + t(ui->EdtGh) + QStringLiteral(" МПа"),
            QStringLiteral("Допускаемое контактное напряжение Gh dop =") + t(ghdop) + QStringLiteral(" МПа"),
            QStringLiteral("Расчетное напряжение изгиба           Gf =") + t(gf) + QStringLiteral(" МПа"),
            QStringLiteral("Допускаемое напряжение изгиба     Gf dop =") + t(gfdop) + QStringLiteral(" МПа"),
            dashes(116),
        };
    };
    return QStringList{
               dashes(152),
               QStringLiteral("- Результаты расчета прочности -"),
               dashes(152),
               QStringLiteral("Тип передачи : ") + t(ui->EdtTipPeredachi),
               QStringLiteral("Параметры передачи :"),
               dashes(37),
               QStringLiteral("Модуль M = ") + t(ui->EdtModul),
               gear_report::teethCount() + QStringLiteral(" шестерни z1 = ") + t(ui->Edtz1),
               gear_report::teethCount() + QStringLiteral(" колеса z2 = ") + t(ui->Edtz2),
               QStringLiteral("Коэффициент коррекции шестерни x1 = ") + t(ui->Edtx1),
               QStringLiteral("Коэффициент коррекции колеса x2 = ") + t(ui->Edtx2),
               QStringLiteral("Угол наклона зубьев  (Beta) = ") +
                   gear_report::angleText(ui->EdtGrad, ui->EdtMin, ui->EdtSec),
               QStringLiteral("Межосевое расстояние           aw= ") + t(ui->EdtAw),
               QStringLiteral("Угол зацепления              Alfa (tw)= ") + t(ui->Edtalfatw),
               QStringLiteral("Коэффициент перекрытия         e= ") + t(ui->EdtEa),
               QStringLiteral("Степень точности = ") + t(ui->EdtStep),
               QStringLiteral("Время работы передачи = ") + t(ui->EdtTime),
               QStringLiteral("Скорость в зацеплении  V= ") + t(ui->EdtVzac),
               dashes(116),
           } +
           gear(QStringLiteral("ПАРАМЕТРЫ ШЕСТЕРНИ :"), ui->EdtStal1, ui->EdtWidth1, ui->EdtOborot1, ui->EdtMk1,
                ui->EdtZapasKont1, ui->EdtZapasIzgib1, ui->EdtGhlim1, ui->EdtGflim1, ui->EdtTverd1, ui->EdtGhdop1,
                ui->EdtGf1, ui->EdtGfdop1) +
           gear(QStringLiteral("ПАРАМЕТРЫ КОЛЕСА :"), ui->EdtStal2, ui->EdtWidth2, ui->EdtOborot2, ui->EdtMk2,
                ui->EdtZapasKont2, ui->EdtZapasIzgib2, ui->EdtGhlim2, ui->EdtGflim2, ui->EdtTverd2, ui->EdtGhdop2,
                ui->EdtGf2, ui->EdtGfdop2);
}
