// "Печатать" of a result window: the print dialog, saving as RTF through print-to-file, printing, and
// their failures, on a small report window of the test's own. The dialogs are answered by the test.
#include "Files.h"
#include "Fixture.h"
#include "Flow.h"
#include "ModalAnswer.h"
#include "RtfReader.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "app/ResultWindow.h"
#include "platform/Application.h"
#include "platform/PrintSave.h"
#include "platform/RichEdit.h"
#include "platform/testing/DialogAnswers.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <optional>

using namespace testsupport;
using platform::testing::answerPrintDialog;
using platform::testing::answerSaveDialog;

namespace {

// 120 lines, so that printing runs over a page: Cyrillic, runs of blanks, decimal commas and points.
QStringList smallReportLines()
{
    QStringList lines{QString(40, QLatin1Char('-')), "Параметры передачи :", "Модуль M= 6",
                      "Межосевое расстояние           aw= 210,000", "  блок  с  пробелами  "};
    for (int i = lines.size(); i < 120; ++i)
        lines << QStringLiteral("Строка %1: d = %2,5 мм").arg(i + 1).arg(i * 3);
    return lines;
}

// A report window as a calculation builds one, reduced to the frame's own controls.
class SmallReportWindow : public app::ReportWindow
{
public:
    explicit SmallReportWindow(QMdiArea *frame)
        : app::ReportWindow(frame, app::Placement::ClientCenter, app::HelpTopic::KonGeom)
    {
        QWidget *form = content();
        form->setProperty("pixelFont", QStringLiteral("11px MS Sans Serif"));
        form->setWindowTitle(QStringLiteral("Отчёт"));
        form->resize(300, 80);
        auto *buffer = new platform::RichEdit(form);
        buffer->setObjectName(QStringLiteral("RichEdit1"));
        buffer->setText(QStringLiteral("RichEdit1"));
        auto *print = new QPushButton(QStringLiteral("Печатать"), form);
        print->setObjectName(QStringLiteral("BitBtn1"));
        print->setGeometry(8, 48, 96, 25);
        auto *help = new QPushButton(QStringLiteral("Помощь"), form);
        help->setObjectName(QStringLiteral("btnHelp"));
        help->setGeometry(213, 48, 79, 25);
        open(buffer, print, help);
    }
    QString reportFileName() const override { return QStringLiteral("Small.txt"); }
    QStringList reportLines() const override { return smallReportLines(); }
};

SmallReportWindow *openSmallReport()
{
    auto *w = new SmallReportWindow(Main_Menu->mdiArea());
    // as a calculation's handler runs it: an error ends in the error box
    platform::handler([w] { app::writeAndShowReport(*w); })();
    return w;
}

struct SaveDialogSeen
{
    QString title, defaultExt, filter, proposed;
};

} // namespace

class TestPrintSave : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_dir;
    SmallReportWindow *m_window = nullptr;
    int m_printDialogs = 0;
    bool m_boxOfferedAndCleared = false;
    QList<SaveDialogSeen> m_saveDialogs;

    // The print dialog confirmed with the print-to-file box as given (nothing for cancel).
    void answerPrint(std::optional<bool> printToFile, std::function<void(QPrinter &)> setUp = {})
    {
        answerPrintDialog([this, printToFile, setUp](platform::PrintDialog &dialog, QPrinter &printer) {
            ++m_printDialogs;
            m_boxOfferedAndCleared = dialog.offerPrintToFile && !dialog.printToFile;
            if (!printToFile)
                return false;
            dialog.printToFile = *printToFile;
            if (setUp)
                setUp(printer);
            return true;
        });
    }
    void answerSave(std::optional<QString> name)
    {
        answerSaveDialog([this, name](const platform::SaveDialog &d) {
            m_saveDialogs.append({d.title, d.defaultExt, d.filter, d.fileName});
            return name;
        });
    }
    void print() { clickIn(m_window, QStringLiteral("BitBtn1")); }

private slots:
    void initTestCase() { startWindows({}); }
    void init()
    {
        m_dir = std::make_unique<ProgramDirFixture>();
        m_printDialogs = 0;
        m_saveDialogs.clear();
        m_window = openSmallReport();
        QCOMPARE(m_window->reportBuffer()->lines(), smallReportLines());
    }
    void cleanup()
    {
        answerPrintDialog({});
        answerSaveDialog({});
        closeAllResultWindows();
        m_dir.reset();
    }

    void cancelChangesNothing()
    {
        answerPrint(std::nullopt);
        answerSave(m_dir->file("never.rtf"));
        print();
        QCOMPARE(m_printDialogs, 1);
        QVERIFY(m_saveDialogs.isEmpty());
        QVERIFY(m_boxOfferedAndCleared);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Small.txt"});
    }

    void printToFileThenCancel()
    {
        answerPrint(true);
        answerSave(std::nullopt);
        print();
        QCOMPARE(m_saveDialogs.size(), 1);
        QCOMPARE(m_saveDialogs.at(0).title, "Печать в файл: ");
        QCOMPARE(m_saveDialogs.at(0).defaultExt, "rtf");
        QCOMPARE(m_saveDialogs.at(0).filter, "RTF files (*.rtf)|*.RTF");
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Small.txt"});
    }

    void printToFileSavesRtf_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension: .rtf added") << "Отчёт"
                                                  << "Отчёт.rtf";
        QTest::newRow(".txt keeps its name, RTF inside") << "report.txt"
                                                         << "report.txt";
        QTest::newRow("upper-case extension") << "REPORT.RTF"
                                              << "REPORT.RTF";
    }
    void printToFileSavesRtf()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        answerPrint(true);
        answerSave(m_dir->file(typed));
        print();
        const QByteArray rtf = bytesOf(m_dir->file(written));
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(rtf.contains("MS Sans Serif;"));
        QCOMPARE(rtfParagraphs(rtf), m_window->reportBuffer()->lines());
        QCOMPARE(rtfParagraphs(rtf).at(3), "Межосевое расстояние           aw= 210,000");
    }

    void savingOverAFileReplacesItAndNameIsProposedAgain()
    {
        QFile old(m_dir->file("old.rtf"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
        old.close();
        answerPrint(true);
        answerSave(m_dir->file("old.rtf"));
        print();
        m_boxOfferedAndCleared = false;
        print();
        QVERIFY(m_boxOfferedAndCleared); // ticked the first time, cleared again the second
        QCOMPARE(m_saveDialogs.size(), 2);
        QCOMPARE(m_saveDialogs.at(0).proposed, QString());
        QCOMPARE(m_saveDialogs.at(1).proposed, m_dir->file("old.rtf"));
        QCOMPARE(rtfParagraphs(bytesOf(m_dir->file("old.rtf"))), smallReportLines());

        // another window's save dialog is its own
        clickIn(openSmallReport(), QStringLiteral("BitBtn1"));
        QCOMPARE(m_saveDialogs.last().proposed, QString());
    }

    void saveErrorIsShownAndBufferKept()
    {
        answerPrint(true);
        answerSave(m_dir->file("нет папки/отчёт.rtf"));
        QList<MessageBoxSeen> seen;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &seen);
            print();
        }
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).icon, QMessageBox::Critical);
        QVERIFY2(seen.at(0).text.contains(m_dir->file("нет папки/отчёт.rtf")), qPrintable(seen.at(0).text));
        QCOMPARE(m_window->reportBuffer()->lines(), smallReportLines());
        QVERIFY(m_window->isVisible());
    }

    void printsEveryLineToPdf()
    {
        const QString pdf = m_dir->file("report.pdf");
        answerPrint(false, [pdf](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
        answerSave(m_dir->file("never.rtf"));
        print();
        QVERIFY(m_saveDialogs.isEmpty());
        QVERIFY(bytesOf(pdf).startsWith("%PDF"));
        QCOMPARE(platform::currentPrinter().docName(), QString());

        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is needed to read the printed pages");
        QProcess p;
        p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished());
        // the text as the page shows it; runs of blanks come back as one
        const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        qsizetype from = 0;
        for (const QString &line : m_window->reportBuffer()->lines()) {
            const qsizetype at = text.indexOf(line.simplified(), from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("not printed in order: ") + line));
            from = at + line.simplified().size();
        }
    }

    void printerErrorIsShown()
    {
        answerPrint(false, [](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(QStringLiteral("Нет такого принтера"));
        });
        QList<MessageBoxSeen> seen;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &seen);
            print();
        }
        if (seen.isEmpty())
            QSKIP("this machine printed without a printer");
        QCOMPARE(seen.at(0).icon, QMessageBox::Critical);
        QVERIFY2(seen.at(0).text.contains(QStringLiteral("Принтер")), qPrintable(seen.at(0).text));
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->reportBuffer()->lines(), smallReportLines());
    }

    void failedReportPrintsItsPlaceholder()
    {
        closeAllResultWindows();
        QFile::remove(m_dir->file("Small.txt"));
        QVERIFY(QDir().mkdir(m_dir->file("Small.txt")));
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), nullptr);
            m_window = openSmallReport();
        }
        answerPrint(true);
        answerSave(m_dir->file("placeholder.rtf"));
        print();
        QCOMPARE(rtfParagraphs(bytesOf(m_dir->file("placeholder.rtf"))), QStringList{"RichEdit1"});
    }
};

TORKAN_TEST_MAIN(TestPrintSave)
#include "tst_print_save.moc"
