#include "Limits.h"

#include "platform/Error.h"
#include "platform/FileAccess.h"
#include "platform/HelpViewer.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <mutex>
#include <new>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define TORKAN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORKAN_ADDRESS_SANITIZER 1
#endif
#endif

namespace helpviewer {
namespace {

std::chrono::nanoseconds cpuTimeOf(clockid_t clock)
{
    timespec spent{};
    if (clock_gettime(clock, &spent) != 0)
        return {};
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

// What the opening thread shares with the one that waits for it.
struct Opening
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::unique_ptr<HelpBook> book;
    std::exception_ptr error;
};

QString secondsText(std::chrono::milliseconds time)
{
    return QString::number(double(time.count()) / 1000, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

void watchInterfaceThread(std::chrono::milliseconds busy, const QString &file)
{
    clockid_t clock{};
    if (pthread_getcpuclockid(pthread_self(), &clock) != 0)
        return;
    // The interface thread's processor time when it last came back to its event loop, as a timer of
    // its own tells; while it waits for events its processor time stands still.
    static std::atomic<qint64> lastSeen{0};
    const auto now = [clock] { return qint64(cpuTimeOf(clock).count()); };
    lastSeen = now();
    // A tenth of the bound between looks, so that it fires at most 20 % late.
    const auto step = std::max(std::chrono::milliseconds(5), busy / 10);
    auto *heartbeat = new QTimer(QCoreApplication::instance());
    QObject::connect(heartbeat, &QTimer::timeout, [now] { lastSeen = now(); });
    heartbeat->start(step);
    const QByteArray message = QStringLiteral("torkan-help: файл справки «%1» занял программу просмотра больше %2 с "
                                              "процессорного времени подряд; программа просмотра закрыта\n")
                                   .arg(platform::shownPath(file), secondsText(busy))
                                   .toUtf8();
    const qint64 bound = std::chrono::nanoseconds(busy).count();
    std::thread([clock, bound, message, step] {
        for (;;) {
            std::this_thread::sleep_for(step);
            if (cpuTimeOf(clock).count() - lastSeen.load() > bound) {
                std::fwrite(message.constData(), 1, size_t(message.size()), stderr);
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }).detach();
}

void limitAddressSpace()
{
#ifndef TORKAN_ADDRESS_SANITIZER
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0)
        return;
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > largestAddressSpace) {
        limit.rlim_cur = largestAddressSpace;
        if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < limit.rlim_cur)
            limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_AS, &limit);
    }
#endif
}

std::unique_ptr<HelpBook> openBook(const QString &location, std::chrono::milliseconds cpu)
{
    return openWithin([location] { return std::make_unique<HelpBook>(location); },
                      platform::parseHelpLocation(location).file, cpu);
}

std::unique_ptr<HelpBook> openWithin(const std::function<std::unique_ptr<HelpBook>()> &open, const QString &file,
                                     std::chrono::milliseconds cpu)
{
    // Shared, so that a thread left behind never touches what this function's frame held.
    auto opening = std::make_shared<Opening>();
    std::thread worker([opening, open, file] {
        std::unique_ptr<HelpBook> book;
        std::exception_ptr error;
        try {
            book = open();
        } catch (const std::bad_alloc &) {
            error = std::make_exception_ptr(
                platform::Error(QStringLiteral("Не удалось открыть файл справки «%1»: недостаточно памяти")
                                    .arg(platform::shownPath(file))));
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard lock(opening->mutex);
        opening->book = std::move(book);
        opening->error = error;
        opening->done = true;
        opening->finished.notify_all();
    });
    clockid_t clock{};
    const bool clocked = pthread_getcpuclockid(worker.native_handle(), &clock) == 0;
    {
        std::unique_lock lock(opening->mutex);
        // The thread's own clock: time the machine spends on others does not count against the file.
        while (!opening->finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return opening->done; })) {
            if (clocked && cpuTimeOf(clock) > cpu)
                break;
        }
        if (opening->done) {
            lock.unlock();
            worker.join();
            if (opening->error)
                std::rethrow_exception(opening->error);
            return std::move(opening->book);
        }
    }
    worker.detach();
    // While the error is shown, the thread may spin on: a few seconds more of processor time, then
    // the system ends the process.
    rlimit limit{};
    if (getrlimit(RLIMIT_CPU, &limit) == 0) {
        const auto spent = std::chrono::duration_cast<std::chrono::seconds>(cpuTimeOf(CLOCK_PROCESS_CPUTIME_ID));
        const rlim_t bound = rlim_t(spent.count()) + 10;
        if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > bound) {
            limit.rlim_cur = bound;
            if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < bound)
                limit.rlim_cur = limit.rlim_max;
            setrlimit(RLIMIT_CPU, &limit);
        }
    }
    const QString seconds = secondsText(cpu);
    throw platform::Error(QStringLiteral("Не удалось открыть файл справки «%1»: чтение не закончилось за %2 с "
                                         "процессорного времени, файл повреждён")
                              .arg(platform::shownPath(file), seconds));
}

} // namespace helpviewer
