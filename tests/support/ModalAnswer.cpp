#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace testsupport {
namespace {

MessageBoxSeen describe(QMessageBox *box)
{
    MessageBoxSeen s;
    s.title = box->windowTitle();
    s.text = box->text();
    s.icon = box->icon();
    for (QAbstractButton *b : box->buttons())
        s.buttons << b->text();
    if (box->defaultButton())
        s.defaultButton = box->defaultButton()->text();
    return s;
}

bool clickButton(QMessageBox *box, const QString &buttonText)
{
    for (QAbstractButton *b : box->buttons()) {
        if (b->text() == buttonText) {
            b->click();
            return true;
        }
    }
    return false;
}

} // namespace

void answerModalWidget(std::function<bool(QWidget *)> matches, std::function<void(QWidget *)> answer, int timeoutMs)
{
    auto *timer = new QTimer(qApp);
    QElapsedTimer clock;
    clock.start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, matches, answer, timeoutMs] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool found = modal && modal->isVisible() && matches(modal);
        if (!found && clock.elapsed() < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (found)
            answer(modal);
    });
    timer->start();
}

void answerMessageBox(const QString &buttonText, QList<MessageBoxSeen> *seen, int timeoutMs)
{
    answerModal<QMessageBox>(
        [buttonText, seen](QMessageBox *box) {
            if (seen)
                seen->append(describe(box));
            if (!clickButton(box, buttonText))
                box->reject();
        },
        timeoutMs);
}

struct MessageBoxAnswerer::Impl
{
    QTimer timer;
};

MessageBoxAnswerer::MessageBoxAnswerer(QString buttonText, QList<MessageBoxSeen> *seen) : d(new Impl)
{
    d->timer.setInterval(5);
    QObject::connect(&d->timer, &QTimer::timeout, [buttonText, seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        if (seen)
            seen->append(describe(box));
        if (!clickButton(box, buttonText))
            box->reject();
    });
    d->timer.start();
}

MessageBoxAnswerer::~MessageBoxAnswerer()
{
    delete d;
}

} // namespace testsupport
