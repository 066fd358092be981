// Ends a benchmark that has stopped getting on, instead of letting it wait for ever: a modal dialog
// left open (an error box, or a click from elsewhere on a shared display opening the print dialog)
// stops every step behind it. The benchmark reports what it is doing as it goes; the watchdog names
// the last thing reported when it gives up.
#pragma once

#include "Stats.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace bench {

class Watchdog
{
public:
    // Gives up when nothing has been reported for `stallSeconds`, or `totalSeconds` after the start.
    static void start(int stallSeconds, int totalSeconds)
    {
        progress("starting");
        std::thread([stallSeconds, totalSeconds] {
            const long long started = monotonicNs();
            for (;;) {
                // A watchdog thread, not a measurement: it only looks now and then.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const long long now = monotonicNs();
                const bool stalled = now - s_lastNs.load() > stallSeconds * 1000000000LL;
                if (stalled || now - started > totalSeconds * 1000000000LL) {
                    std::fprintf(stderr, "benchmark: %s while %s%s (a dialog left open?), giving up\n",
                                 stalled ? "no progress" : "out of time", s_what.load(), s_detail.load());
                    std::fflush(stdout);
                    std::fflush(stderr);
                    std::_Exit(1);
                }
            }
        }).detach();
    }

    // Both texts must live for the whole run (literals, or a row's name).
    static void progress(const char *what, const char *detail = "")
    {
        s_what.store(what);
        s_detail.store(detail);
        s_lastNs.store(monotonicNs());
    }

private:
    static inline std::atomic<long long> s_lastNs{0};
    static inline std::atomic<const char *> s_what{""};
    static inline std::atomic<const char *> s_detail{""};
};

} // namespace bench
