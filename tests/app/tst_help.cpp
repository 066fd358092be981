// Help: the location handed to the viewer, the menu's contents entry, every page a help button opens
// in the help file's sources, and the error box that names the help file when nothing
// can show it, from a dialog's help button and from the contents entry alike.
#include "FakeViewer.h"
#include "Fixture.h"
#include "ModalAnswer.h"
#include "SmallInputDialog.h"
#include "app/HelpTopics.h"
#include "app/InputDialog.h"
#include "app/Menu_red.h"
#include "platform/testing/ProgramDirOverride.h"

#include "TestMain.h"
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>

#include <QTest>
#include <memory>

using app::HelpTopic;
using namespace testsupport;

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { platform::testing::setProgramDir(QString()); }

    // Every page a help button opens is written and listed in the help project.
    void pagesInTheHelpFile_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *page :
             {"Nar_Geom_Proverka.htm", "Nar_Geom_Proekt.htm", "Wnu_Geom_Stand.htm", "Wnu_Geom_Common.htm",
              "Kon_Geom.htm", "Proch_Stand.htm", "Proch_Common.htm", "Tab_Cilindr.htm", "Tab_Kon.htm"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }
    void pagesInTheHelpFile()
    {
        QFETCH(QString, page);
        const QString help = testsupport::sourceDir() + QStringLiteral("/data/help/");
        QVERIFY2(QFile::exists(help + page), qPrintable(help + page));
        QFile project(help + QStringLiteral("Torkan.hhp"));
        QVERIFY(project.open(QIODevice::ReadOnly));
        QVERIFY(project.readAll().contains(page.toLatin1()));
    }

    void location_data()
    {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "/opt/calc/"
                               << "/opt/calc/Torkan.chm";
        QTest::newRow("blanks and cyrillic") << "/home/инженер/Мои расчёты/Торкан 2.0/"
                                             << "/home/инженер/Мои расчёты/Торкан 2.0/Torkan.chm";
    }
    void location()
    {
        QFETCH(QString, programDir);
        QFETCH(QString, file);
        platform::testing::setProgramDir(programDir);
        const platform::HelpLocation location = app::helpTopicLocation(HelpTopic{u"Tab_Kon.htm"});
        QCOMPARE(location.file, file);
        QCOMPARE(location.page, QStringLiteral("Tab_Kon.htm"));
    }

    void topicAndContentsReachViewer()
    {
        platform::testing::setProgramDir(QStringLiteral("/home/инженер/Мои расчёты/"));
        testsupport::FakeViewer viewer;
        app::ShowHelpTopic(HelpTopic{u"Kon_Geom.htm"});
        QTRY_COMPARE(viewer.arguments(),
                     QStringList{"mk:@MSITStore:/home/инженер/Мои расчёты/Torkan.chm::/Kon_Geom.htm"});

        Main_Menu = new TMain_Menu();
        QFile::remove(viewer.folder() + QStringLiteral("/hh.exe.args"));
        Main_Menu->entry("HelpTopic")->trigger();
        QTRY_COMPARE(viewer.arguments(), QStringList{"Torkan.chm"});
        delete Main_Menu;
        Main_Menu = nullptr;
    }

    void nothingToShowTheHelpSaysSo_data()
    {
        QTest::addColumn<bool>("fromDialog");
        QTest::addColumn<bool>("helpFile");
        QTest::addColumn<bool>("viewer");
        QTest::addColumn<bool>("elsewhere"); // started from another working directory
        QTest::addColumn<QString>("error");
        const QString noViewer = QStringLiteral(
            "Не удалось открыть файл справки «%dir/Torkan.chm»: не удалось запустить ни одну программу просмотра "
            "справки (torkan-help в папке программы, kchmviewer, xchm)");
        QTest::newRow("help button, no viewer") << true << true << false << false << noViewer;
        QTest::newRow("contents entry, no viewer") << false << true << false << false << noViewer;
        QTest::newRow("help button, no help file")
            << true << false << true << false << "Файл справки «%dir/Torkan.chm» не найден";
        QTest::newRow("contents entry, no help file")
            << false << false << true << false << "Файл справки «%dir/Torkan.chm» не найден";
        QTest::newRow("contents entry, started elsewhere: the name is looked for there")
            << false << true << true << true << "Файл справки «%cwd/Torkan.chm» не найден";
    }
    void nothingToShowTheHelpSaysSo()
    {
        QFETCH(bool, fromDialog);
        QFETCH(bool, helpFile);
        QFETCH(bool, viewer);
        QFETCH(bool, elsewhere);
        QFETCH(QString, error);
        ProgramDirFixture dir;
        QTemporaryDir other;
        if (helpFile) {
            QFile file(dir.file(QStringLiteral("Torkan.chm")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString startDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere ? other.path() : dir.path()));
        FakeViewer fake(viewer ? QStringLiteral("kchmviewer") : QString());

        Main_Menu = new TMain_Menu();
        Main_Menu->show();
        QList<MessageBoxSeen> seen;
        bool dialogStayed = false;
        if (fromDialog) {
            SmallInputDialog dialog(Main_Menu->mdiArea(), HelpTopic{u"Kon_Geom.htm"});
            answerModalWidget([&dialog](QWidget *w) { return w == &dialog; },
                              [&](QWidget *) {
                                  answerMessageBox(QStringLiteral("OK"), &seen);
                                  dialog.btnHelp->click();
                                  dialogStayed = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
                                  dialog.close();
                              });
            dialog.exec();
            QVERIFY(dialogStayed);
        } else {
            answerMessageBox(QStringLiteral("OK"), &seen);
            Main_Menu->entry("HelpTopic")->trigger();
        }
        QDir::setCurrent(startDir);

        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).icon, QMessageBox::Critical);
        QCOMPARE(seen.at(0).title, QStringLiteral("tst_help"));
        QString expected = error;
        expected.replace(QStringLiteral("%dir/"), dir.path()).replace(QStringLiteral("%cwd"), other.path());
        QCOMPARE(seen.at(0).text, expected);
        QVERIFY(fake.waitForStartedProgramsToEnd());
        QVERIFY(fake.arguments(QStringLiteral("kchmviewer")).isEmpty());
        QVERIFY(Main_Menu->isVisible());
        delete Main_Menu;
        Main_Menu = nullptr;
    }

    // The help buttons carry the program's folder, so another working directory changes nothing.
    void helpButtonFromAnotherWorkingDirectory()
    {
        ProgramDirFixture dir;
        QFile file(dir.file(QStringLiteral("Torkan.chm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QTemporaryDir other;
        const QString startDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(other.path()));
        FakeViewer fake(QStringLiteral("kchmviewer"));
        app::ShowHelpTopic(HelpTopic{u"Tab_Cilindr.htm"});
        QDir::setCurrent(startDir);
        QTRY_COMPARE(fake.arguments(QStringLiteral("kchmviewer")),
                     (QStringList{"-showPage", "Tab_Cilindr.htm", dir.file("Torkan.chm")}));
    }
};

TORKAN_TEST_MAIN(TestHelp)
#include "tst_help.moc"
