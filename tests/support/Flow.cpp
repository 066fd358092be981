#include "Flow.h"

#include "Calculations.h"
#include "ModalAnswer.h"
#include "app/Menu_red.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace testsupport {
namespace {

void answerPath(QStringList clicks, std::function<void(QDialog *)> inLast, QPointer<QWidget> previous)
{
    if (clicks.isEmpty()) {
        if (inLast)
            answerModalWidget([previous](QWidget *w) { return w != previous && qobject_cast<QDialog *>(w); },
                              [inLast](QWidget *w) { inLast(qobject_cast<QDialog *>(w)); });
        return;
    }
    const QString button = clicks.takeFirst();
    answerModalWidget([button, previous](QWidget *w) { return w != previous && w->findChild<QPushButton *>(button); },
                      [button, clicks, inLast](QWidget *w) {
                          answerPath(clicks, inLast, w);
                          clickIn(w, button);
                      });
}

} // namespace

void clickIn(QWidget *window, const QString &button)
{
    auto *b = window->findChild<QPushButton *>(button);
    if (!b)
        qFatal("%s has no button %s", qPrintable(window->objectName()), qPrintable(button));
    b->click();
}

void runMenuPath(const QString &entry, const QStringList &clicks, std::function<void(QDialog *)> inLast)
{
    answerPath(clicks, std::move(inLast), nullptr);
    QAction *action = Main_Menu->entry(entry.toLatin1().constData());
    if (!action)
        qFatal("the main menu has no entry %s", qPrintable(entry));
    action->trigger();
}

QMdiSubWindow *runToNewWindow(const QString &entry, const QStringList &clicks)
{
    const QList<QMdiSubWindow *> before = Main_Menu->mdiArea()->subWindowList();
    runMenuPath(entry, clicks);
    const QList<QMdiSubWindow *> after = Main_Menu->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    if (after.size() != before.size() + 1)
        return nullptr;
    return after.last();
}

QMdiSubWindow *runToNewWindow(const Calculation &calculation)
{
    if (calculation.item < 0)
        return runToNewWindow(calculation.menuEntry, calculation.clicks);
    const QList<QMdiSubWindow *> before = Main_Menu->mdiArea()->subWindowList();
    QStringList toInput = calculation.clicks;
    const QString last = toInput.takeLast();
    const int item = calculation.item;
    runMenuPath(calculation.menuEntry, toInput, [item, last](QDialog *input) {
        auto *choice = input->findChild<QWidget *>(QStringLiteral("rgChoose"));
        if (!choice)
            qFatal("%s has no choice of items", qPrintable(input->objectName()));
        choice->findChildren<QRadioButton *>().at(item)->click();
        clickIn(input, last);
    });
    const QList<QMdiSubWindow *> after = Main_Menu->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    if (after.size() != before.size() + 1)
        return nullptr;
    return after.last();
}

} // namespace testsupport
