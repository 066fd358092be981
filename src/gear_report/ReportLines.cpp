#include "ReportLines.h"

namespace gear_report {

QString angleText(const QLineEdit *degrees, const QLineEdit *minutes, const QLineEdit *seconds)
{
    return degrees->text() + QStringLiteral(" град.  ") + minutes->text() + QStringLiteral(" мин. ") + seconds->text() +
           QStringLiteral(" сек. ");
}

PairRowEnds PairRowEnds::tight()
{
    return {QStringLiteral("M= "),  QStringLiteral("Alfa= "), QStringLiteral("ha= "),
            QStringLiteral("c*= "), QStringLiteral("u="),     QStringLiteral("(Beta) = "),
            QStringLiteral("aw= "), QStringLiteral("e= "),    QStringLiteral("Alfa (tw)= ")};
}

PairRowEnds PairRowEnds::spaced()
{
    return {QStringLiteral("m = "),  QStringLiteral("Alfa = "), QStringLiteral("ha = "),
            QStringLiteral("c* = "), QStringLiteral("u = "),    QStringLiteral("(Beta) = "),
            QStringLiteral("aw = "), QStringLiteral("e = "),    QStringLiteral("Alfa (tw) = ")};
}

QStringList pairParameterLines(const PairRowEnds &ends, const PairFields &pair)
{
    return {
        QStringLiteral("Модуль ") + ends.module + pair.module->text(),
        QStringLiteral("Угол главного профиля ") + ends.profileAngle + pair.profileAngle->text(),
        QStringLiteral("Коэффициент высоты головки зуба ") + ends.addendum + pair.addendum->text(),
        QStringLiteral("Коэффициент радиального зазора  ") + ends.clearance + pair.clearance->text(),
        QStringLiteral("Передаточное отношение ") + ends.ratio + pair.ratio->text(),
        QStringLiteral("Внешний угол наклона зубьев  ") + ends.helixAngle +
            angleText(pair.helixDegrees, pair.helixMinutes, pair.helixSeconds),
        QStringLiteral("Межосевое расстояние           ") + ends.centreDistance + pair.centreDistance->text(),
        QStringLiteral("Коэффициент перекрытия         ") + ends.contactRatio + pair.contactRatio->text(),
        QStringLiteral("Угол зацепления              ") + ends.workingAngle + pair.workingAngle->text(),
    };
}

QStringList cylindricalGearLines(const QString &heading, const CylindricalGearFields &gear)
{
    return {
        dashes(116),
        heading,
        dashes(49),
        teethCount() + QStringLiteral("______z = ") + gear.z->text(),
        QStringLiteral("Коэффициент коррекции  x = ") + gear.x->text(),
        QStringLiteral("Диаметры :"),
        dashes(30),
        QStringLiteral("Вершин_______da = ") + gear.da->text(),
        QStringLiteral("Делительный___d = ") + gear.d->text(),
        QStringLiteral("Основной_____ db = ") + gear.db->text(),
        QStringLiteral("Начальный____dw = ") + gear.dw->text(),
        QStringLiteral("Впадин________df = ") + gear.df->text(),
        QStringLiteral("Зубомерные размеры :"),
        dashes(30),
        QStringLiteral("Длина общей нормали __________w = ") + gear.w->text(),
        QStringLiteral("Зубьев в длине общей нормали__zn = ") + gear.zn->text(),
        QStringLiteral("Толщина по хорде_____________ sy = ") + gear.sy->text(),
        QStringLiteral("Высота до хорды _____________hay = ") + gear.hay->text(),
    };
}

} // namespace gear_report
