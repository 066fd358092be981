#include "LayoutCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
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

// How wide a text's widest line is in the control's own font.
int textWidth(const QWidget *w, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, w->fontMetrics().horizontalAdvance(line));
    return widest;
}

// Room for the text inside a read-only edit, as the edit lays it out: its contents less its text
// margins and the two pixels it keeps clear on either side.
int roomInEdit(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

// A fixed text that the eye cannot read whole: a read-only edit's or a label's text wider than the
// room the control gives it.
void checkText(const QWidget *w, QStringList &faults)
{
    int needed = 0;
    int room = 0;
    QString text;
    if (const auto *edit = qobject_cast<const QLineEdit *>(w); edit && edit->isReadOnly()) {
        text = edit->text();
        needed = textWidth(w, text);
        room = roomInEdit(edit);
    } else if (const auto *label = qobject_cast<const QLabel *>(w); label && !label->wordWrap()) {
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return;
        text = label->text();
        if (label->buddy())
            text.remove(QLatin1Char('&')); // a mnemonic's mark takes no room
        needed = textWidth(w, text);
        const int indent = label->indent() < 0 ? 0 : label->indent();
        room = label->contentsRect().width() - 2 * label->margin() - indent;
    } else {
        return;
    }
    if (!text.isEmpty() && needed > room)
        faults << QStringLiteral("%1 cuts \"%2\" (%3 px wide, %4 px of room)")
                      .arg(describe(w), text)
                      .arg(needed)
                      .arg(room);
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
        checkText(w, faults);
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
