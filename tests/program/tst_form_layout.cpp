// Every dialog the program creates at start-up, as the user sees it: no two controls overlap and
// none runs past its parent. (The result windows are checked row by row in tst_report_windows.)
#include "Fixture.h"
#include "LayoutCheck.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "program/StartupTable.h"

#include <QDialog>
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
};

TORKAN_TEST_MAIN(TestFormLayout)
#include "tst_form_layout.moc"
