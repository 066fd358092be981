// Shared by the start-up programs: notices the first paint of the main window and the first paint of
// its menu bar enabled, lets each frame reach the screen, then clicks the first menu of the menu bar
// as a user does as soon as the window is drawn and notices the first paint of the menu that opens.
// Once all three are past (and the program has released it: it may hold the exit until all its
// windows exist), it reports how long the process took to get to each and leaves at once (the
// program's teardown is not part of its start-up). Marks set on the way (mark()) are reported with
// it, as "stage <name> <ns since process start>" lines.
#pragma once

#include "Stats.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace bench {

// Nanoseconds since this process was started. The driver passes its monotonic clock reading taken
// just before it spawned us (BENCH_T0_NS); run by hand, the kernel's start time of the process
// (/proc/self/stat, in clock ticks since boot) is compared with the time since boot (/proc/uptime),
// so only to 10 ms or so.
inline long long sinceProcessStartNs()
{
    if (const char *t0 = std::getenv("BENCH_T0_NS"))
        return monotonicNs() - std::atoll(t0);

    long long startTicks = 0;
    if (FILE *f = std::fopen("/proc/self/stat", "r")) {
        char buf[1024] = {};
        const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        buf[n] = '\0';
        // Field 22; the command name (field 2) is in parentheses and may hold spaces.
        if (const char *p = std::strrchr(buf, ')')) {
            int field = 2;
            for (++p; *p && field < 22; ++p)
                if (*p == ' ')
                    ++field;
            startTicks = std::atoll(p);
        }
    }
    double uptime = 0;
    if (FILE *f = std::fopen("/proc/uptime", "r")) {
        if (std::fscanf(f, "%lf", &uptime) != 1)
            uptime = 0;
        std::fclose(f);
    }
    const long long tick = 1000000000LL / sysconf(_SC_CLK_TCK);
    return static_cast<long long>(uptime * 1e9) - startTicks * tick;
}

struct Mark
{
    const char *name;
    long long ns;
};

inline std::vector<Mark> &marks()
{
    static std::vector<Mark> list = [] {
        std::vector<Mark> v;
        v.reserve(64);
        return v;
    }();
    return list;
}

// Records that start-up has reached `name` (a string literal).
inline void mark(const char *name)
{
    marks().push_back({name, sinceProcessStartNs()});
}

// Notices two moments of the main window and leaves once both are past: its first painted frame,
// and the first frame in which its menu bar is painted enabled (the program keeps its menu bar
// disabled until the windows it creates after its first frame exist; a bare window's menu bar is
// enabled from the start, so there both moments are the same frame). Each moment is taken once its
// frame has been painted and flushed.
class FirstPaintExit : public QObject
{
public:
    explicit FirstPaintExit(QMainWindow *mainWindow) : m_mainWindow(mainWindow) {}

    // Watches every widget: the paint of the main window or of any widget inside it counts.
    static FirstPaintExit *install(QMainWindow *mainWindow)
    {
        auto *watcher = new FirstPaintExit(mainWindow);
        QCoreApplication::instance()->installEventFilter(watcher);
        return watcher;
    }

    // The process does not leave until release() is called as well.
    void holdExit() { m_held = true; }
    void release()
    {
        m_held = false;
        reportWhenDone();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (m_clicked && !m_popupSeen && qobject_cast<QMenu *>(widget->window())) {
            m_popupSeen = true;
            mark("popup paint event");
            QMetaObject::invokeMethod(this, &FirstPaintExit::popupPainted, Qt::QueuedConnection);
        }
        if (widget->window() != m_mainWindow)
            return false;
        if (!m_paintSeen) {
            m_paintSeen = true;
            mark("paint event");
            // Queued: runs once the whole frame this paint belongs to has been painted and flushed.
            QMetaObject::invokeMethod(this, &FirstPaintExit::framePainted, Qt::QueuedConnection);
        }
        QMenuBar *bar = m_mainWindow->menuBar();
        if (!m_menuSeen && (widget == bar || bar->isAncestorOf(widget)) && bar->isEnabled()) {
            m_menuSeen = true;
            mark("menu bar paint event");
            QMetaObject::invokeMethod(this, &FirstPaintExit::menuPainted, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void framePainted()
    {
        m_firstPaintNs = sinceProcessStartNs();
        marks().push_back({"first painted frame", m_firstPaintNs});
        // The click as soon as the frame is there: after what the program queued when the frame
        // was painted, as a click from the window system would come.
        QTimer::singleShot(0, this, &FirstPaintExit::clickFirstMenu);
        reportWhenDone();
    }

    void clickFirstMenu()
    {
        QMenuBar *bar = m_mainWindow->menuBar();
        const QList<QAction *> menus = bar->actions();
        if (menus.isEmpty())
            return;
        const QPoint at = bar->actionGeometry(menus.first()).center();
        m_clicked = true;
        mark("click");
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(bar->mapToGlobal(at)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &press);
    }

    void popupPainted()
    {
        m_popupNs = sinceProcessStartNs();
        marks().push_back({"popup drawn", m_popupNs});
        // Closed again once drawn, as by a user who looked at it: a program may hold back the rest of
        // its start-up while a menu is open.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        reportWhenDone();
    }

    void menuPainted()
    {
        m_menuNs = sinceProcessStartNs();
        marks().push_back({"menu bar enabled", m_menuNs});
        reportWhenDone();
    }

    void reportWhenDone()
    {
        if (m_firstPaintNs < 0 || m_menuNs < 0 || m_popupNs < 0 || m_held)
            return;
        mark("exit");
        for (const Mark &m : marks())
            std::printf("stage %s %lld\n", m.name, m.ns);
        std::printf("first_paint_ns %lld\n", m_firstPaintNs);
        std::printf("menu_enabled_ns %lld\n", m_menuNs);
        std::printf("popup_ns %lld\n", m_popupNs);
        std::fflush(stdout);
        std::_Exit(0);
    }

    QMainWindow *m_mainWindow;
    bool m_paintSeen = false;
    bool m_menuSeen = false;
    bool m_clicked = false;
    bool m_popupSeen = false;
    bool m_held = false;
    long long m_firstPaintNs = -1;
    long long m_menuNs = -1;
    long long m_popupNs = -1;
};

} // namespace bench
