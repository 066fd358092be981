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

QStringList pairParameterLines(const PairRowEnds &ends, const QLineEdit *module, const QLineEdit *profileAngle,
                               const QLineEdit *addendum, const QLineEdit *clearance, const QLineEdit *ratio,
                               const QLineEdit *helixDegrees, const QLineEdit *helixMinutes,
                               const QLineEdit *helixSeconds, const QLineEdit *centreDistance,
                               const QLineEdit *contactRatio, const QLineEdit *workingAngle)
{
    return {
        QStringLiteral("Модуль ") + ends.module + module->text(),
        QStringLiteral("Угол главного профиля ") + ends.profileAngle + profileAngle->text(),
        QStringLiteral("Коэффициент высоты головки зуба ") + ends.addendum + addendum->text(),
        QStringLiteral("Коэффициент радиального зазора  ") + ends.clearance + clearance->text(),
        QStringLiteral("Передаточное отношение ") + ends.ratio + ratio->text(),
        QStringLiteral("Внешний угол наклона зубьев  ") + ends.helixAngle +
            angleText(helixDegrees, helixMinutes, helixSeconds),
        QStringLiteral("Межосевое расстояние           ") + ends.centreDistance + centreDistance->text(),
        QStringLiteral("Коэффициент перекрытия         ") + ends.contactRatio + contactRatio->text(),
        QStringLiteral("Угол зацепления              ") + ends.workingAngle + workingAngle->text(),
    };
}

QStringList cylindricalGearLines(const QString &heading, const QLineEdit *z, const QLineEdit *x, const QLineEdit *da,
                                 const QLineEdit *d, const QLineEdit *db, const QLineEdit *dw, const QLineEdit *df,
                                 const QLineEdit *w, const QLineEdit *zn, const QLineEdit *sy, const QLineEdit *hay)
{
    return {
        dashes(116),
        heading,
        dashes(49),
        teethCount() + QStringLiteral("______z = ") + z->text(),
        QStringLiteral("Коэффициент коррекции  x = ") + x->text(),
        QStringLiteral("Диаметры :"),
        dashes(30),
        QStringLiteral("Вершин_______da = ") + da->text(),
        QStringLiteral("Делительный___d = ") + d->text(),
        QStringLiteral("Основной_____ db = ") + db->text(),
        QStringLiteral("Начальный____dw = ") + dw->text(),
        QStringLiteral("Впадин________df = ") + df->text(),
        QStringLiteral("Зубомерные размеры :"),
        dashes(30),
        QStringLiteral("Длина общей нормали __________w = ") + w->text(),
        QStringLiteral("Зубьев в длине общей нормали__zn = ") + zn->text(),
        QStringLiteral("Толщина по хорде_____________ sy = ") + sy->text(),
        QStringLiteral("Высота до хорды _____________hay = ") + hay->text(),
    };
}

} // namespace gear_report
