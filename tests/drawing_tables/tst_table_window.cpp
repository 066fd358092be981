// The drawing-table window: a new window for every opening, the two table files shown as they stand,
// the built-in tables where a file is missing, editing on screen, and the window's own look.
#include "Files.h"
#include "Fixture.h"
#include "Flow.h"
#include "ModalAnswer.h"
#include "TableFiles.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "drawing_tables/BuiltInTables.h"
#include "drawing_tables/HelpPages.h"
#include "drawing_tables/Startup.h"
#include "drawing_tables/TableMemo.h"
#include "drawing_tables/ViewTabForm.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <sys/stat.h>

using namespace testsupport;
using namespace tabletest;
using drawing_tables::TableMemo;

namespace {

// The two ways to the window: the menu entry, the set-up and the accuracy-grade dialog.
struct Pair
{
    const char *menuEntry;
    const char *pinionFile;
    const char *wheelFile;
};
const Pair kCylindrical{"Tab_Cilindr", "Nar_Tab1.txt", "Nar_Tab2.txt"};
const Pair kBevel{"Tab_Konich", "Kon_Tab1.txt", "Kon_Tab2.txt"};

TformChertTabScr *openTables(const Pair &pair)
{
    return qobject_cast<TformChertTabScr *>(runToNewWindow(QString::fromLatin1(pair.menuEntry),
                                                           {QStringLiteral("Vvod"), QStringLiteral("BtnPutToScreen")}));
}

} // namespace

Q_DECLARE_METATYPE(const Pair *)

class TestTableWindow : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_dir;

    void write(const char *name, const QByteArray &bytes) { QVERIFY(writeBytes(m_dir->file(name), bytes)); }
    void addPairRows()
    {
        QTest::addColumn<const Pair *>("pair");
        QTest::newRow("cylindrical") << &kCylindrical;
        QTest::newRow("bevel") << &kBevel;
    }

private slots:
    void initTestCase() { startWindows(drawing_tables::startupWindows()); }
    void init() { m_dir = std::make_unique<ProgramDirFixture>(); }
    void cleanup()
    {
        closeAllResultWindows();
        m_dir.reset();
    }

    void showsBothFiles_data() { addPairRows(); }
    void showsBothFiles()
    {
        QFETCH(const Pair *, pair);
        const QStringList pinion{"+---- шестерня", "¦ Число зубьев ¦ Z  ¦   15"};
        const QStringList wheel{"+---- колесо", "¦ Число зубьев ¦ Z  ¦   30", "+----"};
        write(pair->pinionFile, cp1251File(pinion));
        write(pair->wheelFile, cp1251File(wheel));
        TformChertTabScr *w = openTables(*pair);
        QVERIFY(w);
        QCOMPARE(memo(w, "Memo1")->lines(), pinion);
        QCOMPARE(memo(w, "Memo2")->lines(), wheel);
        QTRY_COMPARE(Main_Menu->mdiArea()->activeSubWindow(), w);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!formDoTabCiLVisible());
    }

    // The memos hold exactly what the file holds, line for line, whatever it holds. `shown` counts
    // the memo's own lines, those the user sees and can reach: one more than the table's where its
    // last line is empty, as a last line left empty is no line of the table.
    void fileShownAsItStands_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("shown");
        QTest::newRow("empty file") << QByteArray() << QStringList() << 1;
        QTest::newRow("another layout, LF ends, no end on the last line")
            << QByteArray("\xc4\xeb\xff \xf8\xe5\xf1\xf2\xe5\xf0\xed\xe8\n  a\tb  \nlast")
            << QStringList{"Для шестерни", "  a\tb  ", "last"} << 3;
        QTest::newRow("empty lines between and a no-break space")
            << QByteArray("a\r\n\r\n\xa0x\xa0\r\n\r\nb\r\n") << QStringList{"a", "", "\u00a0x\u00a0", "", "b"} << 5;
        QTest::newRow("an empty last line") << QByteArray("a\r\nb\r\n\r\n") << QStringList{"a", "b", ""} << 4;
        QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""} << 2;
        QTest::newRow("two empty lines, no end on the last") << QByteArray("\n\n ") << QStringList{"", "", " "} << 3;
        // What ends a line: CR LF, a bare LF and a lone CR, each once.
        QTest::newRow("a lone CR ends a line") << QByteArray("a\rb\r\nc\r") << QStringList{"a", "b", "c"} << 3;
        QTest::newRow("CR CR LF is two lines") << QByteArray("a\r\r\nb\r\n") << QStringList{"a", "", "b"} << 3;
        QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"} << 3;
        QTest::newRow("form feed and vertical tab stay in their line")
            << QByteArray("a\fb\r\nc\vd\r\n") << QStringList{"a\fb", "c\vd"} << 2;
        QTest::newRow("every byte of the code page") << [] {
            QByteArray all;
            for (int b = 0x20; b < 0x100; ++b)
                all += char(b);
            return all + "\r\n";
        }() << QStringList{[] {
            QString all;
            for (int b = 0x20; b < 0x80; ++b)
                all += QChar(b);
            for (const testsupport::Cp1251Letter &letter : testsupport::cp1251Chart)
                all += QChar(letter.character);
            return all;
        }()} << 1;
    }
    void fileShownAsItStands()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(int, shown);
        write("Nar_Tab1.txt", bytes);
        write("Nar_Tab2.txt", bytes);
        TformChertTabScr *w = openTables(kCylindrical);
        QVERIFY(w);
        QCOMPARE(memo(w, "Memo1")->lines(), lines);
        QCOMPARE(memo(w, "Memo2")->lines(), lines);
        QCOMPARE(memo(w, "Memo1")->document()->blockCount(), shown);
        QCOMPARE(bytesOf(m_dir->file("Nar_Tab1.txt")), bytes);
    }

    // The window opens with the built-in tables; a file that cannot be read leaves its memo empty,
    // the error box names it, and the window stays as far as it was filled.
    void unreadableFile_data()
    {
        QTest::addColumn<QString>("broken"); // which file is missing or odd
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("right");
        const QStringList pinion{"шестерня"};
        const QStringList builtInWheel = drawing_tables::builtInWheelTable();
        QTest::newRow("pinion file missing") << "Nar_Tab1.txt"
                                             << "missing"
                                             << "нет такого файла или папки" << QStringList() << builtInWheel;
        QTest::newRow("pinion file is a folder") << "Nar_Tab1.txt"
                                                 << "folder"
                                                 << "это папка, а не файл" << QStringList() << builtInWheel;
        QTest::newRow("wheel file missing") << "Nar_Tab2.txt"
                                            << "missing"
                                            << "нет такого файла или папки" << pinion << QStringList();
        QTest::newRow("pinion file is a named pipe")
            << "Nar_Tab1.txt"
            << "pipe"
            << "не является обычным файлом (именованный канал)" << QStringList() << builtInWheel;
        QTest::newRow("wheel file is a link to /dev/zero")
            << "Nar_Tab2.txt"
            << "zero"
            << "не является обычным файлом (устройство)" << pinion << QStringList();
        QTest::newRow("wheel file of 1 GiB, sparse")
            << "Nar_Tab2.txt"
            << "sparse"
            << "слишком большой файл (1073741824 байт, предел 16777216 байт)" << pinion << QStringList();
    }
    void unreadableFile()
    {
        QFETCH(QString, broken);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QFETCH(QStringList, left);
        QFETCH(QStringList, right);
        write("Nar_Tab1.txt", cp1251File({"шестерня"}));
        write("Nar_Tab2.txt", cp1251File({"колесо"}));
        const QString path = m_dir->file(broken);
        QVERIFY(QFile::remove(path));
        if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", path));
        else if (kind == "sparse") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(qint64(1) << 30));
        }

        QList<MessageBoxSeen> seen;
        answerMessageBox(QStringLiteral("OK"), &seen);
        TformChertTabScr *w = openTables(kCylindrical);
        QVERIFY(w);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.constFirst().text, "Не удалось открыть файл для чтения «" + path + "»: " + reason);
        QCOMPARE(seen.constFirst().icon, QMessageBox::Critical);
        QVERIFY(w->isVisible());
        QCOMPARE(memo(w, "Memo1")->lines(), left);
        QCOMPARE(memo(w, "Memo2")->lines(), right);
        QVERIFY(!formDoTabCiLVisible());
        QVERIFY(!QApplication::activeModalWidget());
        if (kind == "sparse")
            QCOMPARE(QFileInfo(path).size(), qint64(1) << 30);
    }

    void createdWithTheBuiltInTables()
    {
        auto *w = new TformChertTabScr(Main_Menu->mdiArea(), drawing_tables::kHelpCylindrical);
        QVERIFY(w->isVisible());
        QCOMPARE(memo(w, "Memo1")->lines(), drawing_tables::builtInPinionTable());
        QCOMPARE(memo(w, "Memo2")->lines(), drawing_tables::builtInWheelTable());
    }

    void theWindowAsItLooks()
    {
        write("Nar_Tab1.txt", cp1251File(drawing_tables::builtInPinionTable()));
        write("Nar_Tab2.txt", cp1251File(drawing_tables::builtInWheelTable()));
        TformChertTabScr *w = openTables(kCylindrical);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), "ЧЕРТЕЖНЫЕ ТАБЛИЦЫ ПАРАМЕТРОВ ЗУБЧАТЫХ  КОЛЕС");
        QCOMPARE(w->size(), QSize(780, 494));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        // centred on the main window, its outer position and size as they are
        const QRect main = Main_Menu->frameGeometry();
        QCOMPARE(w->pos(), QPoint(qMax(0, main.left() + (main.width() - 780) / 2),
                                  qMax(0, main.top() + (main.height() - 494) / 2)));

        const auto label = [w](const char *name) { return w->findChild<QLabel *>(QString::fromLatin1(name)); };
        QCOMPARE(label("Label1")->text(), "Для шестерни");
        QCOMPARE(label("Label2")->text(), "Для колеса");
        for (const char *name : {"Label1", "Label2"}) {
            QVERIFY(label(name)->font().bold());
            QCOMPARE(label(name)->font().pixelSize(), 13);
        }
        QVERIFY(label("Label1")->geometry().center().x() < memo(w, "Memo1")->geometry().right());
        QVERIFY(label("Label2")->geometry().center().x() > memo(w, "Memo2")->geometry().left());
        auto *print = w->findChild<QPushButton *>("BitBtn1");
        QCOMPARE(print->text(), "Печатать");
        QVERIFY(print->font().bold());
        QCOMPARE(print->font().pixelSize(), 13);
        QVERIFY(!print->icon().isNull());

        for (const char *name : {"Memo1", "Memo2"}) {
            TableMemo *m = memo(w, name);
            QCOMPARE(m->size(), QSize(380, 415));
            QVERIFY(!m->isReadOnly());
            QCOMPARE(m->frameShape(), QFrame::Box);
            QCOMPARE(m->frameShadow(), QFrame::Plain);
            QCOMPARE(m->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(m->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(m->lineWrapMode(), QPlainTextEdit::NoWrap);
            QVERIFY2(!(m->focusPolicy() & Qt::TabFocus), "the Tab key passes the memo by");
            QVERIFY(m->focusPolicy() & Qt::ClickFocus);
            // a fixed-pitch font 11 pixels high that draws the broken bar itself
            const QFontInfo info(m->font());
            QVERIFY2(info.fixedPitch(), qPrintable(info.family()));
            QCOMPARE(info.pixelSize(), 11);
            QVERIFY(QFontMetrics(m->font()).inFontUcs4(0x00A6));
            QCOMPARE(m->palette().color(QPalette::Text), QColor(Qt::black));
            // a table line of 48 characters fits the memo across
            QVERIFY(QFontMetrics(m->font()).horizontalAdvance(QString(48, u'-')) <= m->viewport()->width());
        }
        QVERIFY(memo(w, "Memo1")->geometry().right() < memo(w, "Memo2")->geometry().left());
    }

    void keyboardInTheMemo()
    {
        write("Nar_Tab1.txt", cp1251File({"ab", "cd"}));
        write("Nar_Tab2.txt", cp1251File({"x"}));
        TformChertTabScr *w = openTables(kCylindrical);
        QVERIFY(w);
        QApplication::setActiveWindow(Main_Menu);
        QVERIFY(QTest::qWaitForWindowActive(Main_Menu));
        TableMemo *m = memo(w, "Memo1");
        m->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), m);
        m->moveCursor(QTextCursor::Start);
        m->moveCursor(QTextCursor::Right);
        for (auto key : {Qt::Key_Return, Qt::Key_Enter})
            for (auto modifiers : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier})
                QTest::keyClick(m, key, modifiers);
        QCOMPARE(m->lines(), (QStringList{"ab", "cd"}));
        QTest::keyClick(m, Qt::Key_Tab);
        QCOMPARE(m->lines(), (QStringList{"a\tb", "cd"}));
        QVERIFY(m->hasFocus());
        QTest::keyClick(m, Qt::Key_Delete);
        QTest::keyClicks(m, "X");
        QCOMPARE(m->lines(), (QStringList{"a\tX", "cd"}));
        QCOMPARE(bytesOf(m_dir->file("Nar_Tab1.txt")), cp1251File({"ab", "cd"}));
        // from the print button, the Tab key finds no memo
        auto *print = w->findChild<QPushButton *>("BitBtn1");
        print->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), print);
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget());
            QVERIFY2(!qobject_cast<TableMemo *>(QApplication::focusWidget()),
                     qPrintable(QApplication::focusWidget()->objectName()));
        }
    }

    // Every opening reads the files anew into a window of its own.
    void twoWindowsIndependent()
    {
        write("Kon_Tab1.txt", cp1251File({"первое"}));
        write("Kon_Tab2.txt", cp1251File({"колесо"}));
        QPointer<TformChertTabScr> first = openTables(kBevel);
        QVERIFY(first);
        write("Kon_Tab1.txt", cp1251File({"второе"}));
        QPointer<TformChertTabScr> second = openTables(kBevel);
        QVERIFY(second);
        QVERIFY(first != second);
        QCOMPARE(Main_Menu->mdiArea()->subWindowList().size(), 2);
        QCOMPARE(memo(first, "Memo1")->lines(), QStringList{"первое"});
        QCOMPARE(memo(second, "Memo1")->lines(), QStringList{"второе"});

        memo(first, "Memo2")->setLines({"правка"});
        QCOMPARE(memo(second, "Memo2")->lines(), QStringList{"колесо"});
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(second);
        QCOMPARE(memo(second, "Memo2")->lines(), QStringList{"колесо"});
        QCOMPARE(bytesOf(m_dir->file("Kon_Tab2.txt")), cp1251File({"колесо"}));
    }

private:
    static bool formDoTabCiLVisible()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(QLatin1String("TformDoTab")) && w->isVisible())
                return true;
        return false;
    }
};

TORKAN_TEST_MAIN(TestTableWindow)
#include "tst_table_window.moc"
