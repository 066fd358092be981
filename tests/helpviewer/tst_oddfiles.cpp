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

// One entry of the listing chunk: its name, section, offset and length, each length-prefixed or
// written as an ENCINT (seven bits a byte, the high bit set on all but the last).
struct Entry
{
    QByteArray name;
    quint64 section = 0;
    quint64 offset = 0;
    quint64 length = 0;
};

quint64 readEncint(const QByteArray &bytes, qsizetype &at)
{
    quint64 value = 0;
    for (;;) {
        const quint8 byte = quint8(bytes.at(at++));
        value = value << 7 | (byte & 0x7f);
        if (!(byte & 0x80))
            return value;
    }
}

QByteArray encint(quint64 value)
{
    QByteArray out(1, char(value & 0x7f));
    while (value >>= 7)
        out.prepend(char(0x80 | (value & 0x7f)));
    return out;
}

constexpr qsizetype chunkSize = 4096;

QList<Entry> entriesOf(const QByteArray &file)
{
    const Layout layout = layoutOf(file);
    const qsizetype count = qFromLittleEndian<quint16>(file.constData() + layout.listing + chunkSize - 2);
    QList<Entry> entries;
    qsizetype at = layout.listing + 20;
    for (qsizetype i = 0; i < count; ++i) {
        Entry entry;
        const qsizetype nameLength = qsizetype(readEncint(file, at));
        entry.name = file.mid(at, nameLength);
        at += nameLength;
        entry.section = readEncint(file, at);
        entry.offset = readEncint(file, at);
        entry.length = readEncint(file, at);
        entries << entry;
    }
    return entries;
}

// The file with its listing chunk written anew from `entries` (the library reads the entries one
// after another and never the chunk's quick-reference area, which is left as it was).
QByteArray withEntries(QByteArray file, const QList<Entry> &entries)
{
    const Layout layout = layoutOf(file);
    QByteArray written;
    for (const Entry &entry : entries)
        written += encint(quint64(entry.name.size())) + entry.name + encint(entry.section) + encint(entry.offset) +
                   encint(entry.length);
    const qsizetype oldEnd = [&] {
        qsizetype at = layout.listing + 20;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const qsizetype nameLength = qsizetype(readEncint(file, at));
            at += nameLength;
            for (int field = 0; field < 3; ++field)
                readEncint(file, at);
        }
        return at;
    }();
    const qsizetype end = std::max(oldEnd, layout.listing + 20 + written.size());
    if (end > layout.listing + chunkSize - 64)
        qFatal("the listing chunk has no room for the entries");
    file.replace(layout.listing + 20, end - layout.listing - 20,
                 written.leftJustified(end - layout.listing - 20, '\0'));
    return file;
}

// The object `name` of the program's help file placed anew.
QByteArray withObject(const QByteArray &file, const QByteArray &name, quint64 offset, quint64 length)
{
    QList<Entry> entries = entriesOf(file);
    for (Entry &entry : entries)
        if (entry.name == name) {
            entry.offset = offset;
            entry.length = length;
            return withEntries(file, entries);
        }
    qFatal("no object %s", name.constData());
}

Entry entryOf(const QByteArray &file, const QByteArray &name)
{
    for (const Entry &entry : entriesOf(file))
        if (entry.name == name)
            return entry;
    qFatal("no object %s", name.constData());
}

// The file with `chunks` listing chunks: its own first, then chunks each packed with 679 entries of a
// two-letter name (each an empty file to the library, which makes a record of some 43 bytes for it),
// the directory's and the file's lengths and the content's offset moved to match.
QByteArray withManyEntries(const QByteArray &file, int chunks)
{
    const Layout layout = layoutOf(file);
    QByteArray filler(chunkSize, '\0');
    filler.replace(0, 4, "PMGL");
    constexpr int perChunk = (chunkSize - 20 - 2) / 6;
    for (int i = 0; i < perChunk; ++i)
        filler.replace(20 + i * 6, 6, QByteArray("\x02/a\0\0\0", 6));
    qToLittleEndian<quint16>(perChunk, filler.data() + chunkSize - 2);
    const qsizetype added = qsizetype(chunks - 1) * chunkSize;
    QByteArray out = file.left(layout.listing + chunkSize);
    for (int i = 1; i < chunks; ++i)
        out += filler;
    out += file.mid(layout.listing + chunkSize);
    qToLittleEndian<quint32>(quint32(chunks), out.data() + layout.directory + 0x2C);
    qToLittleEndian<quint32>(quint32(chunks - 1), out.data() + layout.directory + 0x24);
    qToLittleEndian<quint64>(qFromLittleEndian<quint64>(file.constData() + 0x50) + quint64(added), out.data() + 0x50);
    qToLittleEndian<quint64>(qFromLittleEndian<quint64>(file.constData() + 0x58) + quint64(added), out.data() + 0x58);
    qToLittleEndian<quint64>(quint64(out.size()), out.data() + 0x60 + 8);
    return out;
}

// Where the uncompressed section begins (the file header's content offset).
qsizetype sectionZero(const QByteArray &file)
{
    return qsizetype(qFromLittleEndian<quint64>(file.constData() + 0x58));
}

// The #SYSTEM object's last record (the compiler's default window, "main") given another code and
// length; the record's data stays where it is.
QByteArray withLastSystemRecord(const QByteArray &file, quint16 code, quint16 length)
{
    const Entry system = entryOf(file, "/#SYSTEM");
    QByteArray changed = file;
    qsizetype at = sectionZero(file) + qsizetype(system.offset) + 4;
    const qsizetype end = sectionZero(file) + qsizetype(system.offset + system.length);
    qsizetype last = at;
    while (at + 4 <= end) {
        last = at;
        at += 4 + qFromLittleEndian<quint16>(file.constData() + at + 2);
    }
    qToLittleEndian(code, changed.data() + last);
    qToLittleEndian(length, changed.data() + last + 2);
    return changed;
}

const QByteArray readme = "/_#_README_#_";
const QByteArray resetTable = "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/"
                              "InstanceData/ResetTable";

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
    const qsizetype end = torkan.size() - sectionZero(torkan); // the uncompressed section's length
    if (field == "uncompressed object: ends at the file's end")
        return withObject(torkan, readme, quint64(end - 136), 136);
    if (field == "uncompressed object: one byte past the file's end")
        return withObject(torkan, readme, quint64(end - 135), 136);
    if (field == "uncompressed object: far past the file's end")
        return withObject(torkan, readme, 0x7fffffffffffff00ull, 136);
    if (field == "system record: the last one ends at the object's end")
        return withLastSystemRecord(torkan, 3, 5);
    if (field == "system record: the last one one byte past the object's end")
        return withLastSystemRecord(torkan, 3, 6);
    if (field == "page: right after the one before")
        return torkan;
    if (field == "page: one byte over the one before") {
        const Entry index = entryOf(torkan, "/index.htm");
        return withObject(torkan, "/index.htm", index.offset - 1, index.length);
    }
    if (field == "directory: 1,800 chunks of short names")
        return withManyEntries(torkan, 1800);
    if (field == "directory: 2,800 chunks of short names")
        return withManyEntries(torkan, 2800);
    // with an empty compressed object, which is read without the library when the section may be
    // unpacked at all
    const auto emptyStrings = [&](const QByteArray &file) {
        return withObject(file, "/#STRINGS", entryOf(file, "/#STRINGS").offset, 0);
    };
    if (field == "control data: a version 2 reset interval of 0xFFFF frames")
        return emptyStrings(withField(torkan, at.control + 8, 0xffff));
    if (field == "control data: a version 2 reset interval of 0x10000 frames")
        return emptyStrings(withField(torkan, at.control + 8, 0x10000));
    if (field == "directory: before the file's start")
        return withField(withField(torkan, 0x48, 0xfffffff0), 0x4C, 0xffffffff);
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
        } else if (what == "the hostile book") {
            QFile::copy(books::hostile(), file);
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
        for (const char *field :
             {"directory: before the file's start", "chunks: more than the file holds", "chunks: none",
              "chunk size: huge", "chunk size: smaller than a chunk's header", "last listing chunk: far outside",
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

    // Crafted files that only the reader's own guards decide, each at the guard's bound and one past
    // it: an uncompressed object ending at the file's end is read whole, one running a byte past it
    // is unreadable (never served cut short); the compiler's record read to its very last record,
    // a record running past the object dropped; a page starting right where the one before ends
    // read, one starting a byte inside it unreadable; control data whose reset interval the library
    // would compute with in overflow refused before the library sees it. `object` is what is read;
    // `expected` its bytes, "unreadable", or, for "title", the title recorded.
    void ownGuards_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray torkan = books::bytesOf(books::torkan());
        const QByteArray unreadable = "unreadable";
        const QByteArray index = ChmFile(books::torkan()).read("/index.htm").value_or("?");
        QTest::newRow("an uncompressed object ending at the file's end")
            << "uncompressed object: ends at the file's end" << QString(readme) << torkan.right(136);
        QTest::newRow("an uncompressed object a byte past the file's end")
            << "uncompressed object: one byte past the file's end" << QString(readme) << unreadable;
        QTest::newRow("an uncompressed object far past the file's end")
            << "uncompressed object: far past the file's end" << QString(readme) << unreadable;
        QTest::newRow("the compiler's last record ending at its object's end")
            << "system record: the last one ends at the object's end"
            << "title" << QByteArray("main");
        QTest::newRow("the compiler's last record a byte past its object's end")
            << "system record: the last one one byte past the object's end"
            << "title" << QByteArray("\xD2\xEE\xF0\xEA\xE0\xED");
        QTest::newRow("a page right after the one before") << "page: right after the one before"
                                                           << "/index.htm" << index;
        QTest::newRow("a page a byte over the one before") << "page: one byte over the one before"
                                                           << "/index.htm" << unreadable;
        QTest::newRow("the page after one a byte over the one before")
            << "page: one byte over the one before"
            << "/Nar_Geom_Proverka.htm" << ChmFile(books::torkan()).read("/Nar_Geom_Proverka.htm").value_or("?");
        QTest::newRow("a reset interval of 0xFFFF frames")
            << "control data: a version 2 reset interval of 0xFFFF frames"
            << "/index.htm" << index;
        QTest::newRow("a reset interval of 0xFFFF frames, an empty object")
            << "control data: a version 2 reset interval of 0xFFFF frames"
            << "/#STRINGS" << QByteArray("");
        QTest::newRow("a reset interval of 0x10000 frames (2 GiB, beyond an int)")
            << "control data: a version 2 reset interval of 0x10000 frames"
            << "/index.htm" << unreadable;
        QTest::newRow("a reset interval of 0x10000 frames, an empty object")
            << "control data: a version 2 reset interval of 0x10000 frames"
            << "/#STRINGS" << unreadable;
    }
    void ownGuards()
    {
        QFETCH(QString, what);
        QFETCH(QString, object);
        QFETCH(QByteArray, expected);
        const ChmFile chm(make(what));
        if (object == "title") {
            QCOMPARE(chm.system().title, expected);
            QCOMPARE(chm.system().defaultTopic, "index.htm");
            return;
        }
        QVERIFY(chm.has(object));
        QCOMPARE(chm.read(object).value_or("unreadable"), expected);
    }

    // The library's memory is bounded (64 MiB at once): a directory whose records would take the
    // library more than that is refused, one whose records fit opens. The library's record of an
    // entry is some 43 bytes, so the rows lie about 25 % on either side of the bound (1,800 chunks
    // of 679 entries: 50 MiB; 2,800: 78 MiB) rather than on it, which its own layout decides.
    void libraryMemoryBound_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("opened");
        QTest::newRow("records of 50 MiB") << "directory: 1,800 chunks of short names" << true;
        QTest::newRow("records of 78 MiB") << "directory: 2,800 chunks of short names" << false;
    }
    void libraryMemoryBound()
    {
        QFETCH(QString, what);
        QFETCH(bool, opened);
        const QString file = make(what);
        const QString error = testsupport::errorOf([&] {
            const ChmFile chm(file);
            QCOMPARE(chm.read("/index.htm"), ChmFile(books::torkan()).read("/index.htm"));
        });
        QCOMPARE(error,
                 opened ? QString() : expand("Файл «%1» не является файлом справки (CHM) или повреждён").arg(file));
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
        QTest::newRow("pages naming files outside, tables too deep, contents 70 levels deep") << "the hostile book"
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
                (said += QString::fromUtf8(viewer.readAllStandardError())).contains(expand(error)), qPrintable(said),
                startBound);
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
