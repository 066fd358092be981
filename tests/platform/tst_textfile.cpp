// Text files: how lines end on reading and writing, what replacing a file keeps, and what a failure
// says and leaves behind.
#include "Child.h"
#include "Files.h"
#include "Unprivileged.h"
#include "platform/Error.h"
#include "platform/TextFile.h"
#include "platform/testing/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::bytesOf;
using testsupport::entriesOf;
using testsupport::errorOf;
using testsupport::pattern;
using testsupport::writeBytes;

namespace {

QString message(const QString &what, const QString &path, const QString &reason)
{
    return QStringLiteral("%1 «%2»: %3").arg(what, QDir::toNativeSeparators(path), reason);
}

struct stat statOf(const QString &path)
{
    struct stat info = {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

constexpr qint64 kBound = 1 << 20;

const QString openRead = QStringLiteral("Не удалось открыть файл для чтения");
const QString openWrite = QStringLiteral("Не удалось открыть файл для записи");
const QString writeError = QStringLiteral("Ошибка записи в файл");

class ReadFault
{
public:
    explicit ReadFault(const QString &path) { platform::testing::failOpeningForReading(path); }
    ~ReadFault() { platform::testing::failOpeningForReading(QString()); }
};

class SyncFault
{
public:
    SyncFault(const QString &path, int error) { platform::testing::failSyncing(path, error); }
    ~SyncFault() { platform::testing::failSyncing(QString(), 0); }
};

class DeviceAllowed
{
public:
    explicit DeviceAllowed(const QString &path) { platform::testing::allowWritingToDevice(path); }
    ~DeviceAllowed() { platform::testing::allowWritingToDevice(QString()); }
};

// A socket bound to `path`, which stays while the descriptor is open; -1 when none could be made.
int bindSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct sockaddr_un address = {};
    if (size_t(name.size()) >= sizeof address.sun_path)
        return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<const struct sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

class TestTextFile : public QObject
{
    Q_OBJECT
private slots:
    void readLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("bare LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("mixed ends") << QByteArray("a\r\nb\nc\r\n") << QStringList{"a", "b", "c"};
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty lines") << QByteArray("\r\na\r\n\r\n\nb\r\n") << QStringList{"", "a", "", "", "b"};
        QTest::newRow("lone CR stays in its line") << QByteArray("a\rb\r\nc\r") << QStringList{"a\rb", "c\r"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("one line end only") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("code page 1251") << QByteArray("\xCC\xEE\xE4\xF3\xEB\xFC M= 6\r\n")
                                        << QStringList{QStringLiteral("Модуль M= 6")};
    }
    void readLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.txt"));
        QVERIFY(writeBytes(path, bytes));
        QCOMPARE(platform::readLines(path, kBound), lines);
    }

    // The file is read in pieces; every size around a piece's edge comes back whole.
    void readAllReadsTheWholeFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("one byte") << 1;
        QTest::newRow("a byte short of a read piece") << 65535;
        QTest::newRow("exactly one read piece") << 65536;
        QTest::newRow("a byte over one read piece") << 65537;
        QTest::newRow("several pieces") << 300001;
    }
    void readAllReadsTheWholeFile()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.txt"));
        const QByteArray bytes = pattern(size, 'a');
        QVERIFY(writeBytes(path, bytes));
        QCOMPARE(platform::readAll(path, kBound), bytes);
    }

    void writeLinesEndsEveryLineWithCrLf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        QVERIFY(writeBytes(path, QByteArray(1000, 'x'))); // an older, longer file
        platform::writeLines(path, {QStringLiteral("Модуль M= 6"), QString(), QStringLiteral(" сек. ")});
        QCOMPARE(bytesOf(path), QByteArray("\xCC\xEE\xE4\xF3\xEB\xFC M= 6\r\n\r\n \xF1\xE5\xEA. \r\n"));
    }

    void characterOutsideCodePageLeavesFileAsItWas()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.txt"));
        QVERIFY(writeBytes(path, "old content\r\n"));
        const QString error = errorOf([&] { platform::writeLines(path, {QStringLiteral("ok"), QStringLiteral("α")}); });
        QVERIFY2(error.startsWith(QStringLiteral("Не удалось записать файл «%1»: ").arg(path)), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("U+03B1")), qPrintable(error));
        QCOMPARE(bytesOf(path), QByteArray("old content\r\n"));
    }

    // What stands in the way, what the program tried, and the exact text the user gets. Nothing new
    // may appear in the folder, and a file that was there keeps its bytes. The permission cases only
    // where permissions hold.
    void failuresNameTheFileAndTheReason_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        const QString missing = QStringLiteral("нет такого файла или папки");
        const QString isFolder = QStringLiteral("это папка, а не файл");
        const QString notFolder = QStringLiteral("часть пути не является папкой");
        const QString tooLong = QStringLiteral("слишком длинное имя файла или пути");
        const QString denied = QStringLiteral("нет прав доступа");
        const QString loop = QStringLiteral("слишком много символических ссылок в пути");

        QTest::newRow("read: missing file") << "missing file"
                                            << "read" << openRead << missing;
        QTest::newRow("read: folder in the way") << "folder in the way"
                                                 << "read" << openRead << isFolder;
        QTest::newRow("read: file used as folder") << "file used as folder"
                                                   << "read" << openRead << notFolder;
        QTest::newRow("read: name too long") << "name too long"
                                             << "read" << openRead << tooLong;
        QTest::newRow("read: symbolic link loop") << "symbolic link loop"
                                                  << "read" << openRead << loop;
        QTest::newRow("read: NUL inside the name")
            << "NUL inside the name"
            << "read" << openRead << QStringLiteral("недопустимое имя файла или действие");
        QTest::newRow("read: unreadable file") << "unreadable file"
                                               << "read" << openRead << denied;

        QTest::newRow("write: missing folder") << "missing folder"
                                               << "write" << openWrite << missing;
        QTest::newRow("write: folder in the way") << "folder in the way"
                                                  << "write" << openWrite << isFolder;
        QTest::newRow("write: file used as folder") << "file used as folder"
                                                    << "write" << openWrite << notFolder;
        QTest::newRow("write: name too long") << "name too long"
                                              << "write" << openWrite << tooLong;
        QTest::newRow("write: full device") << "full device"
                                            << "write" << writeError << QStringLiteral("на диске нет места");
        QTest::newRow("write: read-only file") << "read-only file"
                                               << "write" << openWrite << denied;
        QTest::newRow("write: unwritable folder") << "unwritable folder"
                                                  << "write" << openWrite << denied;

        QTest::newRow("replace: empty name") << "empty name"
                                             << "replace" << openWrite << missing;
        QTest::newRow("replace: missing folder") << "missing folder"
                                                 << "replace" << openWrite << missing;
        QTest::newRow("replace: folder in the way") << "folder in the way"
                                                    << "replace" << openWrite << isFolder;
        QTest::newRow("replace: file used as folder") << "file used as folder"
                                                      << "replace" << openWrite << notFolder;
        QTest::newRow("replace: name too long") << "name too long"
                                                << "replace" << openWrite << tooLong;
        QTest::newRow("replace: symbolic link loop") << "symbolic link loop"
                                                     << "replace" << openWrite << loop;
        QTest::newRow("replace: pipe in the way")
            << "pipe in the way"
            << "replace" << openWrite << QStringLiteral("не является обычным файлом (именованный канал)");
        QTest::newRow("replace: read-only file") << "read-only file"
                                                 << "replace" << openWrite << denied;
        QTest::newRow("replace: unwritable folder") << "unwritable folder"
                                                    << "replace" << openWrite << denied;
    }
    void failuresNameTheFileAndTheReason()
    {
        QFETCH(QString, situation);
        QFETCH(QString, action);
        QFETCH(QString, what);
        QFETCH(QString, reason);
        const bool needsPermissions = situation == QLatin1String("read-only file") ||
                                      situation == QLatin1String("unwritable folder") ||
                                      situation == QLatin1String("unreadable file");
        if (situation == QLatin1String("full device") && !QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");

        const testsupport::KeepCurrentFolder keepCurrentFolder;
        // Made before stepping down and given to the user: the temporary folder's parent need not be
        // one an ordinary user may write.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TESTSUPPORT_UNPRIVILEGED(asUser, needsPermissions, {dir.path()});
        QString path;
        QByteArray oldBytes;
        if (situation == QLatin1String("empty name")) {
            QVERIFY(QDir::setCurrent(dir.path())); // where a nameless temporary would land
        } else if (situation == QLatin1String("missing file")) {
            path = dir.filePath(QStringLiteral("нет такого.txt"));
        } else if (situation == QLatin1String("missing folder")) {
            path = dir.filePath(QStringLiteral("нет папки/report.txt"));
        } else if (situation == QLatin1String("folder in the way")) {
            path = dir.filePath(QStringLiteral("NarGeomPoverka.txt"));
            QVERIFY(QDir().mkdir(path));
        } else if (situation == QLatin1String("file used as folder")) {
            QVERIFY(writeBytes(dir.filePath(QStringLiteral("файл.txt")), "x"));
            path = dir.filePath(QStringLiteral("файл.txt/report.txt"));
        } else if (situation == QLatin1String("name too long")) {
            path = dir.filePath(QString(200, QChar(u'я')) + QStringLiteral(".txt")); // 404 bytes, NAME_MAX is 255
        } else if (situation == QLatin1String("symbolic link loop")) {
            path = dir.filePath(QStringLiteral("a.txt"));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("b.txt")), path));
            QVERIFY(QFile::link(path, dir.filePath(QStringLiteral("b.txt"))));
        } else if (situation == QLatin1String("NUL inside the name")) {
            QVERIFY(writeBytes(dir.filePath(QStringLiteral("a")), "the file a cut name would reach"));
            path = dir.filePath(QStringLiteral("a")) + QChar(u'\0') + QStringLiteral("b.txt");
        } else if (situation == QLatin1String("pipe in the way")) {
            path = dir.filePath(QStringLiteral("канал"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (situation == QLatin1String("full device")) {
            path = QStringLiteral("/dev/full");
        } else if (situation == QLatin1String("read-only file") || situation == QLatin1String("unreadable file")) {
            path = dir.filePath(QStringLiteral("только чтение.txt"));
            oldBytes = "keep\r\n";
            QVERIFY(writeBytes(path, oldBytes));
            QVERIFY(QFile::setPermissions(path, situation == QLatin1String("read-only file")
                                                    ? QFileDevice::ReadOwner
                                                    : QFileDevice::Permissions()));
        } else if (situation == QLatin1String("unwritable folder")) {
            const QString locked = dir.filePath(QStringLiteral("закрыто"));
            QVERIFY(QDir().mkdir(locked));
            QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            path = locked + QStringLiteral("/report.txt");
        } else {
            QFAIL("unknown situation");
        }
        const QStringList before = entriesOf(dir.path());

        const DeviceAllowed device(situation == QLatin1String("full device") ? path : QString());
        const QString error = errorOf([&] {
            if (action == QLatin1String("read"))
                platform::readLines(path, kBound);
            else if (action == QLatin1String("write"))
                platform::writeLines(path, {QString(70000, QLatin1Char('x'))});
            else
                platform::replaceFile(path, "new");
        });
        QCOMPARE(error, message(what, path, reason));
        QCOMPARE(entriesOf(dir.path()), before);
        if (situation == QLatin1String("unwritable folder"))
            QVERIFY(entriesOf(dir.filePath(QStringLiteral("закрыто"))).isEmpty());
        if (!oldBytes.isEmpty()) {
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
            QCOMPARE(bytesOf(path), oldBytes);
        }
    }

    void replaceFileWritesTheContent_data()
    {
        QTest::addColumn<QByteArray>("oldBytes"); // empty: no old file
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("new file") << QByteArray() << QByteArray("{\\rtf1 new}");
        QTest::newRow("over a longer file") << pattern(100000, 'o') << QByteArray("short");
        QTest::newRow("over a shorter file") << QByteArray("old") << pattern(20000, 'n');
        QTest::newRow("empty content") << QByteArray("old") << QByteArray();
        QTest::newRow("several megabytes") << QByteArray("old") << pattern(3 * 1024 * 1024 + 7, 'n');
    }
    void replaceFileWritesTheContent()
    {
        QFETCH(QByteArray, oldBytes);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Торкан.rtf"));
        if (!oldBytes.isEmpty())
            QVERIFY(writeBytes(path, oldBytes));
        platform::replaceFile(path, content);
        QCOMPARE(bytesOf(path), content);
        QCOMPARE(entriesOf(dir.path()), QStringList{"Торкан.rtf"});
    }

    // The bits are copied from the old file, not made anew through the umask.
    void replaceFileKeepsPermissionBits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("private 0600") << 0600;
        QTest::newRow("group may read 0640") << 0640;
        QTest::newRow("executable 0755") << 0755;
        QTest::newRow("everyone may write 0666") << 0666;
        QTest::newRow("others only 0602") << 0602;
        QTest::newRow("set-group-id 02755") << 02755;
    }
    void replaceFileKeepsPermissionBits()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("марки сталей.txt"));
        QVERIFY(writeBytes(path, "old"));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        QCOMPARE(int(statOf(path).st_mode & 07777), mode); // the system keeps what the test asks for

        const mode_t oldMask = ::umask(077);
        const QString error = errorOf([&] { platform::replaceFile(path, "new"); });
        ::umask(oldMask);
        QCOMPARE(error, QString());
        QCOMPARE(bytesOf(path), QByteArray("new"));
        QCOMPARE(int(statOf(path).st_mode & 07777), mode);
    }

    void replaceFileCreatesANewFileThroughTheUmask()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new.txt"));
        const mode_t oldMask = ::umask(027);
        const QString error = errorOf([&] { platform::replaceFile(path, "new"); });
        ::umask(oldMask);
        QCOMPARE(error, QString());
        QCOMPARE(int(statOf(path).st_mode & 07777), 0640);
    }

    void replaceFileKeepsTheOwnerWhenRootReplaces()
    {
        if (geteuid() != 0)
            QSKIP("only root may give a file to another user");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("чужой.txt"));
        QVERIFY(writeBytes(path, "old"));
        QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        platform::replaceFile(path, "new");
        QCOMPARE(bytesOf(path), QByteArray("new"));
        QCOMPARE(statOf(path).st_uid, uid_t(65534));
        QCOMPARE(statOf(path).st_gid, gid_t(65534));
    }

    // A save through a link writes the file the link points to; the link stays a link.
    void replaceFileFollowsSymbolicLinks_data()
    {
        QTest::addColumn<QString>("linkTarget"); // as written into the link
        QTest::addColumn<QString>("realFile");   // relative to the folder
        QTest::addColumn<bool>("realFileExists");
        QTest::newRow("absolute link") << "@/data/steels.txt"
                                       << "data/steels.txt" << true;
        QTest::newRow("relative link") << "data/steels.txt"
                                       << "data/steels.txt" << true;
        QTest::newRow("link to a link") << "hop.txt"
                                        << "data/steels.txt" << true;
        QTest::newRow("dangling link") << "data/future.txt"
                                       << "data/future.txt" << false;
    }
    void replaceFileFollowsSymbolicLinks()
    {
        QFETCH(QString, linkTarget);
        QFETCH(QString, realFile);
        QFETCH(bool, realFileExists);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
        if (realFileExists)
            QVERIFY(writeBytes(dir.filePath(realFile), "old"));
        if (linkTarget == QLatin1String("hop.txt"))
            QCOMPARE(::symlink("data/steels.txt", QFile::encodeName(dir.filePath(QStringLiteral("hop.txt")))), 0);
        if (linkTarget.startsWith(QLatin1Char('@')))
            linkTarget = dir.path() + linkTarget.mid(1);
        const QString link = dir.filePath(QStringLiteral("steels.txt"));
        QCOMPARE(::symlink(QFile::encodeName(linkTarget).constData(), QFile::encodeName(link).constData()), 0);

        platform::replaceFile(link, "new");
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFile::symLinkTarget(link), QDir::isAbsolutePath(linkTarget) ? linkTarget : dir.filePath(linkTarget));
        QCOMPARE(bytesOf(dir.filePath(realFile)), QByteArray("new"));
        QCOMPARE(entriesOf(dir.filePath(QStringLiteral("data"))), QStringList{QFileInfo(realFile).fileName()});
    }

    // In a folder that others may write, anyone may plant a link under the name a user is about to
    // write, pointing into the user's private folder: it is followed only when it is the user's own or
    // the folder owner's, as the kernel's protected_symlinks does in sticky folders only. The user is
    // a real ordinary user (the suite steps down to it); the other user is the system's uid 1.
    void linksInFoldersOthersMayWrite_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("folderOwner"); // "root" or "user"
        QTest::addColumn<QString>("linkOwner");   // "user", "folder owner" or "other"
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("followed");
        for (const char *action : {"replace", "writeLines", "lock"}) {
            QTest::addRow("team folder 2775, another user's link, %s", action) << 02775 << "root"
                                                                               << "other" << action << false;
            QTest::addRow("folder everyone may write 0777, another user's link, %s", action)
                << 0777 << "root"
                << "other" << action << false;
            QTest::addRow("sticky folder 1777, another user's link, %s", action) << 01777 << "root"
                                                                                 << "other" << action << false;
            QTest::addRow("group may write 0770, another user's link, %s", action) << 0770 << "root"
                                                                                   << "other" << action << false;
            QTest::addRow("team folder 2775, the user's own link, %s", action) << 02775 << "root"
                                                                               << "user" << action << true;
            QTest::addRow("team folder 2775, the folder owner's link, %s", action) << 02775 << "root"
                                                                                   << "folder owner" << action << true;
            QTest::addRow("the user's own folder 0755, another user's link, %s", action) << 0755 << "user"
                                                                                         << "other" << action << true;
        }
    }
    void linksInFoldersOthersMayWrite()
    {
        QFETCH(int, folderMode);
        QFETCH(QString, folderOwner);
        QFETCH(QString, linkOwner);
        QFETCH(QString, action);
        QFETCH(bool, followed);
        if (::geteuid() != 0)
            QSKIP("only root can plant another user's link");
        const struct passwd *other = ::getpwuid(1);
        QVERIFY2(other, "no user with uid 1");
        const QString otherName = QString::fromLocal8Bit(other->pw_name);
        const uid_t user = testsupport::Unprivileged::uid;
        const gid_t group = testsupport::Unprivileged::gid;

        QTemporaryDir dir; // made by root; the folders inside are the users'
        QVERIFY(dir.isValid());
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString home = dir.filePath(QStringLiteral("private"));
        const QString team = dir.filePath(QStringLiteral("team"));
        const QString notes = home + QStringLiteral("/notes.sh");
        const QString link = team + QStringLiteral("/cbSteelNameShestObch.txt");
        QVERIFY(QDir().mkdir(home) && QDir().mkdir(team));
        QVERIFY(writeBytes(notes, "echo mine\n"));
        const auto own = [](const QString &path, uid_t uid, gid_t gid, int mode) {
            const QByteArray name = QFile::encodeName(path);
            return ::lchown(name.constData(), uid, gid) == 0 &&
                   (mode < 0 || ::chmod(name.constData(), mode_t(mode)) == 0);
        };
        QVERIFY(own(home, user, group, 0700) && own(notes, user, group, 0600));
        const uid_t teamOwner = folderOwner == QLatin1String("user") ? user : 0;
        QVERIFY(own(team, teamOwner, group, folderMode));
        QCOMPARE(int(statOf(team).st_mode & 07777), folderMode);
        QVERIFY(QFile::link(notes, link));
        const uid_t planter = linkOwner == QLatin1String("user")    ? user
                              : linkOwner == QLatin1String("other") ? 1
                                                                    : teamOwner;
        QVERIFY(own(link, planter, planter == 1 ? other->pw_gid : group, -1));

        QString error;
        {
            TESTSUPPORT_UNPRIVILEGED(asUser);
            error = errorOf([&] {
                if (action == QLatin1String("replace"))
                    platform::replaceFile(link, "40\xD5\r\n");
                else if (action == QLatin1String("writeLines"))
                    platform::writeLines(link, {QStringLiteral("40Х")});
                else
                    platform::UpdateLock lock(link);
            });
        }
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(entriesOf(team), QStringList{"cbSteelNameShestObch.txt"});
        if (followed) {
            QCOMPARE(error, QString());
            if (action == QLatin1String("lock")) {
                QCOMPARE(bytesOf(notes), QByteArray("echo mine\n"));
                QCOMPARE(entriesOf(home), (QStringList{".notes.sh.lock", "notes.sh"}));
            } else {
                QCOMPARE(bytesOf(notes), QByteArray("40\xD5\r\n"));
                QCOMPARE(entriesOf(home), QStringList{"notes.sh"});
            }
            return;
        }
        QCOMPARE(error,
                 message(openWrite, link,
                         QStringLiteral("символическая ссылка «%1» принадлежит пользователю «%2» (uid 1), а в её "
                                        "папку могут писать и другие: по чужой ссылке файл не записывается")
                             .arg(link, otherName)));
        QCOMPARE(bytesOf(notes), QByteArray("echo mine\n"));
        QCOMPARE(entriesOf(home), QStringList{"notes.sh"});
    }

    // Files that are not files, and files far beyond the bound: refused at once with the reason,
    // before a byte is read, and left as they were. Each read runs in a child with an alarm, so that
    // a read that would wait for ever ends the child instead of the suite.
    void oddFilesAreRefusedWithoutWaiting_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        const QString pipe = QStringLiteral("не является обычным файлом (именованный канал)");
        const QString device = QStringLiteral("не является обычным файлом (устройство)");
        for (const char *action : {"readLines", "readAll"}) {
            const auto row = [&](const char *kind) -> QTestData & {
                return QTest::newRow(
                           qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(action), QLatin1String(kind))))
                       << QString::fromLatin1(kind) << QString::fromLatin1(action) << openRead;
            };
            row("pipe without a writer") << pipe;
            row("pipe with a writer") << pipe;
            row("link to a pipe") << pipe;
            row("link to /dev/zero") << device;
            row("folder") << QStringLiteral("это папка, а не файл");
            row("dangling link") << QStringLiteral("нет такого файла или папки");
            row("sparse 8 GiB") << QStringLiteral("слишком большой файл (8589934592 байт, предел 1048576 байт)");
            row("one byte over the bound")
                << QStringLiteral("слишком большой файл (1048577 байт, предел 1048576 байт)");
        }
        const QString socket = QStringLiteral("не является обычным файлом (сокет)");
        QTest::newRow("readLines: socket") << "socket"
                                           << "readLines" << openRead << socket;
        QTest::newRow("readAll: socket") << "socket"
                                         << "readAll" << openRead << socket;
        QTest::newRow("writeLines: pipe without a reader") << "pipe without a writer"
                                                           << "writeLines" << openWrite << pipe;
        QTest::newRow("writeLines: pipe with a reader") << "pipe with a reader"
                                                        << "writeLines" << openWrite << pipe;
        QTest::newRow("writeLines: socket") << "socket"
                                            << "writeLines" << openWrite << socket;
        // Refused before a byte is written: a write to /dev/full would say the disk is full instead.
        QTest::newRow("writeLines: link to /dev/zero") << "link to /dev/zero"
                                                       << "writeLines" << openWrite << device;
        QTest::newRow("writeLines: link to /dev/full") << "link to /dev/full"
                                                       << "writeLines" << openWrite << device;
        QTest::newRow("replace: socket") << "socket"
                                         << "replace" << openWrite << socket;
    }
    void oddFilesAreRefusedWithoutWaiting()
    {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(QString, what);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("cbSteelNameShestObch.txt"));
        const QByteArray name = QFile::encodeName(path);
        const QString pipePath = dir.filePath(QStringLiteral("канал"));
        const auto makePipe = [&](const QString &at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; };
        int otherEnd = -1;
        if (kind.startsWith(QLatin1String("pipe"))) {
            QVERIFY(makePipe(path));
            if (kind == QLatin1String("pipe with a writer"))
                otherEnd = ::open(name.constData(), O_RDWR | O_CLOEXEC); // a writer that never writes
            else if (kind == QLatin1String("pipe with a reader"))
                otherEnd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (kind != QLatin1String("pipe without a writer"))
                QVERIFY(otherEnd >= 0);
        } else if (kind == QLatin1String("link to a pipe")) {
            QVERIFY(makePipe(pipePath));
            QVERIFY(QFile::link(pipePath, path));
        } else if (kind == QLatin1String("link to /dev/zero") || kind == QLatin1String("link to /dev/full")) {
            QVERIFY(QFile::link(kind.mid(8), path));
        } else if (kind == QLatin1String("socket")) {
            otherEnd = bindSocket(path);
            QVERIFY(otherEnd >= 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("нет такого.txt")), path));
        } else if (kind == QLatin1String("sparse 8 GiB") || kind == QLatin1String("one byte over the bound")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(kind.startsWith(QLatin1String("sparse")) ? qint64(8) << 30 : kBound + 1));
        } else {
            QFAIL("unknown kind");
        }
        const struct stat before = statOf(path);
        const QStringList entriesBefore = entriesOf(dir.path());

        const testsupport::ChildResult child = testsupport::runInChild([&](int out) {
            ::alarm(20);
            const QString error = errorOf([&] {
                if (action == QLatin1String("readLines"))
                    platform::readLines(path, kBound);
                else if (action == QLatin1String("readAll"))
                    platform::readAll(path, kBound);
                else if (action == QLatin1String("replace"))
                    platform::replaceFile(path, "Модуль");
                else
                    platform::writeLines(path, {QStringLiteral("Модуль")});
            });
            testsupport::sendAll(out, error.toUtf8());
        });
        if (otherEnd >= 0)
            ::close(otherEnd);
        QVERIFY2(WIFEXITED(child.status), "the child waited on the file until its alarm, or crashed");
        QCOMPARE(QString::fromUtf8(child.output), message(what, path, reason));
        const struct stat after = statOf(path);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(entriesOf(dir.path()), entriesBefore);
    }

    // Up to the bound a file is read whole; the bound itself is allowed.
    void aFileOfExactlyTheBoundIsRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.txt"));
        const QByteArray bytes = pattern(kBound, 'a');
        QVERIFY(writeBytes(path, bytes));
        QCOMPARE(platform::readAll(path, kBound), bytes);
    }

    // A report goes to a file only; the tests' seam lets exactly one device through, and only while
    // it is set.
    void writeLinesWritesToADeviceOnlyThroughTheSeam_data()
    {
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<bool>("written");
        QTest::newRow("no seam") << QString() << false;
        QTest::newRow("seam on another device") << "/dev/zero" << false;
        QTest::newRow("seam on this device") << "/dev/null" << true;
    }
    void writeLinesWritesToADeviceOnlyThroughTheSeam()
    {
        QFETCH(QString, allowed);
        QFETCH(bool, written);
        const QString path = QStringLiteral("/dev/null");
        QString error;
        {
            const DeviceAllowed device(allowed);
            error = errorOf([&] { platform::writeLines(path, {QStringLiteral("a")}); });
        }
        QCOMPARE(error, written ? QString()
                                : message(openWrite, path, QStringLiteral("не является обычным файлом (устройство)")));
        QCOMPARE(errorOf([&] { platform::writeLines(path, {QStringLiteral("a")}); }),
                 message(openWrite, path, QStringLiteral("не является обычным файлом (устройство)")));
    }

    // A file that says it is empty (as every file of /proc does) is held to the bound while it is
    // read: its whole content at the bound, refused one byte past it.
    void aFileThatReportsNoSizeIsBoundWhileRead_data()
    {
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<QString>("error");
        const QByteArray content = "torkan-grows\n"; // /proc/self/comm: the name set below and a line end
        QTest::newRow("at the bound") << qint64(content.size()) << QString();
        QTest::newRow("one byte past the bound")
            << qint64(content.size() - 1)
            << message(openRead, QStringLiteral("/proc/self/comm"),
                       QStringLiteral("слишком большой файл (13 байт, предел 12 байт)"));
    }
    void aFileThatReportsNoSizeIsBoundWhileRead()
    {
        QFETCH(qint64, bound);
        QFETCH(QString, error);
        const QString path = QStringLiteral("/proc/self/comm");
        if (!QFile::exists(path))
            QSKIP("no /proc here");
        QVERIFY(QFileInfo(path).size() == 0);
        char oldName[17] = {};
        QCOMPARE(::prctl(PR_GET_NAME, oldName), 0);
        QCOMPARE(::prctl(PR_SET_NAME, "torkan-grows"), 0);
        QByteArray read;
        const QString got = errorOf([&] { read = platform::readAll(path, bound); });
        ::prctl(PR_SET_NAME, oldName);
        QCOMPARE(got, error);
        QCOMPARE(read, error.isNull() ? QByteArray("torkan-grows\n") : QByteArray());
    }

    // A failed fsync means the data may never reach the disk: the replace fails, the old file stays
    // whole and no temporary is left. The fault is made for the one path only.
    void replaceFileWhoseSyncFailsKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("otherPath");
        QTest::addColumn<QString>("reason");
        QTest::newRow("I/O error") << EIO << false << "ошибка ввода-вывода";
        QTest::newRow("no space") << ENOSPC << false << "на диске нет места";
        QTest::newRow("quota") << EDQUOT << false << "превышена дисковая квота";
        QTest::newRow("fault on another file only") << EIO << true << "";
    }
    void replaceFileWhoseSyncFailsKeepsTheOldFile()
    {
        QFETCH(int, error);
        QFETCH(bool, otherPath);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cbSteelNameShestStand.txt"));
        QVERIFY(writeBytes(path, "old\r\n"));
        QString got;
        {
            const SyncFault fault(otherPath ? dir.filePath(QStringLiteral("other.txt")) : path, error);
            got = errorOf([&] { platform::replaceFile(path, "new\r\n"); });
        }
        QCOMPARE(got, reason.isEmpty() ? QString() : message(writeError, path, reason));
        QCOMPARE(bytesOf(path), QByteArray(otherPath ? "new\r\n" : "old\r\n"));
        QCOMPARE(entriesOf(dir.path()), QStringList{"cbSteelNameShestStand.txt"});
    }

    // What a killed writer left is removed by the next replace in that folder; nothing that may
    // still be written, or that is not ours, is touched.
    void replaceRemovesStaleTemporariesOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("ours, old, unlocked") << ".steels.txt.torkan-0a1b2c3d.tmp"
                                             << "old" << true;
        QTest::newRow("ours, every hex digit") << ".steels.txt.torkan-9876fedc.tmp"
                                               << "old" << true;
        QTest::newRow("ours, of another file in the folder") << ".NarGeomPoverka.txt.torkan-ffffffff.tmp"
                                                             << "old" << false;
        QTest::newRow("another program's, same pattern without our mark") << ".steels.txt.0a1b2c3d.tmp"
                                                                          << "old" << false;
        QTest::newRow("another program's document") << ".thesis.docx.1a2b3c4d.tmp"
                                                    << "old" << false;
        QTest::newRow("ours, written a minute ago") << ".steels.txt.torkan-0a1b2c3d.tmp"
                                                    << "fresh" << false;
        QTest::newRow("ours, old, its writer still holds it") << ".steels.txt.torkan-0a1b2c3d.tmp"
                                                              << "locked" << false;
        QTest::newRow("ours, a symbolic link") << ".steels.txt.torkan-0a1b2c3d.tmp"
                                               << "link" << false;
        QTest::newRow("ours, a folder") << ".steels.txt.torkan-0a1b2c3d.tmp"
                                        << "folder" << false;
        QTest::newRow("upper-case digits") << ".steels.txt.torkan-0A1B2C3D.tmp"
                                           << "old" << false;
        QTest::newRow("seven digits") << ".steels.txt.torkan-0a1b2c3.tmp"
                                      << "old" << false;
        QTest::newRow("nine digits") << ".steels.txt.torkan-0a1b2c3d4.tmp"
                                     << "old" << false;
        QTest::newRow("not hidden") << "steels.txt.torkan-0a1b2c3d.tmp"
                                    << "old" << false;
        QTest::newRow("the name with something before it") << ".old.steels.txt.torkan-0a1b2c3d.tmp"
                                                           << "old" << false;
        QTest::newRow("no digits") << ".steels.txt.torkan-.tmp"
                                   << "old" << false;
    }
    void replaceRemovesStaleTemporariesOnly()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("steels.txt"));
        const QString left = dir.filePath(name);
        QVERIFY(writeBytes(path, "45\r\n"));
        int held = -1;
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(path, left));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(left));
        } else {
            QVERIFY(writeBytes(left, "half a lis"));
            if (kind == QLatin1String("locked")) {
                held = ::open(QFile::encodeName(left).constData(), O_RDONLY | O_CLOEXEC);
                QVERIFY(held >= 0);
                QCOMPARE(::flock(held, LOCK_EX), 0);
            }
        }
        const qint64 age = kind == QLatin1String("fresh") ? 60 : platform::kStaleTemporarySeconds + 60;
        const struct timespec times[2] = {{::time(nullptr) - age, 0}, {::time(nullptr) - age, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(left).constData(), times, AT_SYMLINK_NOFOLLOW), 0);

        platform::replaceFile(path, "40Х\r\n");
        if (held >= 0)
            ::close(held);
        QCOMPARE(bytesOf(path), QByteArray("40Х\r\n"));
        QCOMPARE(entriesOf(dir.path()).contains(name), !removed);
        QCOMPARE(entriesOf(dir.path()).size(), removed ? 1 : 2);
    }

    // The test seam that makes one file unreadable: the same text a refused open gives, for that
    // file only, and only while it is set.
    void failOpeningForReadingRefusesThatFileOnly()
    {
        QTemporaryDir dir;
        const QString refused = dir.filePath(QStringLiteral("марки.txt"));
        const QString other = dir.filePath(QStringLiteral("другой.txt"));
        QVERIFY(writeBytes(refused, "a\r\n"));
        QVERIFY(writeBytes(other, "b\r\n"));
        const QString expected = message(openRead, refused, QStringLiteral("нет прав доступа"));
        {
            ReadFault fault(refused);
            QCOMPARE(errorOf([&] { platform::readLines(refused, kBound); }), expected);
            QCOMPARE(errorOf([&] { platform::readAll(refused, kBound); }), expected);
            QCOMPARE(platform::readLines(other, kBound), QStringList{"b"});
            // exactly that path: another spelling of the same file is not refused
            QCOMPARE(platform::readLines(dir.path() + QStringLiteral("/./марки.txt"), kBound), QStringList{"a"});
        }
        QCOMPARE(platform::readLines(refused, kBound), QStringList{"a"});
    }

    void failOpeningForReadingSaysWhatARealRefusalSays()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TESTSUPPORT_UNPRIVILEGED(asUser, true, {dir.path()});
        const QString path = dir.filePath(QStringLiteral("марки.txt"));
        QVERIFY(writeBytes(path, "a\r\n"));
        QString injected;
        {
            ReadFault fault(path);
            injected = errorOf([&] { platform::readLines(path, kBound); });
        }
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        const QString real = errorOf([&] { platform::readLines(path, kBound); });
        QCOMPARE(injected, message(openRead, path, QStringLiteral("нет прав доступа")));
        QCOMPARE(real, injected);
    }
};

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
