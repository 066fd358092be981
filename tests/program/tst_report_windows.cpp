// What every calculation with a report shares, row by row: the report file against its fixture, its
// rewriting, the windows' own buffers, the failures of writing and of loading, the help topic and
// the form's layout; and the table of calculations itself (tests/support/Calculations.cpp), whose
// report rows are the rows here: against the real main window's menu and the windows each row reaches.
#include "Calculations.h"
#include "Cp1251Chart.h"
#include "FakeViewer.h"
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
#include "platform/testing/DialogAnswers.h"
#include "platform/testing/FileFaults.h"
#include "program/StartupTable.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <unistd.h>

using namespace testsupport;

namespace {

// Each fixture in fixtures/ is named as its report file. It was typed by hand from the table of the
// report's lines in UTF-8 with LF ends, then `sed 's/$/\r/' | iconv -f UTF-8 -t CP1251`;
// `iconv -f CP1251` shows it readably. Where the table of lines carried values that gear theory
// contradicts, the fixtures carry the mended ones (tst_worked_examples checks them): line 13 of
// NarGeomPoverka.txt "1,6835" (the gear ratio had been copied into the contact ratio), line 14 of
// WnuGeomPoverkaStd.txt "20.000" (aw = a) and its line 13 "1.858" (the window's own tips), lines 13, 24,
// 25 and 43 of WnuGeomPoverkaObch.txt "1.626", "112,7631", "120,0000", "600,0000" (the pair's own tips,
// d1·cos α, dw = d where aw = a), lines 36 and 57 of ProchStd.txt "584,119675284492" (the contact stress
// to GOST 21354-87; the help page gives the assumptions) and its line 37 "1251,70158422382" (the
// pinion's allowable contact stress at the pair's one pitch line speed, as the wheel's on line 58).
// WnuGeomPoverkaStd.txt, WnuGeomPoverkaObch.txt and KonGeomPoverka.txt were typed the same way, line by
// line from their tables; the runs of dashes counted out with printf '%*s' | tr ' ' '-'.
QByteArray fixture(const Calculation &c)
{
    return bytesOf(sourceDir() + QStringLiteral("/tests/program/fixtures/") + c.reportFile);
}

QStringList linesOf(const QByteArray &cp1251)
{
    QStringList lines = testsupport::fromCp1251(cp1251).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// Counts the news of a modal dialog blocking the main window and of the main window's activation
// that reach each watched widget.
class NewsCounter : public QObject
{
public:
    void watch(QWidget *w) { w->installEventFilter(this); }
    int blocking(const QObject *o) const { return m_blocking.value(o); }
    int activation(const QObject *o) const { return m_activation.value(o); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            ++m_blocking[watched];
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            ++m_activation[watched];
            break;
        default:
            break;
        }
        return false;
    }

private:
    QHash<const QObject *, int> m_blocking, m_activation;
};

} // namespace

class TestReportWindows : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_dir;

    const Calculation &current() const
    {
        return reportCalculations().at(QTest::currentDataTag() ? rowOf(QTest::currentDataTag()) : 0);
    }
    static int rowOf(const char *tag)
    {
        // a row's tag is its case's name, followed by ", variant" where a test has variants
        for (int i = 0; i < reportCalculations().size(); ++i) {
            const QByteArray name = reportCalculations().at(i).name;
            if (tag == name || QByteArray(tag).startsWith(name + ", "))
                return i;
        }
        qFatal("no report row for %s", tag);
    }
    static void addRows()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < reportCalculations().size(); ++i)
            QTest::newRow(reportCalculations().at(i).name) << i;
    }

    app::ReportWindow *calculate()
    {
        const Calculation &c = current();
        return qobject_cast<app::ReportWindow *>(runToNewWindow(c.menuEntry, c.clicks));
    }
    QString report() const { return m_dir->file(current().reportFile); }

    // The object name of the dialog that the entry opens, or, with `button`, of the further dialog that
    // clicking that button in it opens; empty where none opens. Every dialog is closed again; `buttons`
    // gets the push buttons of the entry's dialog.
    static QString opensDialog(QAction *entry, const QString &button, QStringList *buttons = nullptr)
    {
        QString opened;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                auto *target = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (!target)
                    return;
                if (button.isEmpty()) {
                    opened = target->objectName();
                    if (buttons)
                        for (QPushButton *b : target->findChildren<QPushButton *>())
                            *buttons << b->objectName();
                    target->reject();
                    return;
                }
                QMetaObject::invokeMethod(
                    qApp,
                    [&opened, target] {
                        QWidget *next = QApplication::activeModalWidget();
                        if (next && next != target && !qobject_cast<QMessageBox *>(next) &&
                            qobject_cast<QDialog *>(next)) {
                            opened = next->objectName();
                            static_cast<QDialog *>(next)->reject();
                        }
                    },
                    Qt::QueuedConnection);
                clickIn(target, button);
                if (target->isVisible())
                    target->reject();
            },
            Qt::QueuedConnection);
        entry->trigger();
        QCoreApplication::processEvents();
        return opened;
    }

    // A report the result sequence did not load is neither printed, saved nor copied: "Печатать" and
    // Ctrl+Shift+C show one error box each, naming the report file and saying it was not written,
    // and no print dialog opens; the window stays with its fields.
    void refusesToPrintUnloaded(app::ReportWindow *w)
    {
        int printDialogs = 0;
        platform::testing::answerPrintDialog([&](platform::PrintDialog &, QPrinter &) {
            ++printDialogs;
            return false;
        });
        QGuiApplication::clipboard()->setText(QStringLiteral("до копирования"));
        QList<MessageBoxSeen> seen;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &seen);
            clickIn(w, QStringLiteral("BitBtn1"));
            platform::handler([w] { w->copyReport(); })(); // as the shortcut and the menu run it
        }
        platform::testing::answerPrintDialog({});
        QCOMPARE(printDialogs, 0);
        QCOMPARE(seen.size(), 2);
        for (const MessageBoxSeen &box : std::as_const(seen)) {
            QCOMPARE(box.icon, QMessageBox::Critical);
            QVERIFY2(box.text.contains(report()), qPrintable(box.text));
            QVERIFY2(box.text.contains(QStringLiteral("не был записан")), qPrintable(box.text));
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("до копирования"));
        QVERIFY(w->isVisible());
        QVERIFY(!w->findChildren<QLineEdit *>().isEmpty());
    }

private slots:
    void initTestCase() { startWindowsInTemporaryFolders(app::startupTable()); }
    void init() { m_dir = std::make_unique<ProgramDirFixture>(); }
    void cleanup()
    {
        platform::testing::failOpeningForReading(QString());
        closeAllResultWindows();
        m_dir.reset();
    }

    void reportMatchesItsFixture_data() { addRows(); }
    void reportMatchesItsFixture()
    {
        const Calculation &c = current();
        QVERIFY2(!fixture(c).isEmpty(), qPrintable(c.reportFile));
        // another child window active before: the new one comes to the front in its place
        const QPointer<QMdiSubWindow> earlier = Main_Menu->mdiArea()->addSubWindow(new QWidget);
        earlier->setAttribute(Qt::WA_DeleteOnClose);
        earlier->show();
        Main_Menu->mdiArea()->setActiveSubWindow(earlier);
        app::ReportWindow *w = calculate();
        QVERIFY(w);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), c.resultWindow);
        QCOMPARE(w->reportFileName(), c.reportFile);
        QCOMPARE(bytesOf(report()), fixture(c));
        QCOMPARE(w->reportBuffer()->lines(), linesOf(fixture(c)));
        QTRY_COMPARE(Main_Menu->mdiArea()->activeSubWindow(), w);
        QCOMPARE(Main_Menu->mdiArea()->subWindowList(QMdiArea::StackingOrder).constLast(), w);
        QVERIFY(w->isVisible());
        QVERIFY(!QApplication::activeModalWidget()); // back in the main window, every dialog closed
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(top == Main_Menu || !top->isVisible(), qPrintable(top->objectName()));
    }

    // With many result windows open every dialog would otherwise pass its news through each of them:
    // the result windows get none of it but the active one its activation; any other child window of
    // the frame still gets all of it.
    void dialogNewsSkipTheResultWindows()
    {
        app::ReportWindow *first = calculate();
        app::ReportWindow *second = calculate();
        QVERIFY(first && second);
        auto *content = new QWidget;
        content->setFixedSize(120, 60);
        QMdiSubWindow *other = Main_Menu->mdiArea()->addSubWindow(content);
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->show();
        Main_Menu->mdiArea()->setActiveSubWindow(second);
        QApplication::setActiveWindow(Main_Menu);

        NewsCounter news;
        for (QWidget *w : {static_cast<QWidget *>(first), first->widget(), static_cast<QWidget *>(second),
                           second->widget(), content})
            news.watch(w);
        QDialog dialog(Main_Menu);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QVERIFY(QApplication::activeModalWidget() == &dialog);
        dialog.hide();
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(Main_Menu);

        QCOMPARE(news.blocking(content), 2);
        QCOMPARE(news.activation(content), 2);
        QCOMPARE(news.activation(second), 2);
        for (const QObject *w : {static_cast<QObject *>(first), static_cast<QObject *>(first->widget()),
                                 static_cast<QObject *>(second), static_cast<QObject *>(second->widget())})
            QCOMPARE(news.blocking(w), 0);
        QCOMPARE(news.activation(first), 0);
        QCOMPARE(news.activation(first->widget()), 0);
        // the news went round and the active window follows the main window's activation
        QCOMPARE(Main_Menu->mdiArea()->activeSubWindow(), second);
    }

    void olderLongerFileIsReplaced_data() { addRows(); }
    void olderLongerFileIsReplaced()
    {
        QVERIFY(writeBytes(report(), QByteArray(20000, 'x') + "\r\nстарый отчёт\r\n"));
        QVERIFY(calculate());
        QCOMPARE(bytesOf(report()), fixture(current()));
    }

    // A second run opens a second window with the same fields, at the front; the first stays open
    // with its own buffer, and the file, removed between the runs, holds the same lines again.
    void windowsKeepTheirOwnBuffers_data() { addRows(); }
    void windowsKeepTheirOwnBuffers()
    {
        QPointer<app::ReportWindow> first = calculate();
        QVERIFY(first);
        QVERIFY(QFile::remove(report()));
        app::ReportWindow *second = calculate();
        QVERIFY(second && first != second);
        QVERIFY(first && first->isVisible());
        QCOMPARE(Main_Menu->mdiArea()->subWindowList().size(), 2);
        QTRY_COMPARE(Main_Menu->mdiArea()->activeSubWindow(), second);
        QCOMPARE(bytesOf(report()), fixture(current()));
        QVERIFY(first->reportBuffer() != second->reportBuffer());
        QCOMPARE(first->reportBuffer()->lines(), linesOf(fixture(current())));
        const QList<QLineEdit *> fields = first->findChildren<QLineEdit *>();
        QVERIFY(!fields.isEmpty());
        for (QLineEdit *e : fields) {
            auto *twin = second->findChild<QLineEdit *>(e->objectName());
            QVERIFY2(twin, qPrintable(e->objectName()));
            QCOMPARE(twin->text(), e->text());
        }
        first->close();
        QTRY_VERIFY(!first);
        QCOMPARE(second->reportBuffer()->lines(), linesOf(fixture(current())));
    }

    // Lines whose blanks, decimal marks or place are easy to get wrong, as the report's table of lines
    // gives them: the written report holds them, independently of the fixture it is compared with.
    void reportLineReadsAsListed_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("last");
        struct Line
        {
            const char *calculation;
            int line;
            const char *what;
            const char *text;
            bool last = false; // the report's last line
        };
        const QString frame116(116, QLatin1Char('-'));
        const Line lines[] = {
            {"bevel gear", 1, "a frame 116 wide", nullptr},
            {"bevel gear", 2, "the title between its runs of dashes",
             "---------  Результаты расчета геометрии конической передачи   -----------"},
            {"bevel gear", 10, "the clearance coefficient keeps its comma", "Коэффициент радиального зазора  c*= 0,2"},
            {"bevel gear", 12, "the shaft angle follows the = directly, and ends in a blank",
             "Межосевой угол =90 град.  0 мин. 0 сек. "},
            {"bevel gear", 13, "the spiral angle follows the = directly, and ends in a blank",
             "Внешний угол наклона зубьев  (Beta) =0 град.  0 мин. 0 сек. "},
            {"bevel gear", 14, "the cone distance with all ten decimals",
             "Внешнее конусное расстояние  Re=83,8525491562"},
            {"bevel gear", 15, "the constant clearance", "Радиальный зазор : постоянный по всей длине зуба"},
            {"bevel gear", 29, "the pinion's tip cone",
             "Конуса вершин______________________________________ = 32 град.  0 мин. 53 сек. "},
            {"bevel gear", 36, "the wheel's negative correction",
             "Коэффициент коррекции__________________________________x = -0,4"},
            {"bevel gear", 47, "the wheel's root cone ends the report",
             "Конуса впадин______________________________________ = 57 град.  59 мин. 6 сек. ", true},
            {"internal gear standard", 11, "it ends in a blank",
             "Внешний угол наклона зубьев  (Beta) = 0 град.  0 мин. 0 сек. "},
            {"internal gear general", 11, "it ends in a blank",
             "Внешний угол наклона зубьев  (Beta) = 0 град.  0 мин. 0 сек. "},
            {"internal gear standard", 9, "it keeps its point", "Коэффициент радиального зазора  c* = 0.25"},
            {"internal gear standard", 22, "it keeps its comma", "Вершин_______da = 109,9762"},
            {"internal gear standard", 6, "with its blanks", "Модуль m = 5"},
            {"internal gear general", 6, "with its blanks", "Модуль M= 6"},
            {"internal gear general", 10, "no blank after u=", "Передаточное отношение u=5"},
            {"internal gear general", 12, "it ends in 240,000", "Межосевое расстояние           aw= 240,000"},
            {"internal gear general", 13, "it ends in 1.626", "Коэффициент перекрытия         e= 1.626"},
            {"internal gear general", 50, "the last line is the wheel's height to the chord",
             "Высота до хорды _____________hay = 5,955522", true},
            {"internal gear standard", 57, "the cutter's tip diameter comes last",
             "Диаметр вершин долбяка ________ da = 139", true},
            {"internal gear standard", 56, "the cutter's correction before its tip diameter",
             "Коэффициент коррекции долбяка___ x = 0,15"},
        };
        for (const Line &l : lines) {
            const int row = rowOf(l.calculation);
            QTest::addRow("%s, line %d: %s", l.calculation, l.line, l.what)
                << row << l.line << (l.text ? QString::fromUtf8(l.text) : frame116) << l.last;
        }
    }
    void reportLineReadsAsListed()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(bool, last);
        QVERIFY(calculate());
        const QByteArray written = bytesOf(report());
        QVERIFY(written.endsWith("\r\n")); // CR LF after the last line too
        const QStringList lines = linesOf(written);
        QCOMPARE(lines.size(), linesOf(fixture(current())).size());
        QVERIFY(line <= lines.size());
        if (last)
            QCOMPARE(lines.size(), line);
        QCOMPARE(lines.at(line - 1), text);
    }

    // The buffer is loaded once: what happens to the file later does not reach the window.
    void fileChangedAfterOpeningChangesNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("deleted");
        for (int i = 0; i < reportCalculations().size(); ++i) {
            QTest::addRow("%s, deleted", reportCalculations().at(i).name) << i << true;
            QTest::addRow("%s, edited", reportCalculations().at(i).name) << i << false;
        }
    }
    void fileChangedAfterOpeningChangesNothing()
    {
        QFETCH(bool, deleted);
        app::ReportWindow *w = calculate();
        QVERIFY(w);
        QVERIFY(QFile::remove(report()));
        if (!deleted)
            QVERIFY(writeBytes(report(), "changed\r\n"));
        QCOMPARE(w->reportBuffer()->lines(), linesOf(fixture(current())));
    }

    void unwritableProgramFolder_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("readOnlyFolder");
        for (int i = 0; i < reportCalculations().size(); ++i) {
            QTest::addRow("%s, a folder in the report's place", reportCalculations().at(i).name) << i << false;
            QTest::addRow("%s, read-only program folder", reportCalculations().at(i).name) << i << true;
        }
    }
    void unwritableProgramFolder()
    {
        QFETCH(bool, readOnlyFolder);
        TESTSUPPORT_UNPRIVILEGED(asUser, readOnlyFolder, {m_dir->path()});
        if (readOnlyFolder)
            QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        else
            QVERIFY(QDir().mkdir(report()));
        const QPointer<QMdiSubWindow> earlier = Main_Menu->mdiArea()->addSubWindow(new QWidget);
        earlier->setAttribute(Qt::WA_DeleteOnClose);
        earlier->show();
        Main_Menu->mdiArea()->setActiveSubWindow(earlier);

        QList<MessageBoxSeen> seen;
        QPointer<app::ReportWindow> w;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &seen);
            w = calculate();
        }
        if (readOnlyFolder)
            QFile::setPermissions(m_dir->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->reportBuffer()->lines(), QStringList{"RichEdit1"});
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).icon, QMessageBox::Critical);
        QCOMPARE(seen.at(0).title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        QVERIFY2(seen.at(0).text.contains(report()), qPrintable(seen.at(0).text));
        QVERIFY(!QApplication::activeModalWidget()); // the input dialog closed all the same
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
        // not brought to the front: the earlier window stays active and on top
        QVERIFY(earlier);
        QCOMPARE(Main_Menu->mdiArea()->activeSubWindow(), earlier.data());
        QCOMPARE(Main_Menu->mdiArea()->subWindowList(QMdiArea::StackingOrder).constLast(), earlier.data());
        refusesToPrintUnloaded(w);
    }

    // The file is written but cannot be opened again: the error is shown, the window stays open with
    // an empty buffer and is not brought to the front.
    void failingLoadSkipsShowing_data() { addRows(); }
    void failingLoadSkipsShowing()
    {
        const QPointer<QMdiSubWindow> earlier = Main_Menu->mdiArea()->addSubWindow(new QWidget);
        earlier->setAttribute(Qt::WA_DeleteOnClose);
        earlier->show();
        Main_Menu->mdiArea()->setActiveSubWindow(earlier);
        platform::testing::failOpeningForReading(report());
        QList<MessageBoxSeen> seen;
        QPointer<app::ReportWindow> w;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &seen);
            w = calculate();
        }
        QVERIFY(w);
        QCOMPARE(bytesOf(report()), fixture(current()));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).icon, QMessageBox::Critical);
        QVERIFY2(seen.at(0).text.contains(report()), qPrintable(seen.at(0).text));
        QVERIFY2(seen.at(0).text.contains(QStringLiteral("для чтения")), qPrintable(seen.at(0).text));
        QVERIFY(w->isVisible());
        QVERIFY(w->reportBuffer()->lines().isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        // the last step, to the front as the active child window, is skipped: the earlier window
        // stays active and on top, the new one open behind it
        QVERIFY(earlier);
        QCOMPARE(Main_Menu->mdiArea()->activeSubWindow(), earlier.data());
        QCOMPARE(Main_Menu->mdiArea()->subWindowList(QMdiArea::StackingOrder).constLast(), earlier.data());
        refusesToPrintUnloaded(w);
    }

    // The PDF printer, chosen in the real print dialog: the report on A4 with the 15 mm margins, no
    // document title, and its text read back by poppler, line by line (a run of blanks reads back by
    // its width in the proportional font, so as one blank).
    void printsIntoPdf_data() { addRows(); }
    void printsIntoPdf()
    {
        app::ReportWindow *w = calculate();
        QVERIFY(w);
        const QString pdf = m_dir->file(QFileInfo(current().reportFile).completeBaseName() + QStringLiteral(".pdf"));
        answerModal<platform::PrintDialogForm>([&](platform::PrintDialogForm *d) {
            auto *printers = d->findChild<QComboBox *>(QStringLiteral("cbPrinter"));
            printers->setCurrentIndex(printers->count() - 1);
            d->findChild<QLineEdit *>(QStringLiteral("EdtPdfFile"))->setText(pdf);
            clickIn(d, QStringLiteral("btnOK"));
        });
        QList<MessageBoxSeen> errors;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &errors);
            clickIn(w, QStringLiteral("BitBtn1"));
        }
        platform::setCurrentPrinter(platform::newPrinter(QString()));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).text));
        QString failure;
        const QStringList printed = pdfLayoutLines(pdf, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QStringList lines = linesOf(fixture(current()));
        QCOMPARE(printed.size(), lines.size());
        QCOMPARE(withBlankRunsAsOne(printed), withBlankRunsAsOne(lines));
        QCOMPARE(pdfInfoField(pdf, QStringLiteral("Title"), &failure), QString());
        const PdfPage page = firstPageOf(pdf);
        QVERIFY2(page.failure.isEmpty(), qPrintable(page.failure));
        QVERIFY(qAbs(page.size.width() - 595.28) < 1 && qAbs(page.size.height() - 841.89) < 1);
        QVERIFY2(page.text.left() >= 42.0 && page.text.left() < 44.5, qPrintable(QString::number(page.text.left())));
        QVERIFY2(page.text.top() >= 42.0 && page.text.top() < 45.5, qPrintable(QString::number(page.text.top())));
        QVERIFY(page.text.right() <= page.size.width() - 42.0);
    }

    // The whole report on the clipboard, as Unicode text with a line feed after every line, by
    // Ctrl+Shift+C wherever the focus is in the window, or by "Копировать отчёт" in a field's context
    // menu, below the field's own entries; nothing is written to any file. One window per subsystem.
    void copiesTheWholeReport_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("byMenu");
        for (const char *name : {"external gear check", "internal gear general", "bevel gear", "strength standard"}) {
            const int row = rowOf(name);
            QTest::addRow("%s, Ctrl+Shift+C", name) << row << false;
            QTest::addRow("%s, the field's menu", name) << row << true;
        }
    }
    void copiesTheWholeReport()
    {
        QFETCH(bool, byMenu);
        app::ReportWindow *w = calculate();
        QVERIFY(w);
        const QByteArray reportBefore = bytesOf(report());
        const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden);
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("до копирования"));
        QTRY_COMPARE(clipboard->text(), QStringLiteral("до копирования"));

        const QList<QLineEdit *> fields = w->findChildren<QLineEdit *>();
        QVERIFY(!fields.isEmpty());
        QLineEdit *field = fields.constLast();
        QStringList entries;
        if (byMenu) {
            auto *poll = new QTimer(this);
            connect(poll, &QTimer::timeout, this, [&entries, poll] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                poll->stop();
                QAction *copy = nullptr;
                for (QAction *a : menu->actions()) {
                    if (!a->isSeparator())
                        entries << a->text();
                    if (a->text() == QStringLiteral("Копировать отчёт"))
                        copy = a;
                }
                if (copy)
                    copy->trigger();
                menu->close();
            });
            poll->start(10);
            QContextMenuEvent ask(QContextMenuEvent::Keyboard, QPoint(4, 4), field->mapToGlobal(QPoint(4, 4)));
            QCoreApplication::sendEvent(field, &ask);
            delete poll;
            QVERIFY2(entries.size() > 2, qPrintable(entries.join(QLatin1Char('|'))));
            QCOMPARE(entries.constLast(), "Копировать отчёт");
            // the field's own entries first, as its standard menu has them
            QStringList own;
            const std::unique_ptr<QMenu> standard(field->createStandardContextMenu());
            for (QAction *a : standard->actions())
                if (!a->isSeparator())
                    own << a->text();
            QCOMPARE(entries.mid(0, entries.size() - 1), own);
        } else {
            w->activate();
            QWidget *window = w->window();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            field->setFocus(Qt::OtherFocusReason);
            QVERIFY(QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }));
            QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QString expected;
        for (const QString &line : linesOf(fixture(current())))
            expected += line + QLatin1Char('\n');
        QTRY_COMPARE(clipboard->text(), expected);
        QVERIFY(!clipboard->text().contains(QLatin1Char('\r')));
        QCOMPARE(bytesOf(report()), reportBefore);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden), filesBefore);
        QVERIFY(w->isVisible());
    }

    // "Помощь" clicked, or F1 pressed through the window system wherever the focus is in the screen.
    void helpOpensTheTopic_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("byF1");
        for (int i = 0; i < reportCalculations().size(); ++i) {
            QTest::addRow("%s, Помощь", reportCalculations().at(i).name) << i << false;
            QTest::addRow("%s, F1", reportCalculations().at(i).name) << i << true;
        }
    }
    void helpOpensTheTopic()
    {
        QFETCH(bool, byF1);
        const Calculation &c = current();
        FakeViewer viewer;
        const auto locationOf = [this](const QString &page) {
            return QStringLiteral("mk:@MSITStore:") + m_dir->path() + QStringLiteral("Torkan.chm::/") + page;
        };
        const auto askForHelp = [byF1](QWidget *screen) {
            if (!byF1) {
                clickIn(screen, QStringLiteral("btnHelp"));
                return true;
            }
            QWidget *window = screen->window();
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                return false;
            // the focus on a field of the screen, not on its help button
            const QList<QLineEdit *> edits = screen->findChildren<QLineEdit *>();
            if (edits.isEmpty())
                return false;
            QLineEdit *field = edits.constFirst();
            field->setFocus(Qt::OtherFocusReason);
            // the focus reaches a child window's field only once that window is the active one
            if (!QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }))
                return false;
            QTest::keyClick(window->windowHandle(), Qt::Key_F1);
            return true;
        };
        const QString location = locationOf(c.helpPage);
        const QString inputLocation = locationOf(c.inputHelpPage.isEmpty() ? c.helpPage : c.inputHelpPage);
        // the input dialog's help: the dialog stays open
        QStringList toInput = c.clicks;
        toInput.removeLast();
        bool asked = false;
        bool stayedOpen = false;
        runMenuPath(c.menuEntry, toInput, [&](QDialog *input) {
            asked = askForHelp(input);
            stayedOpen = input->isVisible();
            input->close();
        });
        QVERIFY(asked);
        QVERIFY(stayedOpen);
        QTRY_VERIFY(!viewer.arguments().isEmpty());
        QVERIFY(viewer.waitForStartedProgramsToEnd()); // a second start would write over the record yet
        QCOMPARE(viewer.arguments(), QStringList{inputLocation});
        QVERIFY(QFile::remove(viewer.folder() + QStringLiteral("/hh.exe.args")));

        app::ReportWindow *w = calculate();
        QVERIFY(w);
        QVERIFY(askForHelp(w));
        QTRY_COMPARE(viewer.arguments(), QStringList{location});
        QVERIFY(w->isVisible());
    }

    void formIsLaidOutCleanly_data() { addRows(); }
    void formIsLaidOutCleanly()
    {
        app::ReportWindow *w = calculate();
        QVERIFY(w);
        const QStringList faults = layoutFaults(w->widget());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every entry of the real main menu that opens a dialog, and every button of that dialog that opens
    // a further one, is the way of some row of the table: a calculation added to the menu and left out
    // of the table fails here, not silently unchecked in every suite.
    void everyMenuTargetIsReachedByARow()
    {
        // The shell's entries: none leads to a calculation. The About box is read among the start-up
        // windows by tst_accessibility and tst_form_layout.
        const QStringList shell = {"cmdExit", "Tile1", "Cascade1", "HelpTopic", "About"};
        QList<QAction *> entries;
        for (QAction *title : Main_Menu->menuBar()->actions())
            if (title->menu())
                for (QAction *entry : title->menu()->actions())
                    if (!entry->isSeparator() && !entry->menu())
                        entries << entry;
        QStringList names;
        for (QAction *entry : entries)
            names << entry->objectName();
        for (const QString &name : shell)
            QVERIFY2(names.contains(name), qPrintable(name + " is no longer in the menu"));

        MessageBoxAnswerer ok(QStringLiteral("OK"), nullptr);
        QStringList unreached;
        int targets = 0;
        for (QAction *entry : entries) {
            const QString name = entry->objectName();
            if (shell.contains(name))
                continue;
            QStringList buttons;
            if (opensDialog(entry, QString(), &buttons).isEmpty())
                continue; // an entry without a calculation yet does nothing
            ++targets;
            const auto reachedBy = [&](const QString &button) {
                return std::any_of(calculations().begin(), calculations().end(), [&](const Calculation &c) {
                    return c.menuEntry == name &&
                           (button.isEmpty() || (c.clicks.size() > 1 && c.clicks.first() == button));
                });
            };
            if (!reachedBy(QString()))
                unreached << name;
            for (const QString &button : std::as_const(buttons))
                if (button != QLatin1String("btnHelp") && !opensDialog(entry, button).isEmpty() && !reachedBy(button))
                    unreached << name + QStringLiteral(", then ") + button;
            closeAllResultWindows();
        }
        QVERIFY(targets >= 6); // the menu's calculations were found at all
        QVERIFY2(unreached.isEmpty(),
                 qPrintable(QStringLiteral("reached by no row: ") + unreached.join(QStringLiteral("; "))));
    }

    // Each row's way leads to the input dialog it names, and its last click to one child window of the
    // class it names: what the benchmark, which finds the dialog by its name, relies on.
    void rowReachesItsWindows_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < calculations().size(); ++i)
            QTest::newRow(calculations().at(i).name) << i;
    }
    void rowReachesItsWindows()
    {
        QFETCH(int, row);
        const Calculation &c = calculations().at(row);
        MessageBoxAnswerer ok(QStringLiteral("OK"), nullptr); // the drawing tables' files are not here
        QString input;
        QStringList toInput = c.clicks;
        toInput.removeLast();
        runMenuPath(c.menuEntry, toInput, [&input](QDialog *dialog) {
            input = dialog->objectName();
            dialog->reject();
        });
        QCOMPARE(input, c.inputDialog);
        QMdiSubWindow *window = runToNewWindow(c);
        QVERIFY(window);
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), c.resultWindow);
        QCOMPARE(c.hasReport(), qobject_cast<app::ReportWindow *>(window) != nullptr);
    }
};

TORKAN_TEST_MAIN(TestReportWindows)
#include "tst_report_windows.moc"
