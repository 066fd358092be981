#include "StartupWindows.h"
#include "testing/StartupWindows.h"

#include "Aboutform.h"
#include "Menu_red.h"
#include "platform/Application.h"

#include <QByteArrayView>
#include <QEvent>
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

} // namespace

void testing::createStartupWindows(const StartupWindows &table)
{
    Main_Menu = new TMain_Menu();
    createRows(table);
}

void startProgram(const StartupWindows &table)
{
    Main_Menu = new TMain_Menu();
    Main_Menu->menuBar()->setEnabled(false);
    new AfterFirstPaint(Main_Menu, [table] {
        createRows(table);
        Main_Menu->menuBar()->setEnabled(true);
    });
    Main_Menu->showMaximized();
}

} // namespace app
