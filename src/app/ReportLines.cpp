#include "ReportLines.h"

namespace app {

QString angleText(const QLineEdit *degrees, const QLineEdit *minutes, const QLineEdit *seconds)
{
    return degrees->text() + QStringLiteral(" град.  ") + minutes->text() + QStringLiteral(" мин. ") + seconds->text() +
           QStringLiteral(" сек. ");
}

QStringList cylindricalGearLines(const QString &heading, const QLineEdit *z, const QLineEdit *x, const QLineEdit *da,
                                 const QLineEdit *d, const QLineEdit *db, const QLineEdit *dw, const QLineEdit *df,
                                 const QLineEdit *w, const QLineEdit *zn, const QLineEdit *sy, const QLineEdit *hay)
{
    return {
        dashes(116),
        heading,
        dashes(49),
        QStringLiteral("Количество зубъев______z = ") + z->text(),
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

} // namespace app
