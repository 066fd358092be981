// Help: the topic table, the location handed to the viewer, the menu's contents entry, and pages
// for every topic in the help file's sources.
#include "FakeViewer.h"
#include "Fixture.h"
#include "app/HelpTopics.h"
#include "app/Menu_red.h"
#include "platform/testing/ProgramDirOverride.h"

#include "TestMain.h"
#include <QFile>

#include <QTest>

using app::HelpTopic;

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { platform::testing::setProgramDir(QString()); }

    void topicPages_data()
    {
        QTest::addColumn<HelpTopic>("topic");
        QTest::addColumn<QString>("page");
        QTest::newRow("external check") << HelpTopic::NarGeomProverka << "Nar_Geom_Proverka.htm";
        QTest::newRow("external design") << HelpTopic::NarGeomProekt << "Nar_Geom_Proekt.htm";
        QTest::newRow("internal standard") << HelpTopic::WnuGeomStand << "Wnu_Geom_Stand.htm";
        QTest::newRow("internal general") << HelpTopic::WnuGeomCommon << "Wnu_Geom_Common.htm";
        QTest::newRow("bevel") << HelpTopic::KonGeom << "Kon_Geom.htm";
        QTest::newRow("strength standard") << HelpTopic::ProchStand << "Proch_Stand.htm";
        QTest::newRow("strength refined") << HelpTopic::ProchCommon << "Proch_Common.htm";
        QTest::newRow("table cylindrical") << HelpTopic::TabCilindr << "Tab_Cilindr.htm";
        QTest::newRow("table bevel") << HelpTopic::TabKon << "Tab_Kon.htm";
    }
    void topicPages()
    {
        QFETCH(HelpTopic, topic);
        QFETCH(QString, page);
        QCOMPARE(app::helpTopicPage(topic), page);
        QCOMPARE(app::allHelpTopics().size(), 9);
        // the page is written and listed in the help project
        const QString help = testsupport::sourceDir() + QStringLiteral("/data/help/");
        QVERIFY2(QFile::exists(help + page), qPrintable(help + page));
        QFile project(help + QStringLiteral("Torkan.hhp"));
        QVERIFY(project.open(QIODevice::ReadOnly));
        QVERIFY(project.readAll().contains(page.toLatin1()));
    }

    void location_data()
    {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("location");
        QTest::newRow("plain") << "/opt/calc/"
                               << "mk:@MSITStore:/opt/calc/Torkan.chm::/Tab_Kon.htm";
        QTest::newRow("blanks and cyrillic")
            << "/home/инженер/Мои расчёты/Торкан 2.0/"
            << "mk:@MSITStore:/home/инженер/Мои расчёты/Торкан 2.0/Torkan.chm::/Tab_Kon.htm";
    }
    void location()
    {
        QFETCH(QString, programDir);
        QFETCH(QString, location);
        platform::testing::setProgramDir(programDir);
        QCOMPARE(app::helpTopicLocation(QStringLiteral("Tab_Kon.htm")), location);
    }

    void topicAndContentsReachViewer()
    {
        platform::testing::setProgramDir(QStringLiteral("/home/инженер/Мои расчёты/"));
        testsupport::FakeViewer viewer;
        app::ShowHelpTopic(HelpTopic::KonGeom);
        QTRY_COMPARE(viewer.arguments(),
                     QStringList{"mk:@MSITStore:/home/инженер/Мои расчёты/Torkan.chm::/Kon_Geom.htm"});

        Main_Menu = new TMain_Menu();
        QFile::remove(viewer.folder() + QStringLiteral("/hh.exe.args"));
        Main_Menu->entry("HelpTopic")->trigger();
        QTRY_COMPARE(viewer.arguments(), QStringList{"Torkan.chm"});
        delete Main_Menu;
        Main_Menu = nullptr;
    }

    void withoutViewerNothingShows()
    {
        testsupport::FakeViewer none{QString()};
        Main_Menu = new TMain_Menu();
        Main_Menu->show();
        app::ShowHelpTopic(HelpTopic::ProchStand);
        Main_Menu->entry("HelpTopic")->trigger();
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(Main_Menu->isVisible());
        delete Main_Menu;
        Main_Menu = nullptr;
    }
};

TORKAN_TEST_MAIN(TestHelp)
#include "tst_help.moc"
