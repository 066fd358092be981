// Answers a modal dialog from inside its own event loop: the test arms an answer before the action
// that opens the dialog, and the answer runs as soon as a dialog of that kind is the active modal
// widget.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <functional>

namespace testsupport {

// Runs `answer` once on the next active modal widget that `matches` (within `timeoutMs`; after that
// the pending answer gives up, and the test's own checks then fail). The answer may open further
// modal dialogs, answered in their turn.
void answerModalWidget(std::function<bool(QWidget *)> matches, std::function<void(QWidget *)> answer,
                       int timeoutMs = 5000);

template <class T> void answerModal(std::function<void(T *)> answer, int timeoutMs = 5000)
{
    answerModalWidget([](QWidget *w) { return qobject_cast<T *>(w) != nullptr; },
                      [answer = std::move(answer)](QWidget *w) { answer(qobject_cast<T *>(w)); }, timeoutMs);
}

// Fails the running test at once when a modal dialog that no answer expects holds the program in
// its own loop: the failure names the dialog's title and text, and the dialog is closed, so that the
// test goes on to its own checks instead of hanging until the suite's time limit. A dialog is
// expected when an armed answer matches it or has answered it since it was shown. The widget tests'
// main() turns it on.
void watchForUnexpectedDialogs(int graceMs = 1000);

// What an unanswered dialog says: its title, then its texts.
QString describeDialog(QWidget *dialog);

// The focus in `window`, once the window is active and has given it to one of its widgets: focus
// and activation arrive asynchronously after show(). Null when that does not happen within 5 s.
QWidget *focusIn(QWidget *window);

// Records every message box that is answered, with its title, text and icon.
struct MessageBoxSeen
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
};

// Clicks the button whose text is `buttonText` in the next message box, and records the box.
void answerMessageBox(const QString &buttonText, QList<MessageBoxSeen> *seen, int timeoutMs = 5000);

// Answers every message box that appears until the returned guard is destroyed.
class MessageBoxAnswerer
{
public:
    MessageBoxAnswerer(QString buttonText, QList<MessageBoxSeen> *seen);
    ~MessageBoxAnswerer();

private:
    struct Impl;
    Impl *d;
};

} // namespace testsupport
