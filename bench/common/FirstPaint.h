// Shared by the start-up programs: notices the first paint of the main window, lets that frame
// reach the screen, then reports how long the process took to get there and leaves at once (the
// program's teardown is not part of its start-up). Marks set on the way (mark()) are reported with
// it, as "stage <name> <ns since process start>" lines.
#pragma once

#include "Stats.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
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

class FirstPaintExit : public QObject
{
public:
    explicit FirstPaintExit(QWidget *mainWindow) : m_mainWindow(mainWindow) {}

    // Watches every widget: the paint of the main window or of any widget inside it counts.
    static void install(QWidget *mainWindow)
    {
        QCoreApplication::instance()->installEventFilter(new FirstPaintExit(mainWindow));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_mainWindow) {
            m_seen = true;
            mark("paint event");
            // Queued: runs once the whole frame this paint belongs to has been painted and flushed.
            QMetaObject::invokeMethod(this, &FirstPaintExit::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        const long long now = sinceProcessStartNs();
        for (const Mark &m : marks())
            std::printf("stage %s %lld\n", m.name, m.ns);
        std::printf("first_paint_ns %lld\n", now);
        std::fflush(stdout);
        std::_Exit(0);
    }

    QWidget *m_mainWindow;
    bool m_seen = false;
};

} // namespace bench
