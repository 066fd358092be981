// The steel grade list files without any window: the format as it is read and written, the three
// operations on real files in a temporary folder, where the files are looked up, and the failures,
// each of which must leave the user's file byte for byte as it was.
#include "Child.h"
#include "Cp1251Chart.h"
#include "FileSizeLimit.h"
#include "Files.h"
#include "Unprivileged.h"
#include "platform/Error.h"
#include "platform/TextFile.h"
#include "platform/testing/FileFaults.h"
#include "platform/testing/ProgramDirOverride.h"
#include "strength/SteelGradeList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using testsupport::bytesOf;
using testsupport::entriesOf;
using testsupport::errorOf;
using testsupport::writeBytes;

namespace {

// The folder's entries in name order, hidden ones included.
QStringList sortedEntries(const QString &dir)
{
    QStringList entries = entriesOf(dir);
    entries.sort();
    return entries;
}

// What stands beside the program after an add or a delete: the list and its update lock's file,
// which stays once made; nothing else (no temporary).
const QStringList kListAndLock{".cbSteelNameShestStand.txt.lock", "cbSteelNameShestStand.txt"};

// The bytes of a list file typed in UTF-8 here.
QByteArray cp(const char *utf8)
{
    return testsupport::toCp1251(utf8); // the chart's bytes, not the program's table
}

// The largest list that is read, as the README states it.
constexpr qint64 kBound = 256 * 1024;

// A list of exactly the bound: 65,536 lines "45".
QByteArray listAtTheBound()
{
    QByteArray bytes;
    for (int i = 0; i < kBound / 4; ++i)
        bytes += "45\r\n";
    return bytes;
}

// What the refusal of a change says when the list's lock cannot be had.
QString lockRefusal(const QString &list, const QString &reason)
{
    const QFileInfo info(list);
    return QStringLiteral("Список «%1» не изменён: не удалось заблокировать его файлом «%2»: %3")
        .arg(list, info.path() + "/." + info.fileName() + ".lock", reason);
}

} // namespace

class TestSteelLists : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;

    void setFile(const QVariant &initial)
    {
        if (!initial.isNull())
            QVERIFY(writeBytes(m_file, initial.toByteArray()));
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_file = m_dir->filePath(QStringLiteral("cbSteelNameShestStand.txt"));
    }
    void cleanup()
    {
        QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_dir.reset();
    }

    // Filling: what the box gets, in its order; the file itself is never changed by reading it.
    void loadList_data()
    {
        QTest::addColumn<QVariant>("initial"); // null: no file
        QTest::addColumn<bool>("created");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("missing file is created empty") << QVariant() << true << QStringList();
        QTest::newRow("empty file") << QVariant(QByteArray()) << false << QStringList();
        QTest::newRow("lines in file order come sorted")
            << QVariant(cp("45\r\n20Х\r\n40Х\r\n")) << false << QStringList{"20Х", "40Х", "45"};
        QTest::newRow("LF-only file") << QVariant(cp("40Х\n12ХН3А\n")) << false << QStringList{"12ХН3А", "40Х"};
        QTest::newRow("last line without its end") << QVariant(cp("Ст3\r\n40Х")) << false << QStringList{"40Х", "Ст3"};
        QTest::newRow("empty line is an entry, shown first")
            << QVariant(cp("40Х\r\n\r\n20Х\r\n")) << false << QStringList{"", "20Х", "40Х"};
        QTest::newRow("equal lines stay two entries")
            << QVariant(cp("40Х\r\n40Х\r\n")) << false << QStringList{"40Х", "40Х"};
        QTest::newRow("nothing trimmed on reading")
            << QVariant(cp(" 45 \r\n\t40Х\r\n")) << false << QStringList{"\t40Х", " 45 "};
        QTest::newRow("case told apart only where the letters are equal")
            << QVariant(cp("ст3\r\nСт5\r\nСт3\r\nст5\r\n")) << false << QStringList{"Ст3", "ст3", "Ст5", "ст5"};
        QTest::newRow("Latin before Cyrillic, digits first")
            << QVariant(cp("Х12\r\nX12\r\n12Х\r\n")) << false << QStringList{"12Х", "X12", "Х12"};
        QTest::newRow("a lone CR stays inside its line") << QVariant(cp("a\rb\r\n")) << false << QStringList{"a\rb"};
        // the first and the last letter of the alphabet lose their case like every other
        QTest::newRow("А and Я sort without their case")
            << QVariant(cp("я2\r\nЯ1\r\nа2\r\nА1\r\nБ\r\n")) << false << QStringList{"А1", "а2", "Б", "Я1", "я2"};
        QTest::newRow("a list at the bound")
            << QVariant(listAtTheBound()) << false << QStringList(int(kBound / 4), QStringLiteral("45"));
        QTest::newRow("every byte of the code page")
            << QVariant(QByteArray("\x98\xff\xc0\r\n")) << false << QStringList{QString(QChar(0x98)) + "яА"};
    }
    void loadList()
    {
        QFETCH(QVariant, initial);
        QFETCH(bool, created);
        QFETCH(QStringList, names);
        setFile(initial);
        const std::optional<QStringList> loaded = strength::loadList(m_file);
        QCOMPARE(!loaded, created);
        if (loaded)
            QCOMPARE(*loaded, names);
        QVERIFY(QFile::exists(m_file));
        QCOMPARE(bytesOf(m_file), initial.isNull() ? QByteArray() : initial.toByteArray());
    }

    void trimmedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks at both ends") << "  20Х  "
                                             << "20Х";
        QTest::newRow("blanks inside kept") << " 40 Х "
                                            << "40 Х";
        QTest::newRow("control characters") << QString("\t\x01\x1f") + "12ХН3А\r\n"
                                            << "12ХН3А";
        QTest::newRow("code 32 and below only")
            << QString(QChar(0xA0)) + "45" + QChar(0x7F) << QString(QChar(0xA0)) + "45" + QChar(0x7F);
        QTest::newRow("blanks only") << " \t "
                                     << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void trimmedName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QCOMPARE(strength::trimmedName(typed), name);
    }

    void appendToList_data()
    {
        QTest::addColumn<QVariant>("initial"); // null: no file
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("reload");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("missing file is only created") << QVariant() << "40Х" << false << QByteArray();
        QTest::newRow("first name of an empty file") << QVariant(QByteArray()) << "40Х" << true << cp("40Х\r\n");
        QTest::newRow("surrounding blanks left out")
            << QVariant(cp("45\r\n")) << "  20Х \t" << true << cp("45\r\n20Х\r\n");
        QTest::newRow("blanks only add nothing") << QVariant(cp("45\r\n")) << "   " << true << cp("45\r\n");
        QTest::newRow("added twice stands twice") << QVariant(cp("40Х\r\n")) << "40Х" << true << cp("40Х\r\n40Х\r\n");
        QTest::newRow("new name last, file never sorted")
            << QVariant(cp("Ст5\r\n20Х\r\n")) << "12ХН3А" << true << cp("Ст5\r\n20Х\r\n12ХН3А\r\n");
        QTest::newRow("LF-only file written back with CR LF")
            << QVariant(cp("45\n20Х")) << "40Х" << true << cp("45\r\n20Х\r\n40Х\r\n");
        QTest::newRow("empty and blank lines kept")
            << QVariant(cp("\r\n 45 \r\n")) << "40Х" << true << cp("\r\n 45 \r\n40Х\r\n");
        QTest::newRow("no-break space is part of the name")
            << QVariant(QByteArray()) << QString(QChar(0xA0)) + "45" << true
            << QByteArray("\xa0"
                          "45\r\n");
        QTest::newRow("a list at the bound")
            << QVariant(listAtTheBound()) << "40Х" << true << listAtTheBound() + cp("40Х\r\n");
        QTest::newRow("euro sign and byte 0x98 fit the code page")
            << QVariant(QByteArray("\x98\r\n")) << "Сталь€" << true << QByteArray("\x98\r\n") + cp("Сталь€\r\n");
    }
    void appendToList()
    {
        QFETCH(QVariant, initial);
        QFETCH(QString, typed);
        QFETCH(bool, reload);
        QFETCH(QByteArray, after);
        setFile(initial);
        QCOMPARE(strength::appendToList(m_file, typed).has_value(), reload);
        QCOMPARE(bytesOf(m_file), after);
        // no temporary left; a file only created was not changed under the lock
        QCOMPARE(sortedEntries(m_dir->path()), reload ? kListAndLock : QStringList{"cbSteelNameShestStand.txt"});
    }

    // "Pressing the plus button once with the file missing only creates the file; pressing it again
    // adds the name."
    void secondAddAfterCreatingAdds()
    {
        QVERIFY(!strength::appendToList(m_file, "40Х").has_value());
        QVERIFY(strength::appendToList(m_file, "40Х").has_value());
        QCOMPARE(bytesOf(m_file), cp("40Х\r\n"));
    }

    void removeFromList_data()
    {
        QTest::addColumn<QByteArray>("initial");
        QTest::addColumn<QVariant>("selected"); // null: nothing selected
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("45, 20Х, 40Х without 40Х")
            << cp("45\r\n20Х\r\n40Х\r\n") << QVariant("40Х") << cp("45\r\n20Х\r\n");
        QTest::newRow("first of two equal lines only")
            << cp("40Х\r\n45\r\n40Х\r\n") << QVariant("40Х") << cp("45\r\n40Х\r\n");
        QTest::newRow("nothing selected writes every line back") << cp("45\n20Х") << QVariant() << cp("45\r\n20Х\r\n");
        QTest::newRow("a name the file does not hold") << cp("45\r\n") << QVariant("40Х") << cp("45\r\n");
        QTest::newRow("the empty entry") << cp("45\r\n\r\n20Х\r\n") << QVariant("") << cp("45\r\n20Х\r\n");
        QTest::newRow("blanks make another name") << cp(" 45\r\n45\r\n") << QVariant("45") << cp(" 45\r\n");
        QTest::newRow("last line without its end") << cp("45\r\n40Х") << QVariant("40Х") << cp("45\r\n");
        QTest::newRow("the only line") << cp("40Х\r\n") << QVariant("40Х") << QByteArray();
        QTest::newRow("a list at the bound")
            << "40\r\n" + listAtTheBound().mid(4) << QVariant("40") << listAtTheBound().mid(4);
    }
    void removeFromList()
    {
        QFETCH(QByteArray, initial);
        QFETCH(QVariant, selected);
        QFETCH(QByteArray, after);
        setFile(initial);
        strength::removeFromList(m_file,
                                 selected.isNull() ? std::nullopt : std::optional<QString>(selected.toString()));
        QCOMPARE(bytesOf(m_file), after);
        QCOMPARE(sortedEntries(m_dir->path()), kListAndLock);
    }

    void removeFromMissingFileIsAnError()
    {
        const QString error = errorOf([this] { strength::removeFromList(m_file, QStringLiteral("40Х")); });
        QVERIFY2(error.startsWith("Не удалось открыть файл для чтения «" + m_file + "»"), qPrintable(error));
        QVERIFY2(error.contains("нет такого файла"), qPrintable(error));
        QVERIFY(!QFile::exists(m_file));
    }

    // The program directory's lists stay there; the working directory's follow the directory.
    void listFilePath()
    {
        QTemporaryDir programDir;
        QTemporaryDir elsewhere;
        platform::testing::setProgramDir(programDir.path());
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
        QCOMPARE(strength::listFilePath(strength::ListFolder::ProgramDir, "a.txt"), programDir.filePath("a.txt"));
        const QString first = strength::listFilePath(strength::ListFolder::WorkingDir, "a.txt");
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        const QString second = strength::listFilePath(strength::ListFolder::WorkingDir, "a.txt");
        QCOMPARE(strength::listFilePath(strength::ListFolder::ProgramDir, "a.txt"), programDir.filePath("a.txt"));
        QDir::setCurrent(before);
        platform::testing::setProgramDir(QString());
        const auto folderOf = [](const QString &path) {
            return QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
        };
        QCOMPARE(folderOf(first), QFileInfo(m_dir->path()).canonicalFilePath());
        QCOMPARE(folderOf(second), QFileInfo(elsewhere.path()).canonicalFilePath());
        QCOMPARE(QFileInfo(second).fileName(), "a.txt");
    }

    // A typed name that code page 1251 cannot hold: refused with the character named, before any
    // file is touched, a missing one included.
    void unencodableNameIsRefused_data()
    {
        QTest::addColumn<QVariant>("initial");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // the name as the message gives it
        QTest::addColumn<QString>("named");
        QTest::newRow("macron, existing file") << QVariant(cp("45\r\n")) << " Stāl 45 "
                                               << "Stāl 45"
                                               << "«ā» (U+0101)";
        QTest::newRow("beyond the basic plane, named whole")
            << QVariant(cp("45\r\n")) << QString::fromUtf8("40Х \xF0\x9F\x98\x80")
            << QString::fromUtf8("40Х \xF0\x9F\x98\x80") << QString::fromUtf8("«\xF0\x9F\x98\x80» (U+1F600)");
        QTest::newRow("missing file not created") << QVariant() << "Ω"
                                                  << "Ω"
                                                  << "«Ω» (U+03A9)";
    }
    void unencodableNameIsRefused()
    {
        QFETCH(QVariant, initial);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, named);
        setFile(initial);
        const QString error = errorOf([&] { strength::appendToList(m_file, typed); });
        QVERIFY2(error.startsWith("Марка стали «" + shown + "» не добавлена в список «" + m_file + "»"),
                 qPrintable(error));
        QVERIFY2(error.contains("символ " + named + " нельзя записать в кодировке Windows-1251"), qPrintable(error));
        QCOMPARE(QFile::exists(m_file), !initial.isNull());
        QCOMPARE(bytesOf(m_file), initial.toByteArray());
        QCOMPARE(entriesOf(m_dir->path()).size(), initial.isNull() ? 0 : 1);
    }

    // A pasted line end or any other control character inside a name would make two entries of it
    // or an entry nobody can read: refused with the character named, the file untouched.
    void controlCharacterIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // the name as the message shows it
        QTest::addColumn<QString>("named");
        QTest::newRow("line feed") << "40Х\n45"
                                   << "40Х 45"
                                   << "U+000A (перевод строки)";
        QTest::newRow("carriage return") << "40Х\r45"
                                         << "40Х 45"
                                         << "U+000D (возврат каретки)";
        QTest::newRow("tab") << "40\tХ"
                             << "40 Х"
                             << "U+0009 (табуляция)";
        QTest::newRow("start of heading") << QString("40Х") + QChar(0x01) + "Н"
                                          << "40Х Н"
                                          << "U+0001";
        QTest::newRow("delete") << QString("45") + QChar(0x7F) << "45 "
                                << "U+007F";
        QTest::newRow("next line of the C1 set") << QString("45") + QChar(0x85) + "Х"
                                                 << "45 Х"
                                                 << "U+0085";
        QTest::newRow("first of the C1 set") << QString("45") + QChar(0x80) + "Х"
                                             << "45 Х"
                                             << "U+0080";
        QTest::newRow("last of the C1 set") << QString("45") + QChar(0x9F) + "Х"
                                            << "45 Х"
                                            << "U+009F";
    }
    void controlCharacterIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, named);
        const QByteArray old = cp("45\r\n");
        QVERIFY(writeBytes(m_file, old));
        QCOMPARE(errorOf([&] { strength::appendToList(m_file, typed); }),
                 "Марка стали «" + shown + "» не добавлена в список «" + m_file +
                     "»: в названии есть управляющий символ " + named);
        QCOMPARE(bytesOf(m_file), old);
        QCOMPARE(entriesOf(m_dir->path()), QStringList{"cbSteelNameShestStand.txt"});
    }

    // "+" on a link to nothing: it says why instead of doing nothing, and creates nothing anywhere.
    void danglingLinkIsExplained_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::newRow("fill") << false;
        QTest::newRow("add") << true;
    }
    void danglingLinkIsExplained()
    {
        QFETCH(bool, adding);
        const QString target = m_dir->filePath("gone/steels.txt");
        QVERIFY(QFile::link(target, m_file));
        for (int press = 0; press < 2; ++press) {
            const QString error = errorOf([&] {
                if (adding)
                    strength::appendToList(m_file, "40Х");
                else
                    strength::loadList(m_file);
            });
            QCOMPARE(error, "Не удалось создать файл «" + m_file +
                                "»: это символическая ссылка на несуществующий файл «" + target + "»");
        }
        QVERIFY(QFileInfo(m_file).isSymLink());
        QCOMPARE(entriesOf(m_dir->path()), QStringList{"cbSteelNameShestStand.txt"});
    }

    // Odd things in a list's place are refused by every operation without waiting and stay as they
    // were; a child with an alarm ends a wait that would never end.
    void oddListFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("reason");
        for (const char *op : {"fill", "add", "delete"}) {
            QTest::addRow("pipe, %s", op) << "pipe" << op << "не является обычным файлом (именованный канал)";
            QTest::addRow("link to /dev/zero, %s", op) << "zero" << op << "не является обычным файлом (устройство)";
            QTest::addRow("sparse 1 GiB, %s", op)
                << "sparse" << op << "слишком большой файл (1073741824 байт, предел 262144 байт)";
            QTest::addRow("one byte past the bound, %s", op)
                << "past" << op << "слишком большой файл (262145 байт, предел 262144 байт)";
            QTest::addRow("socket, %s", op) << "socket" << op << "не является обычным файлом (сокет)";
        }
    }
    void oddListFilesAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, operation);
        QFETCH(QString, reason);
        int socketFd = -1;
        const auto closeSocket = qScopeGuard([&socketFd] {
            if (socketFd >= 0)
                ::close(socketFd);
        });
        if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(m_file).constData(), 0600), 0);
        else if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", m_file));
        else if (kind == "past")
            QVERIFY(writeBytes(m_file, listAtTheBound() + "4"));
        else if (kind == "socket") {
            const QByteArray name = QFile::encodeName(m_file);
            struct sockaddr_un address = {};
            QVERIFY(size_t(name.size()) < sizeof address.sun_path);
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            socketFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QVERIFY(socketFd >= 0);
            QCOMPARE(::bind(socketFd, reinterpret_cast<const struct sockaddr *>(&address), sizeof address), 0);
        } else {
            QFile file(m_file);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(qint64(1) << 30));
        }
        const QFileInfo before(m_file);
        const testsupport::ChildResult child = testsupport::runInChild([&](int out) {
            ::alarm(20);
            const QString error = errorOf([&] {
                if (operation == "fill")
                    strength::loadList(m_file);
                else if (operation == "add")
                    strength::appendToList(m_file, "40Х");
                else
                    strength::removeFromList(m_file, QStringLiteral("40Х"));
            });
            testsupport::sendAll(out, error.toUtf8());
        });
        QVERIFY2(WIFEXITED(child.status), "the operation waited on the file, or crashed");
        QCOMPARE(QString::fromUtf8(child.output), "Не удалось открыть файл для чтения «" + m_file + "»: " + reason);
        const QFileInfo after(m_file);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.lastModified(), before.lastModified());
        QCOMPARE(entriesOf(m_dir->path()), QStringList{"cbSteelNameShestStand.txt"});
    }

    // Running copies adding names to one list at the same moment: every name of each is kept. Where
    // the lock cannot be had (a link planted in its place), every add is refused, none is lost
    // while said to be done, and the link's target is left alone.
    void copiesAddingAtOnceLoseNothing_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("plantedLock");
        QTest::newRow("three copies") << 3 << false; // two would lose names just as three do
        QTest::newRow("three copies, the lock a link to another file") << 3 << true;
    }
    void copiesAddingAtOnceLoseNothing()
    {
        QFETCH(int, copies);
        QFETCH(bool, plantedLock);
        QVERIFY(writeBytes(m_file, QByteArray()));
        const QString other = m_dir->filePath("other.txt");
        if (plantedLock) {
            QVERIFY(writeBytes(other, "someone's\r\n"));
            QVERIFY(QFile::link(other, m_dir->filePath(kListAndLock.at(0))));
        }
        constexpr int kEach = 300;
        int start[2];
        QCOMPARE(::pipe(start), 0);
        std::vector<pid_t> children(size_t(copies), -1);
        for (int copy = 0; copy < copies; ++copy) {
            children[size_t(copy)] = ::fork();
            QVERIFY(children[size_t(copy)] >= 0);
            if (children[size_t(copy)] == 0) {
                ::close(start[1]);
                char go;
                if (::read(start[0], &go, 1) != 0) // all start when the test closes its end
                    ::_exit(3);
                int added = 0;
                int refused = 0;
                for (int i = 0; i < kEach; ++i) {
                    const QString error = errorOf(
                        [&] { strength::appendToList(m_file, QStringLiteral("копия %1, марка %2").arg(copy).arg(i)); });
                    if (error.isNull())
                        ++added;
                    else if (error == lockRefusal(m_file, "это символическая ссылка, а не обычный файл"))
                        ++refused;
                }
                ::_exit(added == kEach ? 0 : refused == kEach ? 4 : 2);
            }
        }
        ::close(start[0]);
        ::close(start[1]);
        for (const pid_t copy : children) {
            int status = -1;
            while (::waitpid(copy, &status, 0) < 0 && errno == EINTR) {
            }
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), plantedLock ? 4 : 0);
        }
        if (plantedLock) {
            QCOMPARE(bytesOf(m_file), QByteArray());
            QCOMPARE(bytesOf(other), QByteArray("someone's\r\n"));
            QVERIFY(QFileInfo(m_dir->filePath(kListAndLock.at(0))).isSymLink());
            return;
        }
        const std::optional<QStringList> read = strength::readOrCreateList(m_file);
        QVERIFY(read);
        const QStringList lines = *read;
        QCOMPARE(lines.size(), copies * kEach);
        for (int copy = 0; copy < copies; ++copy) {
            // each copy's names in the order it added them
            QStringList own;
            for (const QString &line : lines)
                if (line.startsWith(QStringLiteral("копия %1,").arg(copy)))
                    own << line;
            QCOMPARE(own.size(), kEach);
            for (int i = 0; i < kEach; ++i)
                QCOMPARE(own.at(i), QStringLiteral("копия %1, марка %2").arg(copy).arg(i));
        }
        QCOMPARE(sortedEntries(m_dir->path()), kListAndLock); // no temporary
        QCOMPARE(QFileInfo(m_dir->filePath(kListAndLock.at(0))).size(), 0);
    }

    // Whatever stands in the lock file's place and keeps the lock from being taken refuses the add
    // or the delete, naming the lock file and why; the list and whatever was planted stay as they were.
    void lockThatCannotBeTakenRefusesTheChange_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("reason");
        for (const char *op : {"add", "delete"}) {
            QTest::addRow("link to another file, %s", op)
                << "link" << op << "это символическая ссылка, а не обычный файл";
            QTest::addRow("dangling link, %s", op)
                << "dangling link" << op << "это символическая ссылка, а не обычный файл";
            QTest::addRow("pipe, %s", op) << "pipe" << op << "не является обычным файлом (именованный канал)";
            QTest::addRow("folder, %s", op) << "folder" << op << "это папка, а не файл";
            QTest::addRow("another user's private file, %s", op) << "private" << op << "нет прав доступа";
        }
    }
    void lockThatCannotBeTakenRefusesTheChange()
    {
        QFETCH(QString, kind);
        QFETCH(QString, operation);
        QFETCH(QString, reason);
        const QString lock = m_dir->filePath(kListAndLock.at(0));
        const QString other = m_dir->filePath("other.txt");
        const QByteArray old = cp("45\r\n20Х\r\n");
        QVERIFY(writeBytes(m_file, old));
        QVERIFY(writeBytes(other, "someone's\r\n"));
        if (kind == "link")
            QVERIFY(QFile::link(other, lock));
        else if (kind == "dangling link")
            QVERIFY(QFile::link(m_dir->filePath("gone.lock"), lock));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(lock));
        if (kind == "private") {
            if (::geteuid() != 0)
                QSKIP("only root can make another user's file here");
            // the list and its folder are the user's, the lock file root's and closed to others
            QVERIFY(writeBytes(lock, QByteArray()));
            QCOMPARE(::chmod(QFile::encodeName(lock).constData(), 0600), 0);
            for (const QString &path : {m_dir->path(), m_file, other})
                QCOMPARE(::chown(QFile::encodeName(path).constData(), testsupport::Unprivileged::uid,
                                 testsupport::Unprivileged::gid),
                         0);
        }
        const QStringList before = sortedEntries(m_dir->path());
        QString error;
        {
            TESTSUPPORT_UNPRIVILEGED(asUser, kind == "private");
            const testsupport::ChildResult child = testsupport::runInChild([&](int out) {
                ::alarm(20);
                testsupport::sendAll(out, errorOf([&] {
                                              if (operation == "add")
                                                  strength::appendToList(m_file, "40Х");
                                              else
                                                  strength::removeFromList(m_file, QStringLiteral("45"));
                                          }).toUtf8());
            });
            QVERIFY2(WIFEXITED(child.status), "the change waited on the lock file, or crashed");
            error = QString::fromUtf8(child.output);
        }
        QCOMPARE(error, lockRefusal(m_file, reason));
        QCOMPARE(bytesOf(m_file), old);
        QCOMPARE(bytesOf(other), QByteArray("someone's\r\n"));
        QCOMPARE(sortedEntries(m_dir->path()), before);
    }

    // A team's shared folder (setgid, group-writable): a link under a list's name that another user
    // planted there is not followed by "+", however it points; the user's own link still works.
    void plantedLinkInATeamFolder_data()
    {
        QTest::addColumn<bool>("planted"); // by another user; else the user's own
        QTest::newRow("another user's link") << true;
        QTest::newRow("the user's own link") << false;
    }
    void plantedLinkInATeamFolder()
    {
        QFETCH(bool, planted);
        if (::geteuid() != 0)
            QSKIP("only root can plant another user's link");
        const uid_t user = testsupport::Unprivileged::uid;
        const gid_t group = testsupport::Unprivileged::gid;
        const QString home = m_dir->filePath("home");
        const QString team = m_dir->filePath("team");
        const QString notes = home + "/notes.sh";
        const QString list = team + "/cbSteelNameShestObch.txt";
        QVERIFY(QDir().mkdir(home) && QDir().mkdir(team));
        QVERIFY(writeBytes(notes, "echo mine\r\n"));
        QVERIFY(QFile::link(notes, list));
        const auto own = [](const QString &path, uid_t uid, gid_t gid, int mode) {
            const QByteArray name = QFile::encodeName(path);
            return ::lchown(name.constData(), uid, gid) == 0 &&
                   (mode < 0 || ::chmod(name.constData(), mode_t(mode)) == 0);
        };
        QVERIFY(own(m_dir->path(), 0, 0, 0755) && own(home, user, group, 0700) && own(notes, user, group, 0600) &&
                own(team, 0, group, 02775) && own(list, planted ? 1 : user, planted ? 1 : group, -1));
        QString error;
        {
            TESTSUPPORT_UNPRIVILEGED(asUser);
            error = errorOf([&] { strength::appendToList(list, "40Х"); });
        }
        QVERIFY(QFileInfo(list).isSymLink());
        QCOMPARE(entriesOf(team), QStringList{"cbSteelNameShestObch.txt"});
        if (!planted) {
            QCOMPARE(error, QString());
            QCOMPARE(bytesOf(notes), cp("echo mine\r\n40Х\r\n"));
            QCOMPARE(sortedEntries(home), (QStringList{".notes.sh.lock", "notes.sh"}));
            return;
        }
        QVERIFY2(error.startsWith("Не удалось открыть файл для записи «" + list + "»: символическая ссылка «" + list +
                                  "» принадлежит пользователю «"),
                 qPrintable(error));
        QVERIFY2(error.contains("(uid 1)"), qPrintable(error));
        QCOMPARE(bytesOf(notes), QByteArray("echo mine\r\n"));
        QCOMPARE(entriesOf(home), QStringList{"notes.sh"});
    }

    // The place a name gets in the box is the place a full sort gives it: names put in one by one
    // come out as sortForBox() sorts them all, equal, case-differing and empty names included.
    void boxPositionAgreesWithTheSort()
    {
        const QStringList stems{"40Х", "40х", "40X", "Ст3", "ст3",      "СТ3",      "",  " 45", "45",   "12ХН3А",
                                "Ё",   "е",   "Е",   "ё",   "AISI 304", "aisi 304", "Ж", "ж",   "40Х ", "\u00A045"};
        QStringList names;
        for (int round = 0; round < 5; ++round)
            for (int i = 0; i < stems.size(); ++i)
                names << stems.at((i * 7 + round * 3) % stems.size()) +
                             (round % 2 ? QString() : QString::number(i % 3));
        QStringList oneByOne;
        for (const QString &name : names)
            oneByOne.insert(strength::boxPosition(oneByOne, name), name);
        QStringList sorted = names;
        strength::sortForBox(sorted);
        QCOMPARE(oneByOne, sorted);
        for (qsizetype i = 1; i < sorted.size(); ++i)
            QVERIFY(!strength::boxOrderLess(sorted.at(i), sorted.at(i - 1)));
    }

    // What the box learns of an add or a delete: the lines written, and whether the file held what
    // the box knew, so that it may follow by the one name.
    void changeSaysWhetherTheFileWasAsKnown()
    {
        QVERIFY(writeBytes(m_file, cp("45\r\n20Х\r\n")));
        const std::optional<strength::ListChange> added = strength::appendToList(m_file, "40Х", {"45", "20Х"});
        QVERIFY(added);
        QVERIFY(added->asKnown);
        QCOMPARE(added->added, std::optional<QString>("40Х"));
        QCOMPARE(added->lines, (QStringList{"45", "20Х", "40Х"}));
        QVERIFY(writeBytes(m_file, cp("45\r\n20Х\r\nСт3\r\n40Х\r\n"))); // another copy added Ст3
        const strength::ListChange removed = strength::removeFromList(m_file, QStringLiteral("45"), added->lines);
        QVERIFY(!removed.asKnown);
        QVERIFY(removed.removed);
        QCOMPARE(removed.lines, (QStringList{"20Х", "Ст3", "40Х"}));
        QCOMPARE(bytesOf(m_file), cp("20Х\r\nСт3\r\n40Х\r\n"));
    }

    // Every failure keeps the old file byte for byte and leaves no temporary file behind.
    void failuresKeepTheOldFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("reason");
        for (const char *op : {"add", "delete"}) {
            QTest::addRow("read-only folder, %s", op) << "read-only folder" << op << "нет прав доступа";
            QTest::addRow("read-only file, %s", op) << "read-only file" << op << "нет прав доступа";
            QTest::addRow("full disk, %s", op) << "full disk" << op << "файл превысил допустимый размер";
            QTest::addRow("failed fsync, %s", op) << "failed fsync" << op << "ошибка ввода-вывода";
        }
    }
    void failuresKeepTheOldFile()
    {
        QFETCH(QString, fault);
        QFETCH(QString, operation);
        QFETCH(QString, reason);
        TESTSUPPORT_UNPRIVILEGED(asUser, fault.startsWith("read-only"), {m_dir->path()});
        const QByteArray old = cp("45\r\n20Х\r\n40Х\r\n");
        QVERIFY(writeBytes(m_file, old));
        const auto act = [this, operation] {
            if (operation == "add")
                strength::appendToList(m_file, "12ХН3А");
            else
                strength::removeFromList(m_file, QStringLiteral("20Х"));
        };
        QString error;
        if (fault == "full disk") {
            const testsupport::ChildResult child = testsupport::runInChild([&act](int out) {
                const testsupport::FileSizeLimit limit(4);
                if (!limit.isSet() || !testsupport::sendAll(out, errorOf(act).toUtf8()))
                    ::_exit(2);
            });
            QVERIFY(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0);
            error = QString::fromUtf8(child.output);
        } else if (fault == "failed fsync") {
            platform::testing::failSyncing(m_file, EIO);
            error = errorOf(act);
            platform::testing::failSyncing(QString(), 0);
        } else {
            const bool folder = fault == "read-only folder";
            const QString target = folder ? m_dir->path() : m_file;
            const QFileDevice::Permissions before = QFile::permissions(target);
            QVERIFY(QFile::setPermissions(target, before & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser)));
            error = errorOf(act);
            QVERIFY(QFile::setPermissions(target, before));
        }
        QVERIFY2(error.contains("«" + m_file + "»"), qPrintable(error));
        QVERIFY2(error.endsWith(reason), qPrintable(error));
        QCOMPARE(bytesOf(m_file), old);
        // no temporary; no lock file either where the folder could not take one
        QCOMPARE(sortedEntries(m_dir->path()),
                 fault == "read-only folder" ? QStringList{"cbSteelNameShestStand.txt"} : kListAndLock);
    }

    // A folder where the list file should be: every operation says so and the folder stays.
    void folderInTheWay_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("fill") << "fill";
        QTest::newRow("add") << "add";
        QTest::newRow("delete") << "delete";
    }
    void folderInTheWay()
    {
        QFETCH(QString, operation);
        QVERIFY(QDir().mkdir(m_file));
        QVERIFY(writeBytes(m_file + "/inside.txt", "45\r\n"));
        const QString error = errorOf([&] {
            if (operation == "fill")
                strength::loadList(m_file);
            else if (operation == "add")
                strength::appendToList(m_file, "40Х");
            else
                strength::removeFromList(m_file, QStringLiteral("45"));
        });
        QVERIFY2(error.contains("«" + m_file + "»"), qPrintable(error));
        QVERIFY2(error.endsWith("это папка, а не файл"), qPrintable(error));
        QVERIFY(QFileInfo(m_file).isDir());
        QCOMPARE(bytesOf(m_file + "/inside.txt"), QByteArray("45\r\n"));
        QCOMPARE(entriesOf(m_dir->path()), QStringList{"cbSteelNameShestStand.txt"});
    }

    // A missing file that cannot be created: the reason is given, nothing appears.
    void missingFileThatCannotBeCreated_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::newRow("fill") << false;
        QTest::newRow("add") << true;
    }
    void missingFileThatCannotBeCreated()
    {
        QFETCH(bool, adding);
        TESTSUPPORT_UNPRIVILEGED(asUser, true, {m_dir->path()});
        QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString error = errorOf([&] {
            if (adding)
                strength::appendToList(m_file, "40Х");
            else
                strength::loadList(m_file);
        });
        QCOMPARE(error, "Не удалось создать файл «" + m_file + "»: нет прав доступа");
        QVERIFY(!QFile::exists(m_file));
    }
};

QTEST_GUILESS_MAIN(TestSteelLists)
#include "tst_steel_lists.moc"
