// What every calculation with a report shares, row by row: the report file against its fixture, its
// rewriting, the windows' own buffers, the failures of writing and of loading, the help topic and
// the form's layout. A new report calculation is one more row of the table below.
#include "Cp1251Chart.h"
#include "Unprivileged.h"
#include "FakeViewer.h"
#include "Files.h"
#include "Fixture.h"
#include "Flow.h"
#include "LayoutCheck.h"
#include "ModalAnswer.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "app/ResultWindow.h"
#include "platform/RichEdit.h"
#include "platform/testing/FileFaults.h"
#include "program/StartupTable.h"

#include <QDialog>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <memory>
#include <unistd.h>

using namespace testsupport;

namespace {

struct ReportCase
{
    const char *name;
    QString menuEntry;
    QStringList clicks; // the buttons on the way, in each dialog that opens; the last one calculates
    QString windowClass;
    QString reportFile;
    QString helpPage;
    QString inputHelpPage = {}; // the input dialog's page where it is not the result window's
};

// Each fixture in fixtures/ is named as its report file. It was typed by hand from the table of the
// report's lines in UTF-8 with LF ends, then `sed 's/$/\r/' | iconv -f UTF-8 -t CP1251`;
// `iconv -f CP1251` shows it readably. Where the table of lines carried values that gear theory
// contradicts, the fixtures carry the mended ones (tst_worked_examples checks them): line 13 of
// NarGeomPoverka.txt "1,6835" (the gear ratio had been copied into the contact ratio), line 14 of
// WnuGeomPoverkaStd.txt "20.000" (aw = a) and its line 13 "1.858" (the window's own tips), lines 13, 24,
// 25, 43, 49 and 50 of WnuGeomPoverkaObch.txt "1.626", "112,7631", "120,0000", "600,0000", "9,424390",
// "4,762990" (the pair's own tips, d1·cos α, dw = d where aw = a, and a wheel without shift), and lines 36
// and 57 of ProchStd.txt "584,119675284492" (the contact stress to GOST 21354-87; the help page gives the
// assumptions).
const QList<ReportCase> &reportCases()
{
    static const QList<ReportCase> cases = {
        {"external gear check",
         "Geom_Nar",
         {"ButtonNarGeomProverka", "Vvod"},
         "TformVivodNarGeomProverka",
         "NarGeomPoverka.txt",
         "Nar_Geom_Proverka.htm"},
        // WnuGeomPoverkaStd.txt, WnuGeomPoverkaObch.txt and KonGeomPoverka.txt were typed the same way,
        // line by line from their tables; the runs of dashes counted out with printf '%*s' | tr ' ' '-'.
        {"internal gear standard",
         "Geom_Wnu",
         {"btnWnuGeomStand", "Vvod"},
         "TformVivodWnuGeomStandart",
         "WnuGeomPoverkaStd.txt",
         "Wnu_Geom_Stand.htm"},
        {"internal gear general",
         "Geom_Wnu",
         {"btnWnuGeomObchii", "Vvod"},
         "TformVivodWnuGeomObchii",
         "WnuGeomPoverkaObch.txt",
         "Wnu_Geom_Common.htm"},
        {"bevel gear", "Geom_Kon", {"Vvod"}, "TformVivodKonGeomProverka", "KonGeomPoverka.txt", "Kon_Geom.htm"},
        {"strength standard",
         "Proch_evolventa",
         {"ButtonProchStandart", "Vvod"},
         "TformVivodProchStand",
         "ProchStd.txt",
         "Proch_Stand.htm"},
        {"strength refined",
         "Proch_evolventa",
         {"ButtonProchObchii", "Vvod"},
         "TformVivodProchStand",
         "ProchStd.txt",
         "Proch_Stand.htm",
         "Proch_Common.htm"},
    };
    return cases;
}

QByteArray fixture(const ReportCase &c)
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

    const ReportCase &current() const
    {
        return reportCases().at(QTest::currentDataTag() ? rowOf(QTest::currentDataTag()) : 0);
    }
    static int rowOf(const char *tag)
    {
        // a row's tag is its case's name, followed by ", variant" where a test has variants
        for (int i = 0; i < reportCases().size(); ++i) {
            const QByteArray name = reportCases().at(i).name;
            if (tag == name || QByteArray(tag).startsWith(name + ", "))
                return i;
        }
        qFatal("no report row for %s", tag);
    }
    static void addRows()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < reportCases().size(); ++i)
            QTest::newRow(reportCases().at(i).name) << i;
    }

    app::ReportWindow *calculate()
    {
        const ReportCase &c = current();
        return qobject_cast<app::ReportWindow *>(runToNewWindow(c.menuEntry, c.clicks));
    }
    QString report() const { return m_dir->file(current().reportFile); }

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
        const ReportCase &c = current();
        QVERIFY2(!fixture(c).isEmpty(), qPrintable(c.reportFile));
        app::ReportWindow *w = calculate();
        QVERIFY(w);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), c.windowClass);
        QCOMPARE(w->reportFileName(), c.reportFile);
        QCOMPARE(bytesOf(report()), fixture(c));
        QCOMPARE(w->reportBuffer()->lines(), linesOf(fixture(c)));
        QTRY_COMPARE(Main_Menu->mdiArea()->activeSubWindow(), w);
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

    void windowsKeepTheirOwnBuffers_data() { addRows(); }
    void windowsKeepTheirOwnBuffers()
    {
        app::ReportWindow *first = calculate();
        app::ReportWindow *second = calculate();
        QVERIFY(first && second && first != second);
        QCOMPARE(Main_Menu->mdiArea()->subWindowList().size(), 2);
        QVERIFY(first->reportBuffer() != second->reportBuffer());
        QPointer<app::ReportWindow> gone = first;
        first->close();
        QTRY_VERIFY(!gone);
        QCOMPARE(second->reportBuffer()->lines(), linesOf(fixture(current())));
    }

    // The buffer is loaded once: what happens to the file later does not reach the window.
    void fileChangedAfterOpeningChangesNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("deleted");
        for (int i = 0; i < reportCases().size(); ++i) {
            QTest::addRow("%s, deleted", reportCases().at(i).name) << i << true;
            QTest::addRow("%s, edited", reportCases().at(i).name) << i << false;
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
        for (int i = 0; i < reportCases().size(); ++i) {
            QTest::addRow("%s, a folder in the report's place", reportCases().at(i).name) << i << false;
            QTest::addRow("%s, read-only program folder", reportCases().at(i).name) << i << true;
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
    }

    // "Помощь" clicked, or F1 pressed through the window system wherever the focus is in the screen.
    void helpOpensTheTopic_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("byF1");
        for (int i = 0; i < reportCases().size(); ++i) {
            QTest::addRow("%s, Помощь", reportCases().at(i).name) << i << false;
            QTest::addRow("%s, F1", reportCases().at(i).name) << i << true;
        }
    }
    void helpOpensTheTopic()
    {
        QFETCH(bool, byF1);
        const ReportCase &c = current();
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
};

TORKAN_TEST_MAIN(TestReportWindows)
#include "tst_report_windows.moc"
