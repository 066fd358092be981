#include "TableMemo.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QTextDocument>

namespace drawing_tables {

TableMemo::TableMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(false);
    setFocusPolicy(Qt::ClickFocus);
    setTabStops();
}

QStringList TableMemo::lines() const
{
    // The raw text: the plain text would turn a no-break space (0xA0 in code page 1251) into a blank.
    const QString text = document()->toRawText();
    if (text.isEmpty())
        return {};
    QStringList result = text.split(QChar::ParagraphSeparator);
    if (result.constLast().isEmpty())
        result.removeLast();
    return result;
}

void TableMemo::setLines(const QStringList &lines)
{
    QString text = lines.join(QLatin1Char('\n'));
    // An empty last line needs a line after it, left empty, or lines() would not count it.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        text += QLatin1Char('\n');
    setPlainText(text);
}

void TableMemo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TableMemo::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        setTabStops();
}

void TableMemo::setTabStops()
{
    setTabStopDistance(kTabColumns * QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')));
}

} // namespace drawing_tables
