// On a real display: the program's windows are created in their order, and the main window opens
// maximised and paints.
#include "Fixture.h"
#include "app/Menu_red.h"
#include "app/StartupTable.h"
#include "platform/Application.h"

#include <QDir>
#include <QTest>

class TestMainWindowScreen : public QObject
{
    Q_OBJECT
private slots:
    void startsMaximised()
    {
        QStringList created;
        app::StartupWindows table = app::startupTable();
        for (auto &row : table)
            row.create = [create = row.create, name = row.instance, &created](TMain_Menu &main) {
                QCOMPARE(&main, Main_Menu); // the main window comes first
                create(main);
                created << QString::fromLatin1(name);
            };
        // creating the strength dialogs reads and makes steel grade lists: in folders of the test's own
        testsupport::ProgramDirFixture folder;
        QVERIFY(QDir::setCurrent(folder.path()));
        app::createStartupWindows(table);
        // the windows built so far, in the program's order
        QCOMPARE(created, (QStringList{"formViborNarGeom", "formVvodNarGeomProverka", "formViborProchZub",
                                       "formVvodProchStand", "formDoTabCiL", "formViborWnuGeom",
                                       "formVvodWnuGeomObchii", "formVvodKonGeomProverka", "formVvodWnuGeomStandart",
                                       "formVvodNarGeomProekt", "FormVvodEvolvProchObchii", "formTabKon1",
                                       "formDoTabKon2", "formAbout", "formTabCiL1"}));
        // every dialog hidden until asked for
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));

        Main_Menu->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Main_Menu));
        QTRY_VERIFY(Main_Menu->isMaximized());
        QCOMPARE(Main_Menu->windowTitle(), "ТОРКАН (Демо версия)");
        QVERIFY(!Main_Menu->grab().isNull());
        delete Main_Menu;
        Main_Menu = nullptr;
    }
};

// Needs a real display; reported as skipped where there is none (scripts/test always gives one).
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return 77;
    platform::Application app(argc, argv);
    TestMainWindowScreen test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainwindow_screen.moc"
