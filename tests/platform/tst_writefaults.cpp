// Writing when the system refuses part-way: a file-size limit and a full disk, brought about for real
// without root. A replaced file keeps every old byte and no temporary stays behind; a report
// written in place says why it stopped. Small files matter most here: they are the ones a buffered
// writer keeps to itself until the last flush, whose failure is easy to lose.
#include "Child.h"
#include "FileSizeLimit.h"
#include "Files.h"
#include "platform/Error.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::bytesOf;
using testsupport::entriesOf;
using testsupport::errorOf;
using testsupport::pattern;
using testsupport::writeBytes;

namespace {

const QString writeError = QStringLiteral("Ошибка записи в файл");

// What a child process with its own small disk reported, as lines: a first line "skip" and why,
// or whatever the check put there.
struct ChildReport
{
    bool skipped = false;
    QStringList lines;
};

void sendLine(int fd, const QString &line)
{
    testsupport::sendAll(fd, line.toUtf8() + '\n');
}

bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    return ::close(fd) == 0 && ok;
}

// Runs `check` in a child process in user and mount namespaces of its own, with a tmpfs of `size`
// bytes mounted on `folder`: a real disk that can be filled, visible to that child only. Root is not
// needed where the kernel lets users have namespaces; where it does not, the report says skip.
ChildReport onPrivateDisk(const QString &folder, const QByteArray &size,
                          const std::function<void(int reportFd, const QString &disk)> &check)
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    const testsupport::ChildResult child = testsupport::runInChild([&](int out) {
        const auto skip = [out](const char *why) {
            sendLine(out, QStringLiteral("skip"));
            sendLine(out, QString::fromUtf8(why) + QStringLiteral(": ") + QString::fromLocal8Bit(strerror(errno)));
            ::_exit(0);
        };
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            skip("no user namespace");
        writeProcFile("/proc/self/setgroups", "deny");
        if (!writeProcFile("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1\n") ||
            !writeProcFile("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1\n"))
            skip("no identity mapping");
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            skip("mounts not private");
        if (::mount("torkan-test", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=" + size + ",mode=0700") != 0)
            skip("no tmpfs");
        check(out, folder);
    });
    if (child.status == -1)
        return {true, {QString::fromLatin1(child.output)}};
    const QByteArray received = child.output;
    const int status = child.status;
    ChildReport report;
    report.lines = QString::fromUtf8(received).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report.lines.append(QStringLiteral("child ended with status %1").arg(status));
    report.skipped = !report.lines.isEmpty() && report.lines.first() == QLatin1String("skip");
    if (report.skipped)
        report.lines.removeFirst();
    return report;
}

// Fills the disk to its last byte: large pieces first, then single bytes.
void fill(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const QByteArray chunk(65536, 'f');
    for (const size_t piece : {size_t(65536), size_t(4096), size_t(1)}) {
        for (;;) {
            const ssize_t n = ::write(fd, chunk.constData(), piece);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
        }
    }
    ::close(fd);
}

} // namespace

class TestWriteFaults : public QObject
{
    Q_OBJECT
private slots:
    // The old file is larger or smaller than the limit; the new content is cut by the limit inside
    // the first page, at a page's edge, and around 16 KB, where a buffering writer flushes. The last
    // rows fit the limit and must succeed, so that the limit alone is shown not to fail writes.
    void replaceFileUnderSizeLimit_data()
    {
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<int>("newSize");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("fails");
        QTest::newRow("one byte, nothing may be written") << 100 << 1 << 0 << true;
        QTest::newRow("small file cut inside its page") << 100 << 100 << 10 << true;
        QTest::newRow("a byte short of a page") << 5000 << 4095 << 4000 << true;
        QTest::newRow("one page, a byte too many") << 5000 << 4096 << 4095 << true;
        QTest::newRow("a page and a byte, cut at the page") << 5000 << 4097 << 4096 << true;
        QTest::newRow("just under 16 KB") << 40000 << 16383 << 8192 << true;
        QTest::newRow("exactly 16 KB, a byte too many") << 40000 << 16384 << 16383 << true;
        QTest::newRow("a byte over 16 KB, cut at 16 KB") << 40000 << 16385 << 16384 << true;
        QTest::newRow("one megabyte, cut early") << 200 << 1024 * 1024 << 65536 << true;
        QTest::newRow("old file over the limit, new one fits") << 100000 << 50 << 1000 << false;
        QTest::newRow("new content fills the limit exactly") << 100 << 4096 << 4096 << false;
    }
    void replaceFileUnderSizeLimit()
    {
        QFETCH(int, oldSize);
        QFETCH(int, newSize);
        QFETCH(int, limit);
        QFETCH(bool, fails);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("марки сталей.txt"));
        const QByteArray oldBytes = pattern(oldSize, 'a');
        const QByteArray newBytes = pattern(newSize, 'A');
        QVERIFY(writeBytes(path, oldBytes));

        QString error;
        bool limited = false;
        {
            testsupport::FileSizeLimit fileSizeLimit{rlim_t(limit)};
            limited = fileSizeLimit.isSet();
            error = errorOf([&] { platform::replaceFile(path, newBytes); });
        }
        QVERIFY(limited);
        if (fails) {
            QCOMPARE(error, QStringLiteral("%1 «%2»: файл превысил допустимый размер").arg(writeError, path));
            QVERIFY(bytesOf(path) == oldBytes); // not QCOMPARE: a megabyte in the log helps no one
        } else {
            QCOMPARE(error, QString());
            QVERIFY(bytesOf(path) == newBytes);
        }
        QCOMPARE(entriesOf(dir.path()), QStringList{"марки сталей.txt"});
    }

    // A report is rewritten in place: what fitted stays, and the user learns why the rest is missing.
    void writeLinesUnderSizeLimit_data()
    {
        QTest::addColumn<int>("lineCount"); // of 98 characters and CR LF
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("fails");
        QTest::newRow("one line, nothing may be written") << 1 << 0 << true;
        QTest::newRow("cut inside the first page") << 10 << 500 << true;
        QTest::newRow("cut at a page") << 50 << 4096 << true;
        QTest::newRow("cut at 16 KB") << 200 << 16384 << true;
        QTest::newRow("long report cut at 64 KB") << 1000 << 65536 << true;
        QTest::newRow("report fills the limit exactly") << 40 << 4000 << false;
    }
    void writeLinesUnderSizeLimit()
    {
        QFETCH(int, lineCount);
        QFETCH(int, limit);
        QFETCH(bool, fails);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("NarGeomPoverka.txt"));
        QVERIFY(writeBytes(path, pattern(100000, 'a'))); // an old, longer report
        QStringList lines;
        QByteArray expected;
        for (int i = 0; i < lineCount; ++i) {
            lines.append(QString(98, QChar(u'м')));
            expected += QByteArray(98, '\xEC') + "\r\n";
        }

        QString error;
        bool limited = false;
        {
            testsupport::FileSizeLimit fileSizeLimit{rlim_t(limit)};
            limited = fileSizeLimit.isSet();
            error = errorOf([&] { platform::writeLines(path, lines); });
        }
        QVERIFY(limited);
        if (fails) {
            QCOMPARE(error, QStringLiteral("%1 «%2»: файл превысил допустимый размер").arg(writeError, path));
            QVERIFY(bytesOf(path) == expected.left(limit));
        } else {
            QCOMPARE(error, QString());
            QVERIFY(bytesOf(path) == expected);
        }
    }

    // A real full disk: a tmpfs of 16 pages filled to its last byte after the old file was written.
    // Emptying a report in place frees its page, so writeLines fails only past the old size. The
    // rows with room left must succeed on the same disk.
    void fullDisk_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("newSize");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("fileAfter");
        QTest::addColumn<QString>("leftBehind"); // a stale temporary of 36 KB on the disk before it fills
        QTest::newRow("replace, one byte") << "replace" << 1 << true << "old bytes"
                                           << "";
        QTest::newRow("replace, under a page") << "replace" << 100 << true << "old bytes"
                                               << "";
        QTest::newRow("replace, 16 KB") << "replace" << 16384 << true << "old bytes"
                                        << "";
        QTest::newRow("replace, larger than the disk") << "replace" << 100000 << true << "old bytes"
                                                       << "";
        QTest::newRow("replace, with room left") << "replace" << 100 << false << "new bytes"
                                                 << "";
        QTest::newRow("write, past the old report's page") << "write" << 16384 << true << "first 4096 new bytes"
                                                           << "";
        QTest::newRow("write, within the old report's page") << "write" << 100 << true << "new bytes"
                                                             << "";
        QTest::newRow("write, with room left") << "write" << 16384 << false << "new bytes"
                                               << "";
        // What a killed replace left is cleaned before the write, so its room is there when needed.
        QTest::newRow("replace, a stale temporary of ours frees the room") << "replace" << 16384 << true << "new bytes"
                                                                           << ".марки сталей.txt.torkan-0a1b2c3d.tmp";
        QTest::newRow("replace, another program's temporary stays") << "replace" << 16384 << true << "old bytes"
                                                                    << ".марки сталей.txt.0a1b2c3d.tmp";
    }
    void fullDisk()
    {
        QFETCH(QString, action);
        QFETCH(int, newSize);
        QFETCH(bool, diskFull);
        QFETCH(QString, fileAfter);
        QFETCH(QString, leftBehind);
        if (::sysconf(_SC_PAGESIZE) != 4096)
            QSKIP("the rows count in pages of 4 KB");
        QTemporaryDir dir;
        const QString disk = dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkdir(disk));
        const QString path = disk + QStringLiteral("/марки сталей.txt");
        const QByteArray oldBytes = pattern(3000, 'a');
        const QByteArray newBytes = pattern(newSize, 'A');
        const bool replace = action == QLatin1String("replace");
        const QByteArray written = replace ? newBytes : newBytes + "\r\n";

        const ChildReport report = onPrivateDisk(disk, "64k", [&](int out, const QString &) {
            if (!writeBytes(path, oldBytes))
                sendLine(out, QStringLiteral("old file not written"));
            if (!leftBehind.isEmpty()) {
                const QByteArray stale = QFile::encodeName(disk + QLatin1Char('/') + leftBehind);
                const time_t old = ::time(nullptr) - platform::kStaleTemporarySeconds - 60;
                const struct timespec times[2] = {{old, 0}, {old, 0}};
                if (!writeBytes(QFile::decodeName(stale), pattern(36 * 1024, 's')) ||
                    ::utimensat(AT_FDCWD, stale.constData(), times, 0) != 0)
                    sendLine(out, QStringLiteral("stale temporary not made"));
            }
            if (diskFull)
                fill(disk + QStringLiteral("/filler"));
            const QString error = errorOf([&] {
                if (replace)
                    platform::replaceFile(path, newBytes);
                else
                    platform::writeLines(path, {QString::fromLatin1(newBytes)});
            });
            sendLine(out, error.isNull() ? QStringLiteral("no error") : error);
            const QByteArray now = bytesOf(path);
            if (now == oldBytes)
                sendLine(out, QStringLiteral("old bytes"));
            else if (now == written)
                sendLine(out, QStringLiteral("new bytes"));
            else if (written.startsWith(now))
                sendLine(out, QStringLiteral("first %1 new bytes").arg(now.size()));
            else
                sendLine(out, QStringLiteral("other bytes"));
            sendLine(out, entriesOf(disk).join(QLatin1Char('|')));
        });
        if (report.skipped)
            QSKIP(qPrintable(QStringLiteral("no private disk here: ") + report.lines.join(QLatin1Char(' '))));

        const bool fails = diskFull && fileAfter != QLatin1String("new bytes");
        const QString error =
            fails ? QStringLiteral("%1 «%2»: на диске нет места").arg(writeError, path) : QStringLiteral("no error");
        QStringList entries{QStringLiteral("марки сталей.txt")};
        if (diskFull)
            entries.prepend(QStringLiteral("filler"));
        if (!leftBehind.isEmpty() && fails)
            entries.prepend(leftBehind);
        entries.sort();
        QStringList shownEntries = report.lines.value(2).split(QLatin1Char('|'));
        shownEntries.sort();
        QCOMPARE(report.lines.mid(0, 2), (QStringList{error, fileAfter}));
        QCOMPARE(shownEntries, entries);
        QCOMPARE(report.lines.size(), 3);
    }

    // The disk turned read-only after the old file was written (a stick with its switch moved, a
    // file system remounted after errors): refused before anything is written, and said so.
    void readOnlyDisk_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("replace an existing file") << "replace"
                                                  << "марки сталей.txt";
        QTest::newRow("replace, file not there yet") << "replace"
                                                     << "новые марки.txt";
        QTest::newRow("write a report") << "write"
                                        << "марки сталей.txt";
    }
    void readOnlyDisk()
    {
        QFETCH(QString, action);
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        const QString disk = dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkdir(disk));
        const QString oldPath = disk + QStringLiteral("/марки сталей.txt");
        const QString path = disk + QLatin1Char('/') + fileName;

        const ChildReport report = onPrivateDisk(disk, "64k", [&](int out, const QString &) {
            if (!writeBytes(oldPath, "old") ||
                ::mount(nullptr, QFile::encodeName(disk).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
                sendLine(out, QStringLiteral("skip"));
                sendLine(out, QStringLiteral("cannot make the disk read-only"));
                return;
            }
            sendLine(out, errorOf([&] {
                         if (action == QLatin1String("replace"))
                             platform::replaceFile(path, "new");
                         else
                             platform::writeLines(path, {QStringLiteral("new")});
                     }));
            sendLine(out, QString::fromLatin1(bytesOf(oldPath)));
            sendLine(out, entriesOf(disk).join(QLatin1Char('|')));
        });
        if (report.skipped)
            QSKIP(qPrintable(QStringLiteral("no private disk here: ") + report.lines.join(QLatin1Char(' '))));
        const QString error =
            QStringLiteral("Не удалось открыть файл для записи «%1»: диск доступен только для чтения").arg(path);
        QCOMPARE(report.lines, (QStringList{error, "old", "марки сталей.txt"}));
    }
};

QTEST_APPLESS_MAIN(TestWriteFaults)
#include "tst_writefaults.moc"
