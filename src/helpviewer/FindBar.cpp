/*
 * Builds a one-row search bar for a text view and runs its searches on that view's document.
 * Typing, the two arrow buttons, Enter and outside calls to findNext() and findPrevious() meet in
 * find(), which turns the text into a regular expression, searches from the view's cursor and goes
 * round the end once. The view's selection is the search state: it marks the current match and
 * tells the next search where to begin, so a click in the page moves that point too.
 */
#include "FindBar.h"

#include "platform/Application.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

namespace helpviewer {

// `page` is borrowed: searches and closing use it through m_page, so it has to outlive them. The
// other widgets are children of the bar and go with it.
FindBar::FindBar(QTextEdit *page, QWidget *parent)
    : QWidget(parent), m_page(page), m_edit(new QLineEdit(this)), m_next(new QToolButton(this)),
      m_previous(new QToolButton(this)), m_close(new QToolButton(this)), m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("findBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    auto *label = new QLabel(QStringLiteral("Найти:"), this);
    label->setBuddy(m_edit);
    m_edit->setObjectName(QStringLiteral("findEdit"));
    m_edit->setAccessibleName(QStringLiteral("Найти на странице"));
    m_edit->setClearButtonEnabled(true);
    m_next->setObjectName(QStringLiteral("findNext"));
    m_next->setText(QStringLiteral("Следующее"));
    m_next->setToolTip(QStringLiteral("Следующее совпадение (F3, Enter)"));
    m_next->setAccessibleName(QStringLiteral("Следующее совпадение"));
    m_next->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // Arrows alone, as browsers' find bars have them, so that the bar fits beside a narrow page.
    m_next->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_previous->setObjectName(QStringLiteral("findPrevious"));
    m_previous->setText(QStringLiteral("Предыдущее"));
    m_previous->setToolTip(QStringLiteral("Предыдущее совпадение (Shift+F3, Shift+Enter)"));
    m_previous->setAccessibleName(QStringLiteral("Предыдущее совпадение"));
    m_previous->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    m_previous->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_close->setObjectName(QStringLiteral("findClose"));
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setToolTip(QStringLiteral("Закрыть (Esc)"));
    m_close->setAccessibleName(QStringLiteral("Закрыть поиск на странице"));
    m_status->setObjectName(QStringLiteral("findStatus"));
    m_status->setAccessibleName(QStringLiteral("Итог поиска на странице"));
    // Room for a phrase at any scale; the status takes what is left.
    m_edit->setMinimumWidth(m_edit->fontMetrics().averageCharWidth() * 16);
    m_status->setMinimumWidth(0);
    layout->addWidget(label);
    layout->addWidget(m_edit, 3);
    layout->addWidget(m_next);
    layout->addWidget(m_previous);
    layout->addWidget(m_status, 1);
    layout->addWidget(m_close);
    m_edit->installEventFilter(this);

    // textEdited comes from the user's typing and not from setText(), so text put in by code
    // starts no search.
    platform::connectHandler(m_edit, &QLineEdit::textEdited, this, [this] { find(false, true); });
    platform::connectHandler(m_next, &QToolButton::clicked, this, [this] { findNext(); });
    platform::connectHandler(m_previous, &QToolButton::clicked, this, [this] { findPrevious(); });
    // The page takes the keyboard back, since the edit that held it is now hidden.
    platform::connectHandler(m_close, &QToolButton::clicked, this, [this] {
        hide();
        m_page->setFocus();
    });
}

// With the old text selected, typing replaces it, while Enter searches for it again.
void FindBar::open()
{
    show();
    m_edit->setFocus();
    m_edit->selectAll();
}

bool FindBar::findNext()
{
    return find(false, false);
}

bool FindBar::findPrevious()
{
    return find(true, false);
}

QString FindBar::status() const
{
    return m_status->text();
}

// Characters are escaped one by one, so "1.5" finds a literal dot. Lower-casing before the test
// catches capital Е and Ё as well: "Ель" starts with the two-letter class and matches both "ель"
// and "ёль".
QRegularExpression FindBar::patternOf(const QString &text)
{
    QString pattern;
    for (const QChar c : text) {
        const QChar lower = c.toLower();
        if (lower == QChar(0x0435) || lower == QChar(0x0451))
            pattern += QStringLiteral("[\u0435\u0451]");
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
}

// Selects the match and returns true, or leaves nothing selected and returns false. A forward
// repeat starts at the selection's end and so passes the current match; a backward one starts at
// its beginning.
bool FindBar::find(bool backward, bool fromSelectionStart)
{
    const QString text = m_edit->text();
    QTextCursor from = m_page->textCursor();
    // An empty pattern would match at once wherever the search stands, so an emptied edit just
    // removes the mark and the status.
    if (text.isEmpty()) {
        from.clearSelection();
        m_page->setTextCursor(from);
        m_status->clear();
        return false;
    }
    // Typing looks again from where the last match began, so that the match grows with the text.
    if (fromSelectionStart || backward)
        from.setPosition(from.selectionStart());
    const QRegularExpression pattern = patternOf(text);
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextCursor found = m_page->document()->find(pattern, from, flags);
    QString status;
    if (found.isNull()) {
        // A second pass from the far edge covers the whole page, the current match included. With
        // one match at 10–14 selected, the forward pass from 14 fails, the pass from 0 finds 10–14
        // again, and the status says it went round.
        QTextCursor edge(m_page->document());
        if (backward)
            edge.movePosition(QTextCursor::End);
        found = m_page->document()->find(pattern, edge, flags);
        if (!found.isNull())
            status = backward ? QStringLiteral("продолжено с конца страницы")
                              : QStringLiteral("продолжено с начала страницы");
    }
    if (found.isNull()) {
        // Nothing marked: the next attempt starts where the last match began.
        from.clearSelection();
        m_page->setTextCursor(from);
        m_status->setText(QStringLiteral("не найдено"));
        return false;
    }
    // Empty when the first pass succeeded, which also wipes an earlier "не найдено".
    m_status->setText(status);
    m_page->setTextCursor(found);
    m_page->ensureCursorVisible();
    return true;
}

// Returning true keeps the key from the line edit; other keys go on to it as usual. Return is the
// main key, Enter the one on the keypad.
bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            hide();
            m_page->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier)
                findPrevious();
            else
                findNext();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace helpviewer
