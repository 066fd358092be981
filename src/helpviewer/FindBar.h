// The find bar under the page: finds what is typed as it is typed, from where the last match was,
// going round the page's end; letters compared without case and with Ё = Е.
#pragma once

#include <QRegularExpression>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;

namespace helpviewer {

class FindBar : public QWidget
{
    Q_OBJECT
public:
    explicit FindBar(QTextEdit *page, QWidget *parent = nullptr);

    // Shown with its text selected and the keyboard in it.
    void open();
    // Next or previous match of the text typed; the bar stays as it is. False when nothing matches.
    bool findNext();
    bool findPrevious();

    QLineEdit *edit() const { return m_edit; }
    // "не найдено", "с начала страницы", … or empty.
    QString status() const;

    // What a text becomes as a pattern: its letters in any case, Ё for Е and Е for Ё.
    static QRegularExpression patternOf(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool find(bool backward, bool fromSelectionStart);

    QTextEdit *m_page;
    QLineEdit *m_edit;
    QToolButton *m_next;
    QToolButton *m_previous;
    QToolButton *m_close;
    QLabel *m_status;
};

} // namespace helpviewer
