// On a real display: the main window opens maximised and paints, then the program's other windows are
// created in their order.
#include "Fixture.h"
#include "app/Menu_red.h"
#include "program/StartupTable.h"
#include "platform/Application.h"

#include <QDir>
#include <QMenuBar>
#include <QTest>

class TestMainWindowScreen : public QObject
{
    Q_OBJECT
private slots:
    // The main window is shown first; the other windows follow, in their order, once its first
    // frame is painted, and the menu takes no command until they are there.
    void startsMaximisedThenCreatesTheWindows()
    {
        struct PaintSeen : QObject
        {
            bool painted = false;
            bool eventFilter(QObject *, QEvent *event) override
            {
                painted = painted || event->type() == QEvent::Paint;
                return false;
            }
        } paintSeen;
        QStringList created;
        bool paintedBeforeFirst = false;
        bool menuOffMeanwhile = false;
        app::StartupWindows table = app::startupTable();
        for (auto &row : table)
            row.create = [&, create = row.create, name = row.instance](TMain_Menu &main) {
                QCOMPARE(&main, Main_Menu);
                if (created.isEmpty()) {
                    paintedBeforeFirst = paintSeen.painted;
                    menuOffMeanwhile = !Main_Menu->menuBar()->isEnabled();
                }
                create(main);
                created << QString::fromLatin1(name);
            };
        // creating the strength dialogs reads and makes steel grade lists: in folders of the test's own
        testsupport::ProgramDirFixture folder;
        QVERIFY(QDir::setCurrent(folder.path()));
        app::startProgram(table);
        Main_Menu->installEventFilter(&paintSeen);
        QVERIFY(created.isEmpty());
        QVERIFY(!Main_Menu->menuBar()->isEnabled());

        QVERIFY(QTest::qWaitForWindowExposed(Main_Menu));
        QTRY_VERIFY(Main_Menu->isMaximized());
        QTRY_COMPARE(created.size(), 15);
        QVERIFY(paintedBeforeFirst);
        QVERIFY(menuOffMeanwhile);
        QVERIFY(Main_Menu->menuBar()->isEnabled());
        QCOMPARE(created, (QStringList{"formViborNarGeom", "formVvodNarGeomProverka", "formViborProchZub",
                                       "formVvodProchStand", "formDoTabCiL", "formViborWnuGeom",
                                       "formVvodWnuGeomObchii", "formVvodKonGeomProverka", "formVvodWnuGeomStandart",
                                       "formVvodNarGeomProekt", "FormVvodEvolvProchObchii", "formTabKon1",
                                       "formDoTabKon2", "formAbout", "formTabCiL1"}));
        // every dialog hidden until asked for
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(w == Main_Menu || !w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(Main_Menu->windowTitle(), "ТОРКАН (Демо версия)");
        Main_Menu->removeEventFilter(&paintSeen);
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
