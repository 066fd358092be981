// Every dialog the program creates at start-up, and the child windows without a report, as the user
// sees them: no two controls overlap, none runs past its parent, and every fixed text fits its
// control. (The result windows with a report are checked row by row in tst_report_windows.)
#include "Calculations.h"
#include "Fixture.h"
#include "Flow.h"
#include "LayoutCheck.h"
#include "ModalAnswer.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "program/StartupTable.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

class TestFormLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::startWindowsInTemporaryFolders(app::startupTable()); }

    void dialogIsLaidOutCleanly_data()
    {
        QTest::addColumn<QDialog *>("dialog");
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w); d && d->parentWidget() == Main_Menu)
                QTest::newRow(qPrintable(d->objectName())) << d;
    }
    void dialogIsLaidOutCleanly()
    {
        QFETCH(QDialog *, dialog);
        dialog->show(); // laid out and polished as it is when shown, fonts included
        const QStringList faults = testsupport::layoutFaults(dialog);
        dialog->hide();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The child windows of the calculations without a report (tests/support/Calculations.cpp): the
    // design calculation's window in each of its three result sets, and the drawing-table window of
    // both pairs (its table files missing here: the error is answered, the window stays).
    void childWindowIsLaidOutCleanly_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < testsupport::calculations().size(); ++i)
            if (!testsupport::calculations().at(i).hasReport())
                QTest::newRow(testsupport::calculations().at(i).name) << i;
    }
    void childWindowIsLaidOutCleanly()
    {
        QFETCH(int, row);
        testsupport::MessageBoxAnswerer ok(QStringLiteral("OK"), nullptr);
        QVERIFY(testsupport::runToNewWindow(testsupport::calculations().at(row)));
        const QList<QMdiSubWindow *> windows = Main_Menu->mdiArea()->subWindowList();
        QCOMPARE(windows.size(), 1);
        const QStringList faults = testsupport::layoutFaults(windows.constFirst()->widget());
        testsupport::closeAllResultWindows();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

TORKAN_TEST_MAIN(TestFormLayout)
#include "tst_form_layout.moc"
