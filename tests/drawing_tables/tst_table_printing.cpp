// "Печатать" of the drawing-table window: one plain-text job per table, pinion first, the memos' text
// as it stands, a new page when a page is full; a failing job shows "Ошибка печати текста." and the
// next table still prints. The jobs print into PDF files, read back with pdftotext.
#include "Files.h"
#include "Fixture.h"
#include "Flow.h"
#include "ModalAnswer.h"
#include "PdfJobs.h"
#include "TableFiles.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "drawing_tables/BuiltInTables.h"
#include "drawing_tables/Startup.h"
#include "drawing_tables/TableMemo.h"
#include "drawing_tables/ViewTabForm.h"
#include "platform/CurrentPrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace testsupport;
using namespace tabletest;
using drawing_tables::TableMemo;

namespace {

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("¦ строка %1 ¦ d  ¦   %2,5").arg(i, 3).arg(i * 7);
    return lines;
}

// What a job put on paper.
enum class Paper {
    None,      // the job never started: no output at all
    Whole,     // every line
    FirstPage, // the lines of the first page, then the job was ended
};

} // namespace

Q_DECLARE_METATYPE(Paper)

class TestTablePrinting : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_dir;

    // The table files of the cylindrical pair, then its window through the menu and both dialogs.
    TformChertTabScr *openTables(const QStringList &pinion, const QStringList &wheel)
    {
        writeBytes(m_dir->file("Nar_Tab1.txt"), cp1251File(pinion));
        writeBytes(m_dir->file("Nar_Tab2.txt"), cp1251File(wheel));
        return qobject_cast<TformChertTabScr *>(
            runToNewWindow(QStringLiteral("Tab_Cilindr"), {QStringLiteral("Vvod"), QStringLiteral("BtnPutToScreen")}));
    }

private slots:
    void initTestCase() { startWindows(drawing_tables::startupWindows()); }
    void init() { m_dir = std::make_unique<ProgramDirFixture>(); }
    void cleanup()
    {
        if (platform::currentIsPdfPrinter())
            platform::setCurrentPrinter(platform::newPrinter(QString()));
        closeAllResultWindows();
        m_dir.reset();
    }

    void printsBothTablesPinionFirst_data()
    {
        QTest::addColumn<QStringList>("pinion");
        QTest::addColumn<QStringList>("wheel");
        QTest::newRow("the cylindrical example")
            << drawing_tables::builtInPinionTable() << drawing_tables::builtInWheelTable();
        QTest::newRow("any text, Cyrillic and blanks kept")
            << QStringList{"Шестерня: m = 6,000", "   отступ   и   пробелы", "¦+-¦"} << QStringList{"Колесо", "z = 40"};
    }
    void printsBothTablesPinionFirst()
    {
        QFETCH(QStringList, pinion);
        QFETCH(QStringList, wheel);
        TformChertTabScr *window = openTables(pinion, wheel);
        QVERIFY(window);
        PdfJobs jobs;
        clickIn(window, QStringLiteral("BitBtn1"));
        QCOMPARE(jobs.started(), 2);
        QCOMPARE(jobs.lines(0), PdfJobs::asPrinted(pinion));
        QCOMPARE(jobs.lines(1), PdfJobs::asPrinted(wheel));
        QCOMPARE(jobs.pages(0).size(), 1);
    }

    // With the PDF printer current, the two jobs are two PDF files beside the printer's file, named
    // after the table files, pinion first; an old file of that name is replaced; the printer's own
    // file is not written. Both pairs, as their dialogs open them.
    void pdfPrinterGivesTwoFiles_data()
    {
        QTest::addColumn<QString>("menuEntry");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("pinionFile");
        QTest::addColumn<QString>("wheelFile");
        QTest::newRow("cylindrical pair") << "Tab_Cilindr" << QStringList{"Vvod", "BtnPutToScreen"} << "Nar_Tab1"
                                          << "Nar_Tab2";
        QTest::newRow("bevel pair") << "Tab_Konich" << QStringList{"Vvod", "BtnPutToScreen"} << "Kon_Tab1"
                                    << "Kon_Tab2";
    }
    void pdfPrinterGivesTwoFiles()
    {
        QFETCH(QString, menuEntry);
        QFETCH(QStringList, clicks);
        QFETCH(QString, pinionFile);
        QFETCH(QString, wheelFile);
        const QStringList pinion = numberedLines(70); // over a page
        const QStringList wheel{"Колесо: z = 40", "   d =  240,000"};
        writeBytes(m_dir->file(pinionFile + ".txt"), cp1251File(pinion));
        writeBytes(m_dir->file(wheelFile + ".txt"), cp1251File(wheel));
        QTemporaryDir out;
        QVERIFY(writeBytes(out.filePath(wheelFile + ".pdf"), "old"));
        platform::setCurrentPdfPrinter(out.filePath("отчёт.pdf"));
        auto *window = qobject_cast<TformChertTabScr *>(runToNewWindow(menuEntry, clicks));
        QVERIFY(window);
        QList<MessageBoxSeen> errors;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &errors);
            clickIn(window, QStringLiteral("BitBtn1"));
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).text));
        QStringList files{pinionFile + ".pdf", wheelFile + ".pdf"};
        files.sort();
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
        QCOMPARE(PdfJobs::linesOf(out.filePath(pinionFile + ".pdf")), PdfJobs::asPrinted(pinion));
        QCOMPARE(PdfJobs::pagesOf(out.filePath(pinionFile + ".pdf")).size(), 2);
        QCOMPARE(PdfJobs::linesOf(out.filePath(wheelFile + ".pdf")), PdfJobs::asPrinted(wheel));
        // pinion first: its file was written before the wheel's
        QVERIFY(QFileInfo(out.filePath(pinionFile + ".pdf")).lastModified() <=
                QFileInfo(out.filePath(wheelFile + ".pdf")).lastModified());
        QVERIFY(platform::currentIsPdfPrinter());
    }

    // A folder the PDF printer cannot write into: each job shows the table printing's own error box.
    void pdfPrinterFolderGone()
    {
        TformChertTabScr *window = openTables({"шестерня"}, {"колесо"});
        QVERIFY(window);
        platform::setCurrentPdfPrinter(m_dir->file("нет папки/отчёт.pdf"));
        QList<MessageBoxSeen> errors;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &errors);
            clickIn(window, QStringLiteral("BitBtn1"));
        }
        QCOMPARE(errors.size(), 2);
        for (const MessageBoxSeen &e : std::as_const(errors))
            QCOMPARE(e.text, QStringLiteral("Ошибка печати текста."));
        QVERIFY(!QFileInfo::exists(m_dir->file("нет папки")));
    }

    // The lines a file holds are the lines on screen and on paper, whatever ends them.
    void fileLinesOnScreenAndOnPaper()
    {
        writeBytes(m_dir->file("Nar_Tab1.txt"), "+---\r\xa6 a \r\xa6 b \n\xa6 c \r\n+---");
        writeBytes(m_dir->file("Nar_Tab2.txt"), "z\rw\r\n");
        auto *window = qobject_cast<TformChertTabScr *>(
            runToNewWindow(QStringLiteral("Tab_Cilindr"), {QStringLiteral("Vvod"), QStringLiteral("BtnPutToScreen")}));
        QVERIFY(window);
        const QStringList pinion{"+---", "¦ a ", "¦ b ", "¦ c ", "+---"};
        const QStringList wheel{"z", "w"};
        QCOMPARE(memo(window, "Memo1")->lines(), pinion);
        QCOMPARE(memo(window, "Memo2")->lines(), wheel);
        PdfJobs jobs;
        clickIn(window, QStringLiteral("BitBtn1"));
        QCOMPARE(jobs.started(), 2);
        QCOMPARE(jobs.lines(0), PdfJobs::asPrinted(pinion));
        QCOMPARE(jobs.lines(1), PdfJobs::asPrinted(wheel));
    }

    // A table of 56 lines fits a page; a long one runs on over further pages, every line in order.
    void longTableRunsOverPages()
    {
        const QStringList long200 = numberedLines(200);
        TformChertTabScr *window = openTables(long200, {"колесо"});
        QVERIFY(window);
        PdfJobs jobs;
        clickIn(window, QStringLiteral("BitBtn1"));
        QCOMPARE(jobs.lines(0), PdfJobs::asPrinted(long200));
        QVERIFY2(jobs.pages(0).size() >= 3, qPrintable(QString::number(jobs.pages(0).size())));
        QCOMPARE(jobs.lines(1), QStringList{"колесо"});
    }

    // On paper a table keeps the printed reports' 15 mm from every edge, on every page: the text
    // starts 15 mm from the left and the top, and no line comes nearer than that to the bottom.
    void tablesKeepTheReportsMargins()
    {
        TformChertTabScr *window = openTables(numberedLines(200), drawing_tables::builtInWheelTable());
        QVERIFY(window);
        PdfJobs jobs;
        clickIn(window, QStringLiteral("BitBtn1"));
        QCOMPARE(jobs.started(), 2);
        const double margin = 15.0 / 25.4 * 72.0;
        for (int job = 0; job < 2; ++job) {
            const QList<PdfJobs::PageBox> pages = jobs.pageBoxes(job);
            QVERIFY(!pages.isEmpty());
            for (const PdfJobs::PageBox &page : pages) {
                const QString where = QStringLiteral("job %1: text %2,%3 to %4,%5 on %6×%7 pt")
                                          .arg(job + 1)
                                          .arg(page.text.left())
                                          .arg(page.text.top())
                                          .arg(page.text.right())
                                          .arg(page.text.bottom())
                                          .arg(page.paper.width())
                                          .arg(page.paper.height());
                QVERIFY2(qAbs(page.text.left() - margin) < 1.0, qPrintable(where));
                QVERIFY2(qAbs(page.text.top() - margin) < 2.0, qPrintable(where));
                QVERIFY2(page.text.bottom() <= page.paper.height() - margin + 1.0, qPrintable(where));
                QVERIFY2(page.text.right() <= page.paper.width() - margin + 1.0, qPrintable(where));
            }
        }
        QVERIFY(jobs.pageBoxes(0).size() >= 3);
    }

    void emptyMemoPrintsAJobWithoutLines()
    {
        TformChertTabScr *window = openTables({}, {"колесо"});
        QVERIFY(window);
        QVERIFY(memo(window, "Memo1")->toPlainText().isEmpty());
        PdfJobs jobs;
        clickIn(window, QStringLiteral("BitBtn1"));
        QCOMPARE(jobs.started(), 2);
        QVERIFY2(bytesOf(jobs.pdf(0)).startsWith("%PDF"), "the empty table's job was started and ended");
        QCOMPARE(jobs.lines(0), QStringList());
        QCOMPARE(jobs.lines(1), QStringList{"колесо"});
    }

    // What the user typed is printed; the file keeps what it held.
    void editedTextPrintedFileUntouched()
    {
        const QStringList pinion = drawing_tables::builtInPinionTable();
        TformChertTabScr *window = openTables(pinion, {"колесо"});
        QVERIFY(window);
        TableMemo *m = memo(window, "Memo1");
        m->setFocus();
        QTextCursor cursor = m->textCursor();
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::Down);
        cursor.movePosition(QTextCursor::EndOfLine);
        m->setTextCursor(cursor);
        QTest::keyClicks(m, " mm");
        QTest::keyClick(m, Qt::Key_Return); // starts no line
        const QByteArray before = bytesOf(m_dir->file("Nar_Tab1.txt"));

        PdfJobs jobs;
        clickIn(window, QStringLiteral("BitBtn1"));
        QStringList edited = pinion;
        edited[1] += " mm";
        QCOMPARE(m->lines(), edited);
        QCOMPARE(jobs.lines(0), PdfJobs::asPrinted(edited));
        QCOMPARE(bytesOf(m_dir->file("Nar_Tab1.txt")), before);
        QCOMPARE(before, cp1251File(pinion));
    }

    // A tab in a memo prints to the next tab stop, as it shows on screen.
    void tabPrintsToTheNextStop()
    {
        TformChertTabScr *window = openTables({"a\tb", "abcdefgh\tc"}, {"колесо"});
        QVERIFY(window);
        PdfJobs jobs;
        clickIn(window, QStringLiteral("BitBtn1"));
        QCOMPARE(jobs.lines(0), (QStringList{"a       b", "abcdefgh        c"}));
    }

    // Each failing job shows the message once; the other table prints all the same.
    void failingJob_data()
    {
        QTest::addColumn<QList<JobPrinter>>("plan");
        QTest::addColumn<int>("messages");
        QTest::addColumn<Paper>("pinion"); // a table of 200 lines
        QTest::addColumn<Paper>("wheel");  // one line
        QTest::newRow("first job cannot start")
            << QList<JobPrinter>{JobPrinter::NotStarting} << 1 << Paper::None << Paper::Whole;
        QTest::newRow("second job cannot start")
            << QList<JobPrinter>{JobPrinter::Pdf, JobPrinter::NotStarting} << 1 << Paper::Whole << Paper::None;
        QTest::newRow("no default printer, both jobs")
            << QList<JobPrinter>{JobPrinter::NoPrinter, JobPrinter::NoPrinter} << 2 << Paper::None << Paper::None;
        QTest::newRow("first job's second page fails")
            << QList<JobPrinter>{JobPrinter::FailingNewPage} << 1 << Paper::FirstPage << Paper::Whole;
    }
    void failingJob()
    {
        QFETCH(QList<JobPrinter>, plan);
        QFETCH(int, messages);
        QFETCH(Paper, pinion);
        QFETCH(Paper, wheel);
        const QStringList tables[] = {numberedLines(200), {"колесо"}};
        TformChertTabScr *window = openTables(tables[0], tables[1]);
        QVERIFY(window);

        PdfJobs jobs(plan);
        QList<MessageBoxSeen> seen;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &seen);
            clickIn(window, QStringLiteral("BitBtn1"));
        }
        QCOMPARE(jobs.started(), 2);
        QCOMPARE(seen.size(), messages);
        for (const MessageBoxSeen &box : std::as_const(seen)) {
            QCOMPARE(box.title, "Error");
            QCOMPARE(box.text, "Ошибка печати текста.");
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.buttons, QStringList{"OK"});
        }
        const Paper paper[] = {pinion, wheel};
        for (int job = 0; job < 2; ++job) {
            QCOMPARE(QFile::exists(jobs.pdf(job)), paper[job] != Paper::None);
            const QStringList printed = paper[job] == Paper::None ? QStringList() : jobs.lines(job);
            const QStringList all = PdfJobs::asPrinted(tables[job]);
            switch (paper[job]) {
            case Paper::None:
                break;
            case Paper::Whole:
                QCOMPARE(printed, all);
                break;
            case Paper::FirstPage:
                // the job was ended with what it had printed: the table's beginning, up to where the
                // page was full
                QCOMPARE(jobs.pages(job).size(), 1);
                QVERIFY(printed.size() > 10 && printed.size() < all.size());
                QCOMPARE(printed, all.mid(0, printed.size()));
                break;
            }
        }
        QVERIFY(window->isVisible());
        QCOMPARE(memo(window, "Memo1")->lines(), tables[0]);
    }
};

TORKAN_TEST_MAIN(TestTablePrinting)
#include "tst_table_printing.moc"
