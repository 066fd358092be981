#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

namespace testsupport {
namespace {

// Set on a dialog from the moment an answer takes it until it is shown again.
const char *const kExpected = "testsupport.expected";

// The answers armed and not yet run, and the message box answerers alive.
QList<std::shared_ptr<std::function<bool(QWidget *)>>> &pendingAnswers()
{
    static QList<std::shared_ptr<std::function<bool(QWidget *)>>> pending;
    return pending;
}
int g_messageBoxAnswerers = 0;

bool isExpected(QWidget *modal)
{
    if (modal->property(kExpected).toBool())
        return true;
    if (g_messageBoxAnswerers > 0 && qobject_cast<QMessageBox *>(modal))
        return true;
    for (const auto &matches : pendingAnswers())
        if ((*matches)(modal))
            return true;
    return false;
}

class DialogWatch : public QObject
{
public:
    explicit DialogWatch(int graceMs) : QObject(qApp), m_graceMs(graceMs)
    {
        qApp->installEventFilter(this);
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            watched->setProperty(kExpected, QVariant());
        return false;
    }

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // Only a dialog inside its own loop holds the test; one the test merely shows is the test's to
        // look at.
        if (!modal || !modal->isVisible() || QThread::currentThread()->loopLevel() == 0 || isExpected(modal)) {
            m_seen = nullptr;
            return;
        }
        if (m_seen != modal) {
            m_seen = modal;
            m_since.start();
            return;
        }
        if (m_since.elapsed() < m_graceMs)
            return;
        m_seen = nullptr;
        const QString what = QStringLiteral("a dialog that no answer expected: ") + describeDialog(modal);
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

    const int m_graceMs;
    QTimer m_timer;
    QPointer<QWidget> m_seen;
    QElapsedTimer m_since;
};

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

QWidget *focusIn(QWidget *window)
{
    const auto focused = [window]() -> QWidget * {
        QWidget *f = QApplication::focusWidget();
        return window->isActiveWindow() && f && (f == window || window->isAncestorOf(f)) ? f : nullptr;
    };
    (void)QTest::qWaitForWindowActive(window);
    QElapsedTimer clock;
    clock.start();
    while (!focused() && clock.elapsed() < 5000)
        QTest::qWait(10);
    return focused();
}

void watchForUnexpectedDialogs(int graceMs)
{
    new DialogWatch(graceMs);
}

QString describeDialog(QWidget *dialog)
{
    QStringList texts{QStringLiteral("«") + dialog->windowTitle() + QStringLiteral("»")};
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        texts << box->text();
        if (!box->informativeText().isEmpty())
            texts << box->informativeText();
    } else {
        QString kind = QString::fromLatin1(dialog->metaObject()->className());
        if (!dialog->objectName().isEmpty())
            kind += QLatin1Char(' ') + dialog->objectName();
        texts << kind;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text();
    }
    return texts.join(QStringLiteral(" | "));
}

void answerModalWidget(std::function<bool(QWidget *)> matches, std::function<void(QWidget *)> answer, int timeoutMs)
{
    auto *timer = new QTimer(qApp);
    QElapsedTimer clock;
    clock.start();
    timer->setInterval(5);
    auto pending = std::make_shared<std::function<bool(QWidget *)>>(std::move(matches));
    pendingAnswers().append(pending);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, pending, answer, timeoutMs] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool found = modal && modal->isVisible() && (*pending)(modal);
        if (!found && clock.elapsed() < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        pendingAnswers().removeOne(pending);
        if (found) {
            modal->setProperty(kExpected, true);
            answer(modal);
        }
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
    ++g_messageBoxAnswerers;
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
    --g_messageBoxAnswerers;
    delete d;
}

} // namespace testsupport
