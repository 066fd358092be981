// Starting the help viewer: the argument reaches "hh.exe" whole, other viewers get the file and the
// page in their own form, and with no viewer nothing happens.
#include "FakeViewer.h"
#include "platform/HelpViewer.h"

#include <QDir>
#include <QTest>

using testsupport::FakeViewer;

class TestHelpViewer : public QObject
{
    Q_OBJECT
private slots:
    void viewerReceivesArgument_data()
    {
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("expected");
        const QString page = QStringLiteral("mk:@MSITStore:/home/инженер/Мои расчёты/Torkan.chm::/Tab_Kon.htm");
        QTest::newRow("hh.exe, one page") << "hh.exe" << page << QStringList{page};
        QTest::newRow("hh.exe, contents") << "hh.exe"
                                          << "Torkan.chm" << QStringList{"Torkan.chm"};
        QTest::newRow("kchmviewer, one page")
            << "kchmviewer" << page << QStringList{"-showPage", "Tab_Kon.htm", "/home/инженер/Мои расчёты/Torkan.chm"};
        QTest::newRow("kchmviewer, contents") << "kchmviewer"
                                              << "Torkan.chm" << QStringList{"Torkan.chm"};
        QTest::newRow("xchm, one page") << "xchm" << page
                                        << QStringList{"file:/home/инженер/Мои расчёты/Torkan.chm#xchm:/Tab_Kon.htm"};
        QTest::newRow("xchm, contents") << "xchm"
                                        << "Torkan.chm" << QStringList{"Torkan.chm"};
        // The page mark "::/" also ends a folder named "…::"; only the last one is the page's.
        const QString markInFolder = QStringLiteral("mk:@MSITStore:/home/инженер/Расчёты::/Torkan.chm::/Tab_Kon.htm");
        QTest::newRow("kchmviewer, page mark inside a folder name")
            << "kchmviewer" << markInFolder
            << QStringList{"-showPage", "Tab_Kon.htm", "/home/инженер/Расчёты::/Torkan.chm"};
        QTest::newRow("xchm, page mark inside a folder name")
            << "xchm" << markInFolder << QStringList{"file:/home/инженер/Расчёты::/Torkan.chm#xchm:/Tab_Kon.htm"};
        QTest::newRow("hh.exe, page mark inside a folder name")
            << "hh.exe" << markInFolder << QStringList{markInFolder};
    }
    void viewerReceivesArgument()
    {
        QFETCH(QString, viewer);
        QFETCH(QString, argument);
        QFETCH(QStringList, expected);
        FakeViewer fake(viewer);
        platform::startHelpViewer(argument);
        QTRY_COMPARE(fake.arguments(viewer), expected);
    }

    void hhExeComesFirst()
    {
        FakeViewer fake(QStringLiteral("kchmviewer"));
        fake.alsoInstall(QStringLiteral("hh.exe"));
        platform::startHelpViewer(QStringLiteral("Torkan.chm"));
        QTRY_COMPARE(fake.arguments(), QStringList{"Torkan.chm"});
        QVERIFY(fake.arguments(QStringLiteral("kchmviewer")).isEmpty());
    }

    void noViewerDoesNothing()
    {
        FakeViewer none{QString()};
        platform::startHelpViewer(QStringLiteral("mk:@MSITStore:/nowhere/Torkan.chm::/Kon_Geom.htm"));
        platform::startHelpViewer(QStringLiteral("Torkan.chm"));
        QVERIFY(QDir(none.folder()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
