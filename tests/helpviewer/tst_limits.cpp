// What the viewer allows itself: a bound on its address space that it never raises, and giving up
// on a file whose opening spins, with an error naming the file, the process's processor-time limit
// then lowered behind the thread left spinning. Each case runs in a child of its own, since limits
// stay with a process.
#include "Books.h"
#include "Child.h"
#include "helpviewer/Limits.h"
#include "platform/Error.h"

#include <QTest>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sys/resource.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

std::atomic<bool> stopSpinning{false};

QByteArray numberOf(rlim_t value)
{
    return value == RLIM_INFINITY ? QByteArray("unlimited") : QByteArray::number(qulonglong(value));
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
                          "процессорного времени, файл повреждён; CPU limit bounded");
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
            stopSpinning = true;
            getrlimit(RLIMIT_CPU, &limit);
            said += limit.rlim_cur == RLIM_INFINITY ? "; CPU limit unlimited" : "; CPU limit bounded";
            testsupport::sendAll(out, said);
            _exit(0);
        });
        QCOMPARE(child.output, outcome);
    }
};

QTEST_GUILESS_MAIN(TestLimits)
#include "tst_limits.moc"
