#include "VivodEvolvProchStandForm.h"

#include "HelpPages.h"
#include "gear_report/ReportLines.h"
#include "ui_VivodEvolvProchStandForm.h"

using gear_report::dashes;

namespace {

// One gear's fields in the result window; the contact stress is one field for the pair.
struct GearFields
{
    const QLineEdit *steel = nullptr;
    const QLineEdit *width = nullptr;
    const QLineEdit *speed = nullptr;
    const QLineEdit *torque = nullptr;
    const QLineEdit *contactSafety = nullptr;
    const QLineEdit *bendingSafety = nullptr;
    const QLineEdit *contactLimit = nullptr;
    const QLineEdit *bendingLimit = nullptr;
    const QLineEdit *hardness = nullptr;
    const QLineEdit *allowedContact = nullptr;
    const QLineEdit *bending = nullptr;
    const QLineEdit *allowedBending = nullptr;
};

} // namespace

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
    // The pinion's and the wheel's part: the same literals, each gear's own fields.
    const auto gear = [&t, this](const QString &title, const GearFields &g) {
        return QStringList{
            title,
            dashes(49),
            QStringLiteral("ИСХОДНЫЕ ДАННЫЕ :"),
            dashes(30),
            QStringLiteral("Марка стали : ") + t(g.steel),
            QStringLiteral("Ширина bw =") + t(g.width) + QStringLiteral(" мм."),
            QStringLiteral("Частота вращения  n=") + t(g.speed) + QStringLiteral(" об / мин."),
            QStringLiteral("Крутящий момент Mk=") + t(g.torque) + QStringLiteral(" H * m"),
            QStringLiteral("Коэффициент запаса прочности при расчете контактных напряжений = ") + t(g.contactSafety),
            QStringLiteral("Коэффициент запаса прочности при расчете изгибных напряжений = ") + t(g.bendingSafety),
            QStringLiteral("Предел контактной выносливости  Gh lim = ") + t(g.contactLimit) + QStringLiteral(" МПа"),
            QStringLiteral("Предел изгибной выносливости Gf lim = ") + t(g.bendingLimit) + QStringLiteral(" МПа"),
            QStringLiteral("Твердость поверхности зуба = ") + t(g.hardness),
            dashes(30),
            QStringLiteral("РЕЗУЛЬТАТЫ РАСЧЕТА ПРОЧНОСТИ :"),
            dashes(30),
            QStringLiteral("Расчетные контактные напряжения       Gh =") + t(ui->EdtGh) + QStringLiteral(" МПа"),
            QStringLiteral("Допускаемое контактное напряжение Gh dop =") + t(g.allowedContact) + QStringLiteral(" МПа"),
            QStringLiteral("Расчетное напряжение изгиба           Gf =") + t(g.bending) + QStringLiteral(" МПа"),
            QStringLiteral("Допускаемое напряжение изгиба     Gf dop =") + t(g.allowedBending) + QStringLiteral(" МПа"),
            dashes(116),
        };
    };
    GearFields pinion;
    pinion.steel = ui->EdtStal1;
    pinion.width = ui->EdtWidth1;
    pinion.speed = ui->EdtOborot1;
    pinion.torque = ui->EdtMk1;
    pinion.contactSafety = ui->EdtZapasKont1;
    pinion.bendingSafety = ui->EdtZapasIzgib1;
    pinion.contactLimit = ui->EdtGhlim1;
    pinion.bendingLimit = ui->EdtGflim1;
    pinion.hardness = ui->EdtTverd1;
    pinion.allowedContact = ui->EdtGhdop1;
    pinion.bending = ui->EdtGf1;
    pinion.allowedBending = ui->EdtGfdop1;
    GearFields wheel;
    wheel.steel = ui->EdtStal2;
    wheel.width = ui->EdtWidth2;
    wheel.speed = ui->EdtOborot2;
    wheel.torque = ui->EdtMk2;
    wheel.contactSafety = ui->EdtZapasKont2;
    wheel.bendingSafety = ui->EdtZapasIzgib2;
    wheel.contactLimit = ui->EdtGhlim2;
    wheel.bendingLimit = ui->EdtGflim2;
    wheel.hardness = ui->EdtTverd2;
    wheel.allowedContact = ui->EdtGhdop2;
    wheel.bending = ui->EdtGf2;
    wheel.allowedBending = ui->EdtGfdop2;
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
           gear(QStringLiteral("ПАРАМЕТРЫ ШЕСТЕРНИ :"), pinion) + gear(QStringLiteral("ПАРАМЕТРЫ КОЛЕСА :"), wheel);
}
