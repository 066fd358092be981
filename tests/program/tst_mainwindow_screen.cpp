// On a real display: the main window opens maximised and paints, then the program's other windows are
// created in their order.
#include "Fixture.h"
#include "app/Menu_red.h"
#include "platform/Application.h"
#include "program/StartupTable.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

// Notices whether the watched window has had a paint event.
struct PaintSeen : QObject
{
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// The windows after the main window, in the order start-up creates them.
QStringList startupOrder()
{
    return {"formViborNarGeom",
            "formVvodNarGeomProverka",
            "formViborProchZub",
            "formVvodProchStand",
            "formDoTabCiL",
            "formViborWnuGeom",
            "formVvodWnuGeomObchii",
            "formVvodKonGeomProverka",
            "formVvodWnuGeomStandart",
            "formVvodNarGeomProekt",
            "FormVvodEvolvProchObchii",
            "formTabKon1",
            "formDoTabKon2",
            "formAbout",
            "formTabCiL1"};
}

class TestMainWindowScreen : public QObject
{
    Q_OBJECT
private slots:
    // The main window is shown first; the other windows follow, in their order, once its first
    // frame is painted, and the menu bar is enabled all along.
    void startsMaximisedThenCreatesTheWindows()
    {
        PaintSeen paintSeen;
        QStringList created;
        bool paintedBeforeFirst = false;
        bool menuOnMeanwhile = false;
        app::StartupWindows table = app::startupTable();
        for (auto &row : table)
            row.create = [&, create = row.create, name = row.instance](TMain_Menu &main) {
                QCOMPARE(&main, Main_Menu);
                if (created.isEmpty()) {
                    paintedBeforeFirst = paintSeen.painted;
                    menuOnMeanwhile = Main_Menu->menuBar()->isEnabled();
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
        QVERIFY(Main_Menu->menuBar()->isEnabled());

        QVERIFY(QTest::qWaitForWindowExposed(Main_Menu));
        QTRY_VERIFY(Main_Menu->isMaximized());
        QTRY_COMPARE(created.size(), 15);
        QVERIFY(paintedBeforeFirst);
        QVERIFY(menuOnMeanwhile);
        QVERIFY(Main_Menu->menuBar()->isEnabled());
        QCOMPARE(created, startupOrder());
        // every dialog hidden until asked for
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(w == Main_Menu || !w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(Main_Menu->windowTitle(), "ТОРКАН (Демо версия)");
        Main_Menu->removeEventFilter(&paintSeen);
        delete Main_Menu;
        Main_Menu = nullptr;
    }

    // A menu opened while the windows are being made is answered first: none is made while it is open,
    // the rest follow, in their order, once it closes.
    void anOpenMenuHoldsTheWindowsBack()
    {
        QStringList created;
        int createdWhileOpen = -1;
        QMenu *menu = nullptr;
        app::StartupWindows table = app::startupTable();
        for (auto &row : table)
            row.create = [&, create = row.create, name = row.instance](TMain_Menu &main) {
                create(main);
                created << QString::fromLatin1(name);
                if (created.size() == 2)
                    QTimer::singleShot(0, Main_Menu, [&] {
                        menu = Main_Menu->menuBar()->actions().constFirst()->menu();
                        menu->popup(Main_Menu->mapToGlobal(QPoint(20, 40)));
                    });
            };
        testsupport::ProgramDirFixture folder;
        QVERIFY(QDir::setCurrent(folder.path()));
        app::startProgram(table);

        QTRY_VERIFY(menu && menu->isVisible() && QApplication::activePopupWidget() == menu);
        // long enough for every window to be made several times over were they not held back
        QTest::qWait(300);
        createdWhileOpen = int(created.size());
        menu->close();
        QTRY_COMPARE(created.size(), 15);
        QCOMPARE(createdWhileOpen, 2);
        QCOMPARE(created, startupOrder());
        delete Main_Menu;
        Main_Menu = nullptr;
    }

    // The menu answers while the windows are still being made; a command given then first creates the
    // rest, in their order, and is carried out with every window there. The command is the About
    // box's own entry, the About box not yet among the windows made; rows by when it comes.
    void aCommandBeforeTheWindowsExistCreatesThemFirst_data()
    {
        QTest::addColumn<int>("madeAtCommand");
        QTest::newRow("before the first frame, no window made") << 0;
        QTest::newRow("three windows made") << 3;
    }

    void aCommandBeforeTheWindowsExistCreatesThemFirst()
    {
        QFETCH(const int, madeAtCommand);
        struct DialogShown : QObject
        {
            QStringList *created = nullptr;
            QString name;
            int createdWhenShown = -1;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() != QEvent::Show || !watched->isWidgetType())
                    return false;
                auto *w = static_cast<QWidget *>(watched);
                if (!w->isWindow() || w == Main_Menu || !name.isEmpty())
                    return false;
                name = w->objectName();
                createdWhenShown = int(created->size());
                QTimer::singleShot(0, w, &QWidget::close);
                return false;
            }
        } shown;
        QStringList created;
        shown.created = &created;
        int createdAtCommand = -1;
        bool menuOnAtCommand = false;
        bool paintedAtCommand = false;
        PaintSeen paintSeen;
        const auto command = [&] {
            createdAtCommand = int(created.size());
            menuOnAtCommand = Main_Menu->menuBar()->isEnabled();
            paintedAtCommand = paintSeen.painted;
            Main_Menu->entry("About")->trigger();
        };
        app::StartupWindows table = app::startupTable();
        for (auto &row : table)
            row.create = [&, create = row.create, name = row.instance](TMain_Menu &main) {
                create(main);
                created << QString::fromLatin1(name);
                if (created.size() == madeAtCommand)
                    // before the next window's turn: ahead of start-up's own next step
                    QTimer::singleShot(0, Main_Menu, command);
            };
        testsupport::ProgramDirFixture folder;
        QVERIFY(QDir::setCurrent(folder.path()));
        qApp->installEventFilter(&shown);
        app::startProgram(table);
        Main_Menu->installEventFilter(&paintSeen);
        if (madeAtCommand == 0)
            command();

        QTRY_VERIFY(!shown.name.isEmpty());
        qApp->removeEventFilter(&shown);
        Main_Menu->removeEventFilter(&paintSeen);
        QCOMPARE(createdAtCommand, madeAtCommand);
        QVERIFY(menuOnAtCommand);
        QCOMPARE(paintedAtCommand, madeAtCommand > 0);
        QCOMPARE(shown.name, "TformAbout");
        QCOMPARE(shown.createdWhenShown, 15);
        QCOMPARE(created, startupOrder());
        QTRY_VERIFY(!QApplication::activeModalWidget());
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
