#include "StartupWindows.h"
#include "testing/StartupWindows.h"

#include "Aboutform.h"
#include "Menu_red.h"
#include "platform/Application.h"

#include <QApplication>
#include <QByteArrayView>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtGlobal>
#include <algorithm>
#include <iterator>

namespace app {
namespace {

std::ptrdiff_t placeOf(const StartupOrder &order, const char *instance)
{
    const auto found = std::find_if(order.begin(), order.end(),
                                    [instance](const char *name) { return QByteArrayView(name) == instance; });
    return found == order.end() ? -1 : std::distance(order.begin(), found);
}

} // namespace

StartupWindows shellWindows()
{
    return {
        {"formAbout",
         [](TMain_Menu &main) {
             formAbout = new TformAbout(&main);
             main.setMenuTarget("About", formAbout);
         }},
    };
}

StartupWindows inStartupOrder(StartupWindows rows, const StartupOrder &order)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Q_ASSERT_X(placeOf(order, rows[i].instance) >= 0, "inStartupOrder", rows[i].instance);
        for (std::size_t j = 0; j < i; ++j)
            Q_ASSERT_X(QByteArrayView(rows[i].instance) != rows[j].instance, "inStartupOrder", rows[i].instance);
    }
    std::stable_sort(rows.begin(), rows.end(), [&order](const StartupWindow &a, const StartupWindow &b) {
        return placeOf(order, a.instance) < placeOf(order, b.instance);
    });
    return rows;
}

namespace {

void createRows(const StartupWindows &table)
{
    for (const StartupWindow &row : table) {
        try {
            row.create(*Main_Menu);
        } catch (...) {
            platform::Application::showCurrentError();
        }
    }
}

// Runs `next` once, just after the first paint of `window` (or after a second, should the window
// never be painted, minimised at start say).
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *window, std::function<void()> next) : QObject(window), m_next(std::move(next))
    {
        window->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // queued: the frame is handed to the screen before the work starts
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return false;
    }

private:
    void run()
    {
        if (!m_next)
            return;
        const std::function<void()> next = std::move(m_next);
        m_next = nullptr;
        deleteLater();
        next();
    }

    std::function<void()> m_next;
};

// The windows of the table not yet created, once the main window's first frame is on the screen: one
// in each turn of the event loop, so that the menu, enabled from the start, answers while they are
// made. A menu command given before all of them exist first creates the rest, in their order,
// and is then carried out: a dialog it shows may lead to any of the others.
class PendingWindows : public QObject
{
public:
    explicit PendingWindows(StartupWindows table) : QObject(Main_Menu), m_table(std::move(table))
    {
        // Connected before any row connects its own entry, so this runs first on every command.
        const QList<QAction *> menus = Main_Menu->menuBar()->actions();
        for (QAction *menuAction : menus) {
            if (!menuAction->menu())
                continue;
            const QList<QAction *> entries = menuAction->menu()->actions();
            for (QAction *entry : entries) {
                if (entry->isSeparator() || entry->menu())
                    continue;
                connect(entry, &QAction::triggered, this, [this, entry] { beforeCommand(entry); });
            }
        }
    }

    void start() { scheduleNext(); }

private:
    bool done() const { return m_next >= m_table.size(); }

    void createNext()
    {
        const StartupWindow &row = m_table[m_next++];
        try {
            row.create(*Main_Menu);
        } catch (...) {
            platform::Application::showCurrentError();
        }
    }

    // An open menu is answered first: the next window waits for it to close (a command chosen from it
    // creates the rest at once), so that it opens and follows the pointer at once.
    void scheduleNext()
    {
        if (done())
            return;
        QTimer::singleShot(QApplication::activePopupWidget() ? 20 : 0, this, [this] {
            if (!done() && !QApplication::activePopupWidget())
                createNext();
            scheduleNext();
        });
    }

    void beforeCommand(QAction *entry)
    {
        if (done())
            return;
        const bool hadTarget = Main_Menu->hasMenuTarget(entry);
        while (!done())
            createNext();
        // The entry's own handler was connected while this command was under way, so Qt does not
        // call it for this command: the command is given again.
        if (!hadTarget && Main_Menu->hasMenuTarget(entry))
            entry->trigger();
    }

    StartupWindows m_table;
    std::size_t m_next = 0;
};

} // namespace

void testing::createStartupWindows(const StartupWindows &table)
{
    Main_Menu = new TMain_Menu();
    createRows(table);
}

void startProgram(const StartupWindows &table)
{
    Main_Menu = new TMain_Menu();
    auto *pending = new PendingWindows(table);
    new AfterFirstPaint(Main_Menu, [pending] { pending->start(); });
    Main_Menu->showMaximized();
}

} // namespace app
