// What the viewer allows itself: a bound on its address space that it never raises, and giving up
// on a file whose opening spins, with an error naming the file, the process's processor-time limit
// then lowered behind the thread left spinning. Each case runs in a child of its own, since limits
// stay with a process.
#include "Books.h"
#include "Child.h"
#include "helpviewer/Limits.h"
#include "platform/Error.h"

#include <QTest>
#include <QTimer>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

std::atomic<bool> stopSpinning{false};

QByteArray numberOf(rlim_t value)
{
    return value == RLIM_INFINITY ? QByteArray("unlimited") : QByteArray::number(qulonglong(value));
}

double cpuSecondsOfProcess()
{
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) / 1e9;
}

void spinFor(double seconds)
{
    const double until = cpuSecondsOfProcess() + seconds;
    while (cpuSecondsOfProcess() < until) {
    }
}

// What a child that ran `child` left: what it wrote to its standard error, how it ended, and the
// processor time it took.
struct Watched
{
    QByteArray said;
    int status = -1;
    double cpu = 0;
};

Watched watchChild(const std::function<void()> &child)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 2);
        ::close(pipeFds[0]);
        child();
        _exit(0);
    }
    ::close(pipeFds[1]);
    Watched watched;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        watched.said.append(buffer, got);
    ::close(pipeFds[0]);
    rusage usage{};
    ::wait4(pid, &watched.status, 0, &usage);
    watched.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return watched;
}

} // namespace

class TestLimits : public QObject
{
    Q_OBJECT

private slots:
    void addressSpace_data()
    {
        QTest::addColumn<qulonglong>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no bound yet") << qulonglong(RLIM_INFINITY) << QByteArray("2147483648, 3 GB refused");
        QTest::newRow("a higher bound") << 8ull * 1024 * 1024 * 1024 << QByteArray("2147483648, 3 GB refused");
        QTest::newRow("a lower bound, kept") << 1536ull * 1024 * 1024 << QByteArray("1610612736, 3 GB refused");
    }
    void addressSpace()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("AddressSanitizer reserves terabytes of address space; the viewer sets no bound under it");
#endif
        QFETCH(qulonglong, before);
        QFETCH(QByteArray, after);
        const testsupport::ChildResult child = testsupport::runInChild([before](int out) {
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = rlim_t(before);
            setrlimit(RLIMIT_AS, &limit);
            helpviewer::limitAddressSpace();
            getrlimit(RLIMIT_AS, &limit);
            void *block = std::malloc(size_t(3) * 1024 * 1024 * 1024);
            testsupport::sendAll(out, numberOf(limit.rlim_cur) + (block ? ", 3 GB taken" : ", 3 GB refused"));
            _exit(0);
        });
        QCOMPARE(child.output, after);
    }

    void opening_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("outcome");
        QTest::newRow("a file that opens") << "opens" << QByteArray("book Торкан; CPU limit unlimited");
        QTest::newRow("a reader's error passes as it is")
            << "throws" << QByteArray("error Файл «/x/Torkan.chm» не является файлом справки; CPU limit unlimited");
        QTest::newRow("memory running out names the file")
            << "runs out"
            << QByteArray("error Не удалось открыть файл справки «/x/Torkan.chm»: недостаточно памяти; "
                          "CPU limit unlimited");
        QTest::newRow("a reader that spins is given up on")
            << "spins"
            << QByteArray("error Не удалось открыть файл справки «/x/Torkan.chm»: чтение не закончилось за 0,2 с "
                          "процессорного времени, файл повреждён; given up in time; CPU limit 10 s on");
    }
    void opening()
    {
        REQUIRE_BUILT(books::torkan());
        QFETCH(QString, how);
        QFETCH(QByteArray, outcome);
        const testsupport::ChildResult child = testsupport::runInChild([how](int out) {
            rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
            getrlimit(RLIMIT_CPU, &limit);
            limit.rlim_cur = RLIM_INFINITY;
            setrlimit(RLIMIT_CPU, &limit);
            QByteArray said;
            try {
                const auto book = helpviewer::openWithin(
                    [how]() -> std::unique_ptr<helpviewer::HelpBook> {
                        if (how == "throws")
                            throw platform::Error(QStringLiteral("Файл «/x/Torkan.chm» не является файлом справки"));
                        if (how == "runs out")
                            throw std::bad_alloc();
                        if (how == "spins")
                            while (!stopSpinning.load()) {
                            }
                        return std::make_unique<helpviewer::HelpBook>(books::torkan());
                    },
                    QStringLiteral("/x/Torkan.chm"), 200ms);
                said = "book " + book->title().toUtf8();
            } catch (const platform::Error &error) {
                said = "error " + error.message().toUtf8();
            }
            // Given up on after the bound of the opening thread's processor time, long before five
            // times that (this process spends next to nothing besides).
            const double spent = cpuSecondsOfProcess();
            if (how == "spins")
                said += spent >= 0.2 && spent < 1.0 ? "; given up in time"
                                                    : "; given up after " + QByteArray::number(spent);
            stopSpinning = true;
            getrlimit(RLIMIT_CPU, &limit);
            // ten seconds more than the process had spent when it gave up
            const rlim_t beyond = limit.rlim_cur == RLIM_INFINITY ? 0 : limit.rlim_cur - rlim_t(spent);
            said += limit.rlim_cur == RLIM_INFINITY ? QByteArray("; CPU limit unlimited")
                    : beyond >= 9 && beyond <= 10   ? QByteArray("; CPU limit 10 s on")
                                                    : "; CPU limit " + QByteArray::number(qulonglong(beyond)) + " s on";
            testsupport::sendAll(out, said);
            _exit(0);
        });
        QCOMPARE(child.output, outcome);
    }

    // The interface thread's watchdog, for the whole life of the viewer: busy past its bound without
    // waiting for events, the process ends with its message on the standard error, soon after the
    // bound (within five times it: the looks come at a tenth of it); busy as long in all but waiting
    // between, it lives on. The bound here is 0,2 s, so that the rows are quick.
    void interfaceWatchdog_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ended");
        QTest::newRow("spinning without end") << "spins" << true;
        QTest::newRow("busy for 0,3 s at once") << "0.3" << true;
        QTest::newRow("busy for 0,1 s at a time, 0,6 s in all") << "0.1" << false;
    }
    void interfaceWatchdog()
    {
        QFETCH(QString, how);
        QFETCH(bool, ended);
        const Watched child = watchChild([how] {
            helpviewer::watchInterfaceThread(200ms, QStringLiteral("/x/Torkan.chm"));
            if (how == "spins")
                for (;;) {
                }
            const double chunk = how.toDouble();
            int left = int(0.6 / chunk + 0.5);
            // Each chunk handled as an event, the loop waiting for a moment between them.
            QTimer timer;
            timer.setInterval(20);
            QObject::connect(&timer, &QTimer::timeout, [&] {
                spinFor(chunk);
                if (--left == 0)
                    QCoreApplication::exit(0);
            });
            timer.start();
            QCoreApplication::exec();
        });
        if (!ended) {
            QCOMPARE(child.said, QByteArray());
            QVERIFY(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0);
            return;
        }
        QCOMPARE(child.said,
                 QByteArray("torkan-help: файл справки «/x/Torkan.chm» занял программу просмотра больше 0,2 с "
                            "процессорного времени подряд; программа просмотра закрыта\n"));
        QVERIFY2(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 3, qPrintable(QString::number(child.status)));
        QVERIFY2(child.cpu >= 0.2 && child.cpu < 1.0, qPrintable(QString::number(child.cpu)));
    }
};

QTEST_GUILESS_MAIN(TestLimits)
#include "tst_limits.moc"
