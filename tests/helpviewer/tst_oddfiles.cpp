// Help files that are no files, far too big, or crafted: the reader refuses each with its reason, or
// opens what is sound and marks the rest unreadable, and the real viewer says so at once instead of
// crashing or spinning. The crafted files are the program's own help file with one field changed,
// each a field that made an older reader overflow, divide by zero or loop for ever.
#include "Books.h"
#include "Child.h"
#include "Files.h"
#include "helpviewer/ChmFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

using helpviewer::ChmFile;

namespace {

// Where the fields lie in the program's own help file: the directory header is named at 0x48 of
// the file header, its one listing chunk follows it (0x54 bytes long), and the compressed section's
// control data begins with its signature "LZXC".
struct Layout
{
    qsizetype directory = 0;
    qsizetype listing = 0;
    qsizetype control = 0;
    qsizetype resetTable = 0;
};

Layout layoutOf(const QByteArray &file)
{
    Layout layout;
    layout.directory = qsizetype(qFromLittleEndian<quint64>(file.constData() + 0x48));
    layout.listing = layout.directory + 0x54;
    layout.control = file.indexOf("LZXC");
    // The reset table: version 2, its entry count, entries of 8 bytes from offset 0x28.
    for (qsizetype at = 0; at + 16 <= file.size(); ++at) {
        if (qFromLittleEndian<quint32>(file.constData() + at) == 2 &&
            qFromLittleEndian<quint32>(file.constData() + at + 8) == 8 &&
            qFromLittleEndian<quint32>(file.constData() + at + 12) == 0x28) {
            layout.resetTable = at;
            break;
        }
    }
    return layout;
}

QByteArray withField(QByteArray file, qsizetype at, quint32 value)
{
    qToLittleEndian(value, file.data() + at);
    return file;
}

// The program's own help file with one field changed; `field` names it.
QByteArray crafted(const QString &field)
{
    const QByteArray torkan = books::bytesOf(books::torkan());
    const Layout at = layoutOf(torkan);
    if (field == "next listing chunk: itself")
        return withField(torkan, at.listing + 0x10, 0);
    if (field == "previous and next listing chunk: itself")
        return withField(withField(torkan, at.listing + 0x10, 0), at.listing + 0x0C, 0);
    if (field == "index root: the listing chunk")
        return withField(torkan, at.directory + 0x1C, 0);
    if (field == "window size: none")
        return withField(torkan, at.control + 12, 0);
    if (field == "window size: no power of two")
        return withField(torkan, at.control + 12, 3);
    if (field == "reset interval: none")
        return withField(torkan, at.control + 8, 0);
    if (field == "control data version: unknown")
        return withField(torkan, at.control + 4, 3);
    if (field == "reset table: no entries")
        return withField(torkan, at.resetTable + 4, 0);
    if (field == "reset table: entries of no size")
        return withField(torkan, at.resetTable + 8, 0);
    if (field == "reset table: entries far outside")
        return withField(torkan, at.resetTable + 12, 0x7ffffff0);
    if (field == "reset table: frame length none")
        return withField(torkan, at.resetTable + 32, 0);
    if (field == "reset table: frame length one byte")
        return withField(torkan, at.resetTable + 32, 1);
    if (field == "window size: beyond any")
        return withField(torkan, at.control + 12, 0x400000);
    if (field == "chunks: more than the file holds")
        return withField(torkan, at.directory + 0x2C, 100001);
    if (field == "chunks: none")
        return withField(torkan, at.directory + 0x2C, 0);
    if (field == "chunk size: huge")
        return withField(torkan, at.directory + 0x10, 0x7fffffff);
    if (field == "chunk size: smaller than a chunk's header")
        return withField(torkan, at.directory + 0x10, 0x13);
    if (field == "last listing chunk: far outside")
        return withField(torkan, at.directory + 0x24, 0x7fffffff);
    if (field == "directory: far past the end")
        return withField(withField(torkan, 0x48, 0xfffffff0), 0x4C, 0x7fffffff);
    if (field == "content: far past the end")
        return withField(withField(torkan, 0x58, 0xfffffff0), 0x5C, 0x7fffffff);
    qFatal("no such field: %s", qPrintable(field));
}

const QStringList &pagesOfTorkan()
{
    static const QStringList pages{
        "/index.htm",           "/Kon_Geom.htm",      "/Nar_Geom_Proekt.htm", "/Nar_Geom_Proverka.htm",
        "/Proch_Common.htm",    "/Proch_Stand.htm",   "/Tab_Cilindr.htm",     "/Tab_Kon.htm",
        "/Wnu_Geom_Common.htm", "/Wnu_Geom_Stand.htm"};
    return pages;
}

} // namespace

class TestOddFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;

    QString expand(QString text) const { return text.replace(QStringLiteral("%dir"), m_folder); }

    // The odd file `what` at a name of its own in the test folder.
    QString make(const QString &what)
    {
        const QString file =
            m_folder + "/" + QString(what).replace(' ', '_').replace(':', '_').replace('/', '_') + ".chm";
        QFile::remove(file);
        QDir(file).removeRecursively();
        if (what == "a FIFO") {
            if (::mkfifo(QFile::encodeName(file).constData(), 0600) != 0)
                qFatal("mkfifo failed");
        } else if (what == "a folder") {
            QDir().mkpath(file);
        } else if (what == "a link to /dev/zero") {
            QFile::link("/dev/zero", file);
        } else if (what == "a huge sparse file") {
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly) || !f.resize(qint64(8) * 1024 * 1024 * 1024))
                qFatal("cannot make a sparse file");
        } else if (what == "just above the bound") {
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly) || !f.resize(ChmFile::largestFile + 1))
                qFatal("cannot make a sparse file");
        } else if (what.startsWith("cut at ")) {
            testsupport::writeBytes(file, books::bytesOf(books::torkan()).left(what.mid(7).toInt()));
        } else {
            if (!testsupport::writeBytes(file, crafted(what)))
                qFatal("cannot write %s", qPrintable(file));
        }
        return file;
    }

private slots:
    void initTestCase()
    {
        REQUIRE_BUILT(books::torkan());
        m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/Справка XXXXXX"));
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path();
        const Layout at = layoutOf(books::bytesOf(books::torkan()));
        // the layout the crafted files rely on
        QCOMPARE(books::bytesOf(books::torkan()).mid(at.directory, 4), "ITSP");
        QCOMPARE(books::bytesOf(books::torkan()).mid(at.listing, 4), "PMGL");
        QVERIFY(at.control > 0);
        QVERIFY(at.resetTable > 0);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("error");
        const QString cannot = "Не удалось открыть файл справки «%dir/%1.chm»: %2";
        const QString notHelp = "Файл «%dir/%1.chm» не является файлом справки (CHM) или повреждён";
        QTest::newRow("a FIFO, which would block the reader")
            << "a FIFO" << cannot.arg("a_FIFO", "не является обычным файлом (именованный канал)");
        QTest::newRow("a folder") << "a folder" << cannot.arg("a_folder", "это папка, а не файл");
        QTest::newRow("a link to an endless device")
            << "a link to /dev/zero" << cannot.arg("a_link_to__dev_zero", "не является обычным файлом (устройство)");
        QTest::newRow("8 GB that take no room on disk")
            << "a huge sparse file"
            << cannot.arg("a_huge_sparse_file", "слишком большой файл (8589934592 байт, предел 67108864 байт)");
        QTest::newRow("one byte above the bound")
            << "just above the bound"
            << cannot.arg("just_above_the_bound", "слишком большой файл (67108865 байт, предел 67108864 байт)");
        QTest::newRow("cut inside the file header") << "cut at 60" << notHelp.arg("cut_at_60");
        QTest::newRow("cut inside the directory") << "cut at 2000" << notHelp.arg("cut_at_2000");
        for (const char *field : {"chunks: more than the file holds", "chunks: none", "chunk size: huge",
                                  "chunk size: smaller than a chunk's header", "last listing chunk: far outside",
                                  "directory: far past the end", "content: far past the end"})
            QTest::newRow(field) << field << notHelp.arg(QString(field).replace(' ', '_').replace(':', '_'));
    }
    void refused()
    {
        QFETCH(QString, what);
        QFETCH(QString, error);
        const QString file = make(what);
        QCOMPARE(testsupport::errorOf([&] { ChmFile chm(file); }), expand(error));
    }

    // Damage the reader survives: a cycle among the directory's chunks costs nothing (it reads each
    // chunk once, in file order); a damaged reset table costs only speed (the decompressor starts
    // from the section's beginning); bad parameters of the compressed section leave its pages listed
    // but unreadable, and what lies uncompressed (the compiler's record) read as before.
    void damagedButOpened_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("pagesReadable");
        QTest::newRow("a listing chunk that follows itself") << "next listing chunk: itself" << true;
        QTest::newRow("a listing chunk that is its own neighbour both ways")
            << "previous and next listing chunk: itself" << true;
        QTest::newRow("an index whose root is a listing chunk") << "index root: the listing chunk" << true;
        QTest::newRow("an LZX window of no size (division by zero)") << "window size: none" << false;
        QTest::newRow("an LZX window that is no power of two") << "window size: no power of two" << false;
        QTest::newRow("a reset interval of nothing (division by zero)") << "reset interval: none" << false;
        QTest::newRow("control data of an unknown version") << "control data version: unknown" << false;
        QTest::newRow("a reset table without entries") << "reset table: no entries" << true;
        QTest::newRow("a reset table with entries of no size") << "reset table: entries of no size" << true;
        QTest::newRow("a reset table pointing far outside") << "reset table: entries far outside" << true;
        QTest::newRow("a reset table of frames of no length (division by zero)")
            << "reset table: frame length none" << true;
        QTest::newRow("a reset table of frames of one byte (a heap overflow)")
            << "reset table: frame length one byte" << true;
        QTest::newRow("an LZX window beyond any") << "window size: beyond any" << false;
    }
    void damagedButOpened()
    {
        QFETCH(QString, what);
        QFETCH(bool, pagesReadable);
        const ChmFile chm(make(what));
        const ChmFile sound(books::torkan());
        QCOMPARE(chm.files(), sound.files());
        QCOMPARE(chm.system().title, "\xD2\xEE\xF0\xEA\xE0\xED"); // "Торкан" in code page 1251
        QCOMPARE(chm.system().defaultTopic, "index.htm");
        for (const QString &page : pagesOfTorkan()) {
            QVERIFY2(chm.has(page), qPrintable(page));
            if (pagesReadable)
                QCOMPARE(chm.read(page), sound.read(page));
            else
                QVERIFY2(!chm.read(page), qPrintable(page));
        }
    }

    // Files a fuzzer made from the small books, kept for what an older reader did with them.
    void fuzzed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("readable");
        QTest::newRow("a division by zero in an older LZX decoder")
            << "fuzzed-division-by-zero.chm" << QStringList{"/_#_README_#_", "/Bare.hhc", "/bare/alone.htm"}
            << QStringList{"/_#_README_#_"};
    }
    void fuzzed()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, files);
        QFETCH(QStringList, readable);
        const ChmFile chm(QStringLiteral(ODD_FILES) + "/" + name);
        QCOMPARE(chm.files(), files);
        QStringList read;
        for (const QString &file : chm.files())
            if (chm.read(file))
                read << file;
        QCOMPARE(read, readable);
    }

    // The real viewer, as the program starts it: a file it cannot read gives its error (said on the
    // standard error as in the box) while the viewer waits idle on the box, a damaged one that it
    // opens gives its window; never a crash, never a spin, and never more address space than its
    // bound.
    void viewerProcess_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("error");
        const QString cannot = "Не удалось открыть файл справки «%dir/%1.chm»: %2";
        QTest::newRow("a FIFO") << "a FIFO" << cannot.arg("a_FIFO", "не является обычным файлом (именованный канал)");
        QTest::newRow("a link to an endless device")
            << "a link to /dev/zero" << cannot.arg("a_link_to__dev_zero", "не является обычным файлом (устройство)");
        QTest::newRow("8 GB that take no room on disk")
            << "a huge sparse file"
            << cannot.arg("a_huge_sparse_file", "слишком большой файл (8589934592 байт, предел 67108864 байт)");
        QTest::newRow("cut inside the directory")
            << "cut at 2000"
            << "Файл «%dir/cut_at_2000.chm» не является файлом справки (CHM) или повреждён";
        QTest::newRow("a listing chunk that follows itself") << "next listing chunk: itself"
                                                             << "";
        QTest::newRow("a reset interval of nothing") << "reset interval: none"
                                                     << "";
    }
    void viewerProcess()
    {
        QFETCH(QString, what);
        QFETCH(QString, error);
        const QString file = make(what);
        QProcess viewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // A temporary folder of its own, to see that the viewer, killed, leaves nothing in it.
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        QVERIFY(QDir().mkdir(temporary.filePath("runtime")));
        QVERIFY(QFile::setPermissions(temporary.filePath("runtime"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        environment.insert("TMPDIR", temporary.path());
        environment.insert("XDG_RUNTIME_DIR", temporary.filePath("runtime"));
        viewer.setProcessEnvironment(environment);
        viewer.start(QStringLiteral(TORKAN_HELP_VIEWER), {file});
        QVERIFY(viewer.waitForStarted());
        QString said;
        // Every thread of it waiting (state S after the command's name); one that spins stays R.
        const auto idle = [&] {
            const QString tasks = QStringLiteral("/proc/%1/task").arg(viewer.processId());
            const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            for (const QString &thread : threads) {
                const QByteArray line = testsupport::bytesOf(tasks + "/" + thread + "/stat");
                if (line.mid(line.lastIndexOf(')') + 2, 1) != "S")
                    return false;
            }
            return !threads.isEmpty();
        };
        // A whole process starting, under the sanitizers on a busy machine: a generous bound, since what
        // is checked is that it comes to rest with its message, not how soon.
        constexpr int startBound = 60000;
        if (!error.isEmpty()) {
            QTRY_VERIFY2_WITH_TIMEOUT(
                (said += QString::fromUtf8(viewer.readAllStandardError())).contains(expand(error)),
                qPrintable(said), startBound);
        } else {
            // Its window is up when it waits on events; a page it cannot read is shown as such later.
            QTRY_VERIFY_WITH_TIMEOUT(viewer.state() == QProcess::Running && idle(), startBound);
        }
        QCOMPARE(viewer.state(), QProcess::Running);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), startBound);
#ifndef __SANITIZE_ADDRESS__
        QFile limits(QStringLiteral("/proc/%1/limits").arg(viewer.processId()));
        QVERIFY(limits.open(QIODevice::ReadOnly));
        QVERIFY2(limits.readAll().contains("Max address space         2147483648"), "no address space bound");
#endif
        viewer.kill();
        QVERIFY(viewer.waitForFinished());
        QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"runtime"});
    }
};

QTEST_GUILESS_MAIN(TestOddFiles)
#include "tst_oddfiles.moc"
