// "Печатать" of a result window: the print dialog, saving as RTF through print-to-file, printing, and
// their failures, on a small report window of the test's own. The dialogs are answered by the test,
// through the seam or, for the print dialog itself, from inside its own loop; the saved RTF is read
// back by pandoc or LibreOffice, the printed pages by poppler, and a real print queue is used when
// the machine has one.
#include "Files.h"
#include "Fixture.h"
#include "Flow.h"
#include "LayoutCheck.h"
#include "ModalAnswer.h"
#include "RtfReader.h"
#include "TestMain.h"
#include "Unprivileged.h"
#include "app/Menu_red.h"
#include "app/ResultWindow.h"
#include "platform/Application.h"
#include "platform/CurrentPrinter.h"
#include "platform/PrintDialog.h"
#include "platform/RichEdit.h"
#include "platform/SaveDialog.h"
#include "platform/testing/DialogAnswers.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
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
        : app::ReportWindow(frame, app::Placement::ClientCenter, app::HelpTopic{u"Kon_Geom.htm"})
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

QStringList namesOf(const QList<platform::PrinterEntry> &printers)
{
    QStringList names;
    for (const platform::PrinterEntry &p : printers)
        names << p.name;
    return names;
}

QStringList objectNames(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *w : widgets)
        names << w->objectName();
    names.sort();
    return names;
}

// What the print dialog offered when it opened.
struct PrintDialogSeen
{
    QString title;
    QStringList printers;
    QString proposed;
    bool boxShown = false, boxEnabled = false, boxTicked = true;
    QStringList buttons, combos, edits; // the controls the user can work
    bool pdfFileShown = false;
};

PrintDialogSeen describe(platform::PrintDialogForm *d)
{
    PrintDialogSeen seen;
    seen.title = d->windowTitle();
    auto *printers = d->findChild<QComboBox *>(QStringLiteral("cbPrinter"));
    for (int i = 0; printers && i < printers->count(); ++i)
        seen.printers << printers->itemText(i);
    seen.proposed = d->printerName();
    if (auto *box = d->findChild<QCheckBox *>(QStringLiteral("cbPrintToFile"))) {
        seen.boxShown = box->isVisible() && box->text() == QStringLiteral("Печать в файл");
        seen.boxEnabled = box->isEnabled();
        seen.boxTicked = box->isChecked();
    }
    QList<QWidget *> buttons, combos, edits;
    for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
        buttons << b;
    for (QComboBox *c : d->findChildren<QComboBox *>())
        combos << c;
    for (QLineEdit *e : d->findChildren<QLineEdit *>())
        edits << e;
    for (QAbstractSpinBox *e : d->findChildren<QAbstractSpinBox *>())
        edits << e;
    if (auto *file = d->findChild<QLineEdit *>(QStringLiteral("EdtPdfFile")))
        seen.pdfFileShown = file->isVisible();
    seen.buttons = objectNames(buttons);
    seen.combos = objectNames(combos);
    seen.edits = objectNames(edits);
    return seen;
}

void tickPrintToFile(platform::PrintDialogForm *d, bool tick)
{
    d->findChild<QCheckBox *>(QStringLiteral("cbPrintToFile"))->setChecked(tick);
}

// The print jobs the queue knows, finished ones included, as "lpstat" lists them.
QStringList jobsOf(const QString &queue)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("lpstat")),
            {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue});
    p.waitForFinished();
    QStringList jobs;
    for (const QString &line : QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            jobs << line.section(QLatin1Char(' '), 0, 0);
    return jobs;
}

// The PDF printer chosen in the real print dialog, its file typed or chosen through "Обзор…", then OK.
void choosePdfPrinter(platform::PrintDialogForm *d, const QString &typed, bool browse)
{
    auto *printers = d->findChild<QComboBox *>(QStringLiteral("cbPrinter"));
    printers->setCurrentIndex(printers->findText(QStringLiteral("Файл PDF")));
    if (browse)
        clickIn(d, QStringLiteral("btnBrowse"));
    else
        d->findChild<QLineEdit *>(QStringLiteral("EdtPdfFile"))->setText(typed);
    clickIn(d, QStringLiteral("btnOK"));
}

// Where the report's text stands on the first page of a PDF, against A4 with the report's 15 mm
// (42.5 points) margins; empty when it stands right.
QString marginFaults(const QString &pdf)
{
    const PdfPage page = firstPageOf(pdf);
    if (!page.failure.isEmpty())
        return page.failure;
    QStringList faults;
    if (qAbs(page.size.width() - 595.28) > 1 || qAbs(page.size.height() - 841.89) > 1)
        faults << QStringLiteral("paper %1 × %2 pt, not A4").arg(page.size.width()).arg(page.size.height());
    if (page.text.left() < 42.0 || page.text.left() > 44.5)
        faults << QStringLiteral("text %1 pt from the left edge").arg(page.text.left());
    if (page.text.top() < 42.0 || page.text.top() > 45.5)
        faults << QStringLiteral("text %1 pt from the top edge").arg(page.text.top());
    if (page.text.right() > page.size.width() - 42.0)
        faults << QStringLiteral("text up to %1 pt").arg(page.text.right());
    if (page.text.bottom() > page.size.height() - 42.0)
        faults << QStringLiteral("text down to %1 pt").arg(page.text.bottom());
    return faults.join(QStringLiteral("; "));
}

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
        if (platform::currentIsPdfPrinter())
            platform::setCurrentPrinter(platform::newPrinter(QString()));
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

    // A printer that cannot start its run: one that writes into a folder that is not there (a queue
    // that refuses the job cannot be had on every machine).
    void printerErrorIsShown()
    {
        const QString nowhere = m_dir->file("нет папки/report.pdf");
        answerPrint(false, [nowhere](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(nowhere);
        });
        QList<MessageBoxSeen> seen;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &seen);
            print();
        }
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).icon, QMessageBox::Critical);
        QVERIFY2(seen.at(0).text.contains(nowhere), qPrintable(seen.at(0).text));
        QVERIFY(!QFileInfo::exists(m_dir->file("нет папки")));
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->reportBuffer()->lines(), smallReportLines());
    }

    // A report that could not be written is not in the buffer: "Печатать" says so, naming the file,
    // and neither the print dialog nor the save dialog opens.
    void failedReportIsNotPrinted()
    {
        closeAllResultWindows();
        QFile::remove(m_dir->file("Small.txt"));
        QVERIFY(QDir().mkdir(m_dir->file("Small.txt")));
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), nullptr);
            m_window = openSmallReport();
        }
        QVERIFY(!m_window->reportLoaded());
        answerPrint(true);
        answerSave(m_dir->file("placeholder.rtf"));
        QList<MessageBoxSeen> seen;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &seen);
            print();
        }
        QCOMPARE(m_printDialogs, 0);
        QVERIFY(m_saveDialogs.isEmpty());
        QVERIFY(!QFile::exists(m_dir->file("placeholder.rtf")));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).icon, QMessageBox::Critical);
        QCOMPARE(seen.at(0).text,
                 QStringLiteral("Отчёт не был записан в файл «%1»: печатать и копировать нечего. Устраните причину "
                                "ошибки и выполните расчёт снова.")
                     .arg(m_dir->file("Small.txt")));
        QVERIFY(m_window->isVisible());
    }

    // The real dialog, as "Печатать" shows it: the system's printers with the current one proposed,
    // the print-to-file box cleared, nothing else to fill in; then closed one way or another.
    void realDialogOffersPrintersAndTheBox_data()
    {
        QTest::addColumn<QString>("closeBy");
        QTest::addColumn<bool>("saved");
        QTest::newRow("box ticked, OK: straight to the save dialog") << "btnOK" << true;
        QTest::newRow("box ticked, Отмена: nothing") << "btnCancel" << false;
        QTest::newRow("box ticked, Escape: nothing") << "Escape" << false;
        QTest::newRow("box ticked, title bar's close: nothing") << "close" << false;
    }
    void realDialogOffersPrintersAndTheBox()
    {
        QFETCH(QString, closeBy);
        QFETCH(bool, saved);
        answerSave(m_dir->file("Отчёт"));
        std::optional<PrintDialogSeen> seen;
        bool okEnabledTicked = false;
        QStringList faults;
        answerModal<platform::PrintDialogForm>([&](platform::PrintDialogForm *d) {
            seen = describe(d);
            faults = layoutFaults(d);
            tickPrintToFile(d, true);
            okEnabledTicked = d->findChild<QPushButton *>(QStringLiteral("btnOK"))->isEnabled();
            if (closeBy == QLatin1String("Escape"))
                QTest::keyClick(d, Qt::Key_Escape);
            else if (closeBy == QLatin1String("close"))
                d->close();
            else
                clickIn(d, closeBy);
        });
        const QString proposedBefore = platform::readyCurrentPrinter().printerName();
        print();
        QVERIFY(seen);
        QCOMPARE(seen->title, "Печать");
        const QStringList queues = namesOf(platform::systemPrinters());
        QCOMPARE(seen->printers, queues + QStringList{"Файл PDF"});
        QCOMPARE(seen->proposed, queues.isEmpty() ? QStringLiteral("Файл PDF") : proposedBefore);
        QVERIFY(seen->boxShown);
        QVERIFY(seen->boxEnabled);
        QVERIFY(!seen->boxTicked);
        QVERIFY(okEnabledTicked);
        // no page range, no selection, no copies; a file name only for the PDF printer
        QCOMPARE(seen->buttons, (QStringList{"btnBrowse", "btnCancel", "btnOK", "btnProperties", "cbPrintToFile"}));
        QCOMPARE(seen->combos, QStringList{"cbPrinter"});
        QCOMPARE(seen->edits, QStringList{"EdtPdfFile"});
        QCOMPARE(seen->pdfFileShown, seen->proposed == QStringLiteral("Файл PDF"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        QCOMPARE(m_saveDialogs.size(), saved ? 1 : 0);
        QCOMPARE(QFile::exists(m_dir->file("Отчёт.rtf")), saved);
        if (saved)
            QCOMPARE(rtfParagraphs(bytesOf(m_dir->file("Отчёт.rtf"))), smallReportLines());
        QCOMPARE(platform::currentPrinter().printerName(), proposedBefore);
    }

    void realDialogClearsTheBoxOnEveryShowing()
    {
        answerSave(std::nullopt);
        QList<bool> ticked;
        for (int showing = 0; showing < 3; ++showing) {
            answerModal<platform::PrintDialogForm>([&](platform::PrintDialogForm *d) {
                ticked << describe(d).boxTicked;
                tickPrintToFile(d, true);
                clickIn(d, QStringLiteral("btnOK"));
            });
            print();
        }
        QCOMPARE(ticked, (QList<bool>{false, false, false}));
        QCOMPARE(m_saveDialogs.size(), 3);
    }

    // Saving as a user does, every dialog real: the print dialog, one box, the save dialog, and no
    // other question, not even over a file of that name.
    void realDialogsAllTheWay()
    {
        QVERIFY(writeBytes(m_dir->file("Отчёт.rtf"), "old"));
        QStringList dialogs;
        QList<MessageBoxSeen> questions;
        MessageBoxAnswerer any(QStringLiteral("OK"), &questions);
        answerModal<platform::PrintDialogForm>([&](platform::PrintDialogForm *d) {
            dialogs << d->windowTitle();
            answerModal<QFileDialog>([&](QFileDialog *f) {
                dialogs << f->windowTitle();
                f->selectFile(m_dir->file("Отчёт"));
                static_cast<QDialog *>(f)->accept(); // the file dialog's own accept, as its button calls it
            });
            tickPrintToFile(d, true);
            clickIn(d, QStringLiteral("btnOK"));
        });
        print();
        QCOMPARE(dialogs, (QStringList{"Печать", "Печать в файл: "}));
        QCOMPARE(questions.size(), 0);
        QCOMPARE(rtfParagraphs(bytesOf(m_dir->file("Отчёт.rtf"))), smallReportLines());
    }

    // The dialog's window given a list of printers: which one it proposes, what it says of it, and
    // what OK needs.
    void dialogChoosesAmongPrinters_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("pdfFile");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("okWithoutBox");
        QTest::newRow("the proposed printer") << QStringList{"Лазерный", "HP", "PDF"} << "HP"
                                              << "/tmp/отчёт.pdf"
                                              << "HP"
                                              << "Готов HP" << true;
        QTest::newRow("proposed one gone: the first") << QStringList{"Лазерный", "PDF"} << "HP"
                                                      << "/tmp/отчёт.pdf"
                                                      << "Лазерный"
                                                      << "Готов Лазерный" << true;
        QTest::newRow("nothing proposed: the first") << QStringList{"PDF"} << ""
                                                     << "/tmp/отчёт.pdf"
                                                     << "PDF"
                                                     << "Готов PDF" << true;
        QTest::newRow("the PDF printer proposed") << QStringList{"Лазерный"} << "Файл PDF"
                                                  << "/tmp/отчёт.pdf"
                                                  << "Файл PDF"
                                                  << "Готов" << true;
        QTest::newRow("the PDF printer without a file name") << QStringList{"Лазерный"} << "Файл PDF"
                                                             << ""
                                                             << "Файл PDF"
                                                             << "Готов" << false;
        QTest::newRow("no printer installed: the PDF printer alone") << QStringList{} << "HP"
                                                                     << "/tmp/отчёт.pdf"
                                                                     << "Файл PDF"
                                                                     << "Готов" << true;
    }
    void dialogChoosesAmongPrinters()
    {
        QFETCH(QStringList, printers);
        QFETCH(QString, proposed);
        QFETCH(QString, pdfFile);
        QFETCH(QString, chosen);
        QFETCH(QString, status);
        QFETCH(bool, okWithoutBox);
        QList<platform::PrinterEntry> entries;
        for (const QString &name : printers)
            entries.append({name, "Готов " + name, "Модель " + name, "Комната " + name, "О принтере " + name});
        platform::PrintDialogForm form(Main_Menu, entries, proposed, true, pdfFile);
        form.show();
        auto *combo = form.findChild<QComboBox *>("cbPrinter");
        auto *ok = form.findChild<QPushButton *>("btnOK");
        auto *box = form.findChild<QCheckBox *>("cbPrintToFile");
        auto *file = form.findChild<QLineEdit *>("EdtPdfFile");
        const bool pdf = chosen == QStringLiteral("Файл PDF");
        QCOMPARE(form.printerName(), chosen);
        QCOMPARE(form.pdfPrinterChosen(), pdf);
        QCOMPARE(combo->count(), printers.size() + 1);
        QCOMPARE(combo->itemText(combo->count() - 1), "Файл PDF");
        QVERIFY(combo->isEnabled());
        QCOMPARE(form.findChild<QPushButton *>("btnProperties")->isEnabled(), !pdf);
        QCOMPARE(file->isVisible(), pdf);
        QCOMPARE(form.findChild<QPushButton *>("btnBrowse")->isVisible(), pdf);
        QCOMPARE(file->text(), pdfFile);
        QCOMPARE(form.pdfFileName(), pdfFile);
        QCOMPARE(form.findChild<QLabel *>("LabelStatus")->text(), status);
        QCOMPARE(form.findChild<QLabel *>("LabelType")->text(), pdf ? "Документ PDF, A4" : "Модель " + chosen);
        QCOMPARE(form.findChild<QLabel *>("LabelWhere")->text(), pdf ? "Файл на диске" : "Комната " + chosen);
        QCOMPARE(form.findChild<QLabel *>("LabelComment")->text(), pdf ? "" : "О принтере " + chosen);
        QVERIFY(box->isVisible());
        QVERIFY(box->isEnabled());
        QVERIFY(!form.printToFile());
        QCOMPARE(ok->isEnabled(), okWithoutBox);
        box->setChecked(true);
        QVERIFY(ok->isEnabled());
        QVERIFY(form.printToFile());
        box->setChecked(false);
        QCOMPARE(ok->isEnabled(), okWithoutBox);
        // the PDF printer needs a file name: cleared, OK waits for one
        if (pdf) {
            file->clear();
            QVERIFY(!ok->isEnabled());
            file->setText(QStringLiteral("/tmp/другой.pdf"));
            QVERIFY(ok->isEnabled());
            QCOMPARE(form.pdfFileName(), "/tmp/другой.pdf");
        }

        // the printer list is heard by its purpose, not by the entry it shows: a reader on Linux names
        // a combo box by its label relation
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(combo);
        QVERIFY(heard);
        const auto labels = heard->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        for (const auto &[label, relation] : labels)
            QCOMPARE(label->text(QAccessible::Name), "Принтер");

        // another printer of the list shows its own details
        if (printers.size() > 1 && !pdf) {
            const int other = combo->currentIndex() == 0 ? 1 : 0;
            combo->setCurrentIndex(other);
            QCOMPARE(form.printerName(), printers.at(other));
            QCOMPARE(form.findChild<QLabel *>("LabelStatus")->text(), "Готов " + printers.at(other));
            QCOMPARE(form.findChild<QLabel *>("LabelType")->text(), "Модель " + printers.at(other));
        }
        // choosing the PDF printer shows its file and takes its properties away; a queue again, back
        if (!printers.isEmpty()) {
            const int queue = pdf ? 0 : combo->currentIndex();
            combo->setCurrentIndex(combo->count() - 1);
            QVERIFY(file->isVisible());
            QVERIFY(form.findChild<QPushButton *>("btnBrowse")->isVisible());
            QVERIFY(!form.findChild<QPushButton *>("btnProperties")->isEnabled());
            QCOMPARE(form.findChild<QLabel *>("LabelType")->text(), "Документ PDF, A4");
            combo->setCurrentIndex(queue);
            QVERIFY(!file->isVisible());
            QVERIFY(!form.findChild<QPushButton *>("btnBrowse")->isVisible());
            QVERIFY(form.findChild<QPushButton *>("btnProperties")->isEnabled());
            QCOMPARE(form.findChild<QLabel *>("LabelType")->text(), "Модель " + printers.at(queue));
            QVERIFY(ok->isEnabled());
        }

        // every caption fits its control (a push button's hint holds a minimum width of the style's
        // own, its caption is what must fit), and the form is laid out clean
        for (QWidget *w : form.findChildren<QWidget *>()) {
            int needed = 0;
            if (auto *button = qobject_cast<QPushButton *>(w))
                needed = button->fontMetrics().horizontalAdvance(button->text()) + 8;
            else if (qobject_cast<QLabel *>(w) || qobject_cast<QCheckBox *>(w))
                needed = w->sizeHint().width();
            QVERIFY2(needed <= w->width(),
                     qPrintable(w->objectName() + QStringLiteral(" %1 > %2").arg(needed).arg(w->width())));
        }
        const QStringList faults = layoutFaults(&form);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(form.findChild<QLabel *>("LabelName")->buddy(), combo);
    }

    // The keys of a desktop print dialog, pressed through the window system: Enter is OK wherever the
    // focus is but on another push button, Space ticks the box and Enter then leaves it ticked, Esc
    // is Отмена.
    void dialogKeys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("ticked");
        using K = QList<Qt::Key>;
        QTest::newRow("Space ticks the box, Enter is OK")
            << "cbPrintToFile" << K{Qt::Key_Space, Qt::Key_Return} << "OK" << true;
        QTest::newRow("Space ticks the box, keypad Enter is OK")
            << "cbPrintToFile" << K{Qt::Key_Space, Qt::Key_Enter} << "OK" << true;
        QTest::newRow("Enter on the cleared box is OK") << "cbPrintToFile" << K{Qt::Key_Return} << "OK" << false;
        QTest::newRow("Enter on the printer list is OK") << "cbPrinter" << K{Qt::Key_Return} << "OK" << false;
        QTest::newRow("Enter on OK") << "btnOK" << K{Qt::Key_Return} << "OK" << false;
        QTest::newRow("Enter on Отмена is Отмена") << "btnCancel" << K{Qt::Key_Return} << "Отмена" << false;
        QTest::newRow("Esc on the ticked box is Отмена")
            << "cbPrintToFile" << K{Qt::Key_Space, Qt::Key_Escape} << "Отмена" << true;
        QTest::newRow("Esc on the printer list is Отмена") << "cbPrinter" << K{Qt::Key_Escape} << "Отмена" << false;
        QTest::newRow("Esc on OK is Отмена") << "btnOK" << K{Qt::Key_Escape} << "Отмена" << false;
    }
    void dialogKeys()
    {
        QFETCH(QString, focus);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(QString, result);
        QFETCH(bool, ticked);
        platform::PrintDialogForm form(Main_Menu, {{"Лазерный", "Готов", "", "", ""}, {"PDF", "Готов", "", "", ""}},
                                       "PDF", true);
        bool active = false;
        bool stayedOpen = false;
        answerModal<platform::PrintDialogForm>([&](platform::PrintDialogForm *d) {
            d->activateWindow();
            active = QTest::qWaitForWindowActive(d);
            d->findChild<QWidget *>(focus)->setFocus(Qt::TabFocusReason);
            for (Qt::Key key : keys)
                QTest::keyClick(d->windowHandle(), key);
            stayedOpen = d->isVisible();
            if (stayedOpen)
                d->done(-1);
        });
        const int answer = form.exec();
        QVERIFY(active);
        QVERIFY(!stayedOpen);
        QCOMPARE(QString::fromUtf8(answer == QDialog::Accepted ? "OK" : "Отмена"), result);
        QCOMPARE(form.printToFile(), ticked);
        QCOMPARE(form.printerName(), "PDF");
    }

    void dialogWithoutTheBoxHidesIt()
    {
        platform::PrintDialogForm form(Main_Menu, {{"PDF", "Готов", "", "", ""}}, "PDF", false);
        form.show();
        QVERIFY(!form.findChild<QCheckBox *>("cbPrintToFile")->isVisible());
        QVERIFY(form.findChild<QPushButton *>("btnOK")->isEnabled());
        QVERIFY(!form.printToFile());
    }

    // "Свойства": Qt's page set-up on the chosen printer; what it sets holds only if the print
    // dialog is confirmed.
    void propertiesHoldOnlyOnOk_data()
    {
        QTest::addColumn<QString>("closeBy");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::newRow("OK keeps landscape") << "btnOK" << QPageLayout::Landscape;
        QTest::newRow("Отмена forgets it") << "btnCancel" << QPageLayout::Portrait;
    }
    void propertiesHoldOnlyOnOk()
    {
        QFETCH(QString, closeBy);
        QFETCH(QPageLayout::Orientation, orientation);
        if (platform::systemPrinters().isEmpty())
            QSKIP("no print queue is configured on this machine");
        answerSave(std::nullopt);
        platform::currentPrinter().setPageOrientation(QPageLayout::Portrait);
        const QString printer = platform::currentPrinter().printerName();
        QString setUpFor;
        bool landscapeFound = false;
        answerModal<platform::PrintDialogForm>([&](platform::PrintDialogForm *d) {
            answerModal<QPageSetupDialog>([&](QPageSetupDialog *setup) {
                setUpFor = setup->printer()->printerName();
                if (auto *landscape = setup->findChild<QRadioButton *>("landscape")) {
                    landscapeFound = true;
                    landscape->click();
                }
                setup->accept();
                // the print dialog is still open, and is closed as the row says; to a file, so that
                // nothing is printed
                answerModal<platform::PrintDialogForm>([&](platform::PrintDialogForm *d) {
                    tickPrintToFile(d, true);
                    clickIn(d, closeBy);
                });
            });
            clickIn(d, QStringLiteral("btnProperties"));
        });
        print();
        QCOMPARE(setUpFor, printer);
        QVERIFY(landscapeFound);
        QCOMPARE(platform::currentPrinter().pageLayout().orientation(), orientation);
        QCOMPARE(platform::currentPrinter().printerName(), printer);
        platform::currentPrinter().setPageOrientation(QPageLayout::Portrait);
    }

    // A print run on a queue of the machine's own CUPS, through the real dialog: a virtual PDF queue
    // (cups-pdf) only, so that running the tests never takes a real printer's paper. Where there are
    // two (scripts/test sets up two), the one that is not the current printer: chosen without
    // "Свойства", it becomes the current one, and the next print dialog, in another window, proposes it.
    void printsOnARealQueue()
    {
        const QString before = platform::readyCurrentPrinter().printerName();
        QStringList queues;
        for (const platform::PrinterEntry &p : platform::systemPrinters())
            if (p.type.contains(QLatin1String("CUPS-PDF"), Qt::CaseInsensitive))
                queues << p.name;
        if (queues.isEmpty())
            QSKIP("no CUPS-PDF queue is configured on this machine (printer-driver-cups-pdf)");
        if (QStandardPaths::findExecutable(QStringLiteral("lpstat")).isEmpty())
            QSKIP("lpstat (cups-client) is needed to see the job");
        const auto other = std::find_if(queues.cbegin(), queues.cend(), [&](const QString &q) { return q != before; });
        const QString queue = other != queues.cend() ? *other : queues.constFirst();
        answerModal<platform::PrintDialogForm>([&](platform::PrintDialogForm *d) {
            auto *printers = d->findChild<QComboBox *>(QStringLiteral("cbPrinter"));
            printers->setCurrentIndex(printers->findText(queue));
            clickIn(d, QStringLiteral("btnOK"));
        });
        const QStringList jobsBefore = jobsOf(queue);
        QList<MessageBoxSeen> errors;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &errors);
            print();
        }
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).text));
        QCOMPARE(platform::currentPrinter().printerName(), queue);
        QTRY_VERIFY_WITH_TIMEOUT(jobsOf(queue).size() > jobsBefore.size(), 20000);

        std::optional<PrintDialogSeen> next;
        answerModal<platform::PrintDialogForm>([&](platform::PrintDialogForm *d) {
            next = describe(d);
            clickIn(d, QStringLiteral("btnCancel"));
        });
        clickIn(openSmallReport(), QStringLiteral("BitBtn1"));
        QVERIFY(next);
        QCOMPARE(next->proposed, queue);
        QCOMPARE(platform::currentPrinter().printerName(), queue);
        if (queue == before)
            QSKIP("one CUPS-PDF queue only: the choice was the current printer already");
    }

    // On paper: the report's margin of 15 mm (42.5 points) at least, whatever the printer's own
    // margins, and the buffer's font, 11 pixels = 8.25 points of MS Sans Serif's substitute.
    void printedPagesKeepMarginAndFont_data()
    {
        QTest::addColumn<double>("printerMarginMm");
        QTest::addColumn<bool>("fullPage");
        QTest::addColumn<double>("textFromEdge"); // points
        QTest::newRow("printer margins of 0 mm") << 0.0 << false << 42.5;
        QTest::newRow("printer margins of 5 mm") << 5.0 << false << 42.5;
        QTest::newRow("printer margins of 25 mm are kept") << 25.0 << false << 70.9;
        QTest::newRow("full-page printer") << 0.0 << true << 42.5;
    }
    void printedPagesKeepMarginAndFont()
    {
        QFETCH(double, printerMarginMm);
        QFETCH(bool, fullPage);
        QFETCH(double, textFromEdge);
        const QString pdf = m_dir->file("margins.pdf");
        answerPrint(false, [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setFullPage(false);
            printer.setPageMargins(QMarginsF(printerMarginMm, printerMarginMm, printerMarginMm, printerMarginMm),
                                   QPageLayout::Millimeter);
            printer.setFullPage(fullPage);
        });
        print();
        const PdfPage page = firstPageOf(pdf);
        QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
        QVERIFY2(page.text.left() >= textFromEdge - 0.5 && page.text.left() < textFromEdge + 2,
                 qPrintable(QString::number(page.text.left())));
        QVERIFY2(page.text.top() >= textFromEdge - 0.5 && page.text.top() < textFromEdge + 3,
                 qPrintable(QString::number(page.text.top())));
        QVERIFY2(page.text.bottom() <= page.size.height() - textFromEdge + 0.5,
                 qPrintable(QString::number(page.text.bottom())));

        QProcess fonts;
        fonts.start(QStandardPaths::findExecutable(QStringLiteral("pdffonts")), {pdf});
        QVERIFY(fonts.waitForFinished());
        const QString listed = QString::fromLatin1(fonts.readAllStandardOutput());
        QVERIFY2(listed.contains(QLatin1String("LiberationSans")) && !listed.contains(QLatin1String("Bold")),
                 qPrintable(listed));
        // a line of 8.25-point text: its words a little over 8.25 points high
        const auto first = std::find_if(page.words.cbegin(), page.words.cend(),
                                        [](const auto &word) { return word.first == QStringLiteral("Параметры"); });
        QVERIFY(first != page.words.cend());
        const double height = first->second.height();
        QVERIFY2(height > 8.25 && height < 8.25 * 1.2, qPrintable(QString::number(height)));
    }

    // The PDF printer, last in the list: the report as it goes on paper (A4, the 15 mm margins, the
    // buffer's font and page breaks, no document title), its text read back by poppler; an existing
    // file replaced without a question; afterwards the current printer, proposed with its file by
    // the next print dialog, in another window too.
    void pdfPrinterPrintsTheReport_data()
    {
        QTest::addColumn<bool>("browse");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("written");
        QTest::newRow("file name typed") << false << false << "Отчёт по передаче.pdf"
                                         << "Отчёт по передаче.pdf";
        QTest::newRow("through Обзор…, .pdf added") << true << false << "Выбранный"
                                                    << "Выбранный.pdf";
        QTest::newRow("over an existing file, no question") << false << true << "old.pdf"
                                                            << "old.pdf";
    }
    void pdfPrinterPrintsTheReport()
    {
        QFETCH(bool, browse);
        QFETCH(bool, existing);
        QFETCH(QString, given);
        QFETCH(QString, written);
        const QString pdf = m_dir->file(written);
        if (existing)
            QVERIFY(writeBytes(pdf, QByteArray(200000, 'x')));
        answerSave(m_dir->file(given));
        QList<MessageBoxSeen> questions;
        MessageBoxAnswerer any(QStringLiteral("OK"), &questions);
        answerModal<platform::PrintDialogForm>(
            [&](platform::PrintDialogForm *d) { choosePdfPrinter(d, m_dir->file(given), browse); });
        print();
        QCOMPARE(questions.size(), 0);
        QCOMPARE(m_saveDialogs.size(), browse ? 1 : 0);
        if (browse) {
            QCOMPARE(m_saveDialogs.at(0).title, "Файл PDF");
            QCOMPARE(m_saveDialogs.at(0).defaultExt, "pdf");
            QCOMPARE(m_saveDialogs.at(0).filter, "PDF files (*.pdf)|*.PDF");
        }

        QVERIFY(bytesOf(pdf).startsWith("%PDF"));
        QString failure;
        const QStringList lines = pdfLayoutLines(pdf, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(lines.size(), smallReportLines().size());
        QCOMPARE(withBlankRunsAsOne(lines), withBlankRunsAsOne(smallReportLines()));
        QCOMPARE(lines.at(3).simplified(), "Межосевое расстояние aw= 210,000");
        QCOMPARE(pdfInfoField(pdf, QStringLiteral("Title"), &failure), QString());
        QVERIFY2(pdfInfoField(pdf, QStringLiteral("Page size"), &failure).endsWith(QLatin1String("(A4)")),
                 qPrintable(failure));
        QVERIFY(pdfInfoField(pdf, QStringLiteral("Pages"), &failure).toInt() >= 2);
        const QString margins = marginFaults(pdf);
        QVERIFY2(margins.isEmpty(), qPrintable(margins));
        // no temporary left beside it
        QStringList files{written, "Small.txt"};
        files.sort();
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);

        QVERIFY(platform::currentIsPdfPrinter());
        QCOMPARE(platform::currentPdfFile(), pdf);
        std::optional<PrintDialogSeen> next;
        QString nextFile;
        answerModal<platform::PrintDialogForm>([&](platform::PrintDialogForm *d) {
            next = describe(d);
            nextFile = d->pdfFileName();
            clickIn(d, QStringLiteral("btnCancel"));
        });
        clickIn(openSmallReport(), QStringLiteral("BitBtn1"));
        QVERIFY(next);
        QCOMPARE(next->proposed, "Файл PDF");
        QVERIFY(next->pdfFileShown);
        QCOMPARE(nextFile, pdf);
        QVERIFY(platform::currentIsPdfPrinter());
    }

    // A PDF file that cannot be written: the error box names it with the system's reason; an old
    // file of that name keeps its content, and nothing is left beside it.
    void pdfPrinterWriteFailure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("folder not there") << "нет папки/отчёт.pdf" << false;
        QTest::newRow("a folder in the file's place") << "папка.pdf" << false;
        QTest::newRow("read-only folder, old file kept") << "ro/отчёт.pdf" << true;
    }
    void pdfPrinterWriteFailure()
    {
        QFETCH(QString, name);
        QFETCH(bool, readOnlyFolder);
        const QString pdf = m_dir->file(name);
        if (name == QStringLiteral("папка.pdf"))
            QVERIFY(QDir().mkdir(pdf));
        if (readOnlyFolder) {
            QVERIFY(QDir().mkdir(m_dir->file("ro")));
            QVERIFY(writeBytes(pdf, "старый"));
        }
        TESTSUPPORT_UNPRIVILEGED(asUser, readOnlyFolder, {m_dir->path()});
        if (readOnlyFolder)
            QVERIFY(QFile::setPermissions(m_dir->file("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        answerModal<platform::PrintDialogForm>([&](platform::PrintDialogForm *d) { choosePdfPrinter(d, pdf, false); });
        QList<MessageBoxSeen> seen;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &seen);
            print();
        }
        if (readOnlyFolder)
            QFile::setPermissions(m_dir->file("ro"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).icon, QMessageBox::Critical);
        QVERIFY2(seen.at(0).text.contains(pdf), qPrintable(seen.at(0).text));
        if (readOnlyFolder) {
            QCOMPARE(bytesOf(pdf), QByteArray("старый"));
            QCOMPARE(QDir(m_dir->file("ro")).entryList(QDir::Files | QDir::Hidden), QStringList{"отчёт.pdf"});
        } else {
            QVERIFY(!QFileInfo(pdf).isFile());
        }
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Small.txt"});
        QCOMPARE(m_window->reportBuffer()->lines(), smallReportLines());
        QVERIFY(m_window->isVisible());
    }

    // "Печать в файл" leads to the RTF save dialog whichever printer is chosen, the PDF printer too.
    void printToFileWinsOverThePdfPrinter()
    {
        answerSave(m_dir->file("Отчёт"));
        answerModal<platform::PrintDialogForm>([&](platform::PrintDialogForm *d) {
            tickPrintToFile(d, true);
            choosePdfPrinter(d, m_dir->file("never.pdf"), false);
        });
        print();
        QCOMPARE(m_saveDialogs.size(), 1);
        QCOMPARE(m_saveDialogs.at(0).title, "Печать в файл: ");
        QCOMPARE(rtfParagraphs(bytesOf(m_dir->file("Отчёт.rtf"))), smallReportLines());
        QVERIFY(!QFile::exists(m_dir->file("never.pdf")));
        // the choice stands all the same
        QVERIFY(platform::currentIsPdfPrinter());
    }

    // With no print queue at all (run by ctest with CUPS_SERVER pointing nowhere) the PDF printer is
    // the one entry, proposed, and OK is enabled.
    void pdfPrinterWithoutAnyQueue()
    {
        if (!platform::systemPrinters().isEmpty()) {
            if (qEnvironmentVariableIsSet("TORKAN_TEST_NO_QUEUE"))
                QFAIL("CUPS_SERVER points nowhere, and still print queues are listed");
            QSKIP("the machine has print queues; tst_print_save_no_queue runs this without any");
        }
        const QString pdf = m_dir->file("без принтера.pdf");
        std::optional<PrintDialogSeen> seen;
        bool okEnabled = false;
        answerModal<platform::PrintDialogForm>([&](platform::PrintDialogForm *d) {
            seen = describe(d);
            okEnabled = d->findChild<QPushButton *>(QStringLiteral("btnOK"))->isEnabled();
            choosePdfPrinter(d, pdf, false);
        });
        print();
        QVERIFY(seen);
        QCOMPARE(seen->printers, QStringList{"Файл PDF"});
        QCOMPARE(seen->proposed, "Файл PDF");
        QVERIFY(seen->pdfFileShown);
        QVERIFY(okEnabled);
        QString failure;
        QCOMPARE(withBlankRunsAsOne(pdfLayoutLines(pdf, &failure)), withBlankRunsAsOne(smallReportLines()));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // The saved report as a reader of the outside world finds it: pandoc, which ignores the
    // declared code page, or LibreOffice.
    void savedRtfReadsRightElsewhere_data() { addRtfReaderRows(); }
    void savedRtfReadsRightElsewhere()
    {
        QFETCH(RtfReader, reader);
        answerPrint(true);
        answerSave(m_dir->file("Отчёт.rtf"));
        print();
        const RtfReading reading = readRtfWith(reader, m_dir->file("Отчёт.rtf"));
        if (reading.readerMissing)
            QSKIP(qPrintable(reading.failure));
        QVERIFY2(reading.failure.isEmpty(), qPrintable(reading.failure));
        QCOMPARE(reading.paragraphs, asReadBy(reader, smallReportLines()));
    }
};

TORKAN_TEST_MAIN(TestPrintSave)
#include "tst_print_save.moc"
