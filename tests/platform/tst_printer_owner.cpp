// The program's current printer lives as long as the application object, not as long as the process:
// a printer ended after QApplication would end with Qt's printing and windowing support gone.
#include "platform/Application.h"
#include "platform/CurrentPrinter.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

class TestPrinterOwner : public QObject
{
    Q_OBJECT
private slots:
    void endsWithTheApplication_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("the PDF printer") << true;
        QTest::newRow("a queue, or the system's default") << false;
    }
    void endsWithTheApplication()
    {
        QFETCH(bool, pdf);
        QTemporaryDir dir;
        int argc = 1;
        char name[] = "tst_printer_owner";
        char *argv[] = {name, nullptr};
        {
            platform::Application app(argc, argv);
            if (pdf)
                platform::setCurrentPdfPrinter(dir.filePath(QStringLiteral("отчёт.pdf")));
            else
                platform::setCurrentPrinter(platform::newPrinter(QString()));
            QCOMPARE(platform::currentIsPdfPrinter(), pdf);
            QCOMPARE(&platform::readyCurrentPrinter(), &platform::currentPrinter());
        }
        QVERIFY(!QCoreApplication::instance());
        // nothing of the run's printer is left: the next application starts with the default again
        QVERIFY(!platform::currentIsPdfPrinter());
        QCOMPARE(platform::currentPdfFile(), QString());
    }
};

QTEST_APPLESS_MAIN(TestPrinterOwner)
#include "tst_printer_owner.moc"
