#include "LayoutCheck.h"

#include <QWidget>

namespace testsupport {
namespace {

QString describe(const QWidget *w)
{
    const QRect r = w->geometry();
    return QStringLiteral("%1 (%2,%3 %4×%5)")
        .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

void check(const QWidget *parent, const QWidget *form, QStringList &faults)
{
    QList<const QWidget *> shown;
    for (const QObject *o : parent->children()) {
        const auto *w = qobject_cast<const QWidget *>(o);
        // Qt's own parts of a control (a scroll area's bars, a spin box's edit) are not ours to check.
        if (w && !w->isWindow() && w->isVisibleTo(form) && !w->objectName().startsWith(QLatin1String("qt_")))
            shown << w;
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget *w = shown.at(i);
        if (!parent->rect().contains(w->geometry()))
            faults << QStringLiteral("%1 leaves %2").arg(describe(w), describe(parent));
        for (qsizetype j = 0; j < i; ++j)
            if (w->geometry().intersects(shown.at(j)->geometry()))
                faults << QStringLiteral("%1 overlaps %2").arg(describe(w), describe(shown.at(j)));
        if (!w->inherits("QAbstractScrollArea") && !w->inherits("QComboBox") && !w->inherits("QAbstractSpinBox"))
            check(w, form, faults);
    }
}

} // namespace

QStringList layoutFaults(const QWidget *form)
{
    QStringList faults;
    check(form, form, faults);
    return faults;
}

} // namespace testsupport
