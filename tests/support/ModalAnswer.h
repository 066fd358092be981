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

// Runs `answer` once on the next modal widget of type T (within `timeoutMs`; after that the pending
// answer gives up, and the test's own checks then fail).
void answerModalWidget(const std::function<bool(QWidget *)> &answer, int timeoutMs = 5000);

template <class T>
void answerModal(std::function<void(T *)> answer, int timeoutMs = 5000)
{
    answerModalWidget(
        [answer = std::move(answer)](QWidget *w) {
            if (auto *t = qobject_cast<T *>(w)) {
                answer(t);
                return true;
            }
            return false;
        },
        timeoutMs);
}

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
