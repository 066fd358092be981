// F1 in the screens that have no "Помощь" of their own, pressed through the window system with the
// focus on a control of the screen: the design calculation's result window and the two drawing-table
// windows open the page of the calculation or table they show, a choice dialog the page of the
// calculation whose button has the focus (the first calculation's while "Выход" has it), the About
// box the contents. The screen stays open and nothing else happens.
#include "FakeViewer.h"
#include "Fixture.h"
#include "Flow.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "program/StartupTable.h"

#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <memory>

using namespace testsupport;

namespace {

// The control of the screen that takes the focus, then F1 through the screen's native window.
bool pressF1(QWidget *screen, const QString &focus)
{
    QWidget *window = screen->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    QWidget *control = screen->findChild<QWidget *>(focus);
    if (!control) {
        qWarning("%s has no control %s", qPrintable(screen->objectName()), qPrintable(focus));
        return false;
    }
    control->setFocus(Qt::OtherFocusReason);
    // a child window's control takes the focus only once its window is the active one
    if (!QTest::qWaitFor([control] { return QApplication::focusWidget() == control; }))
        return false;
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    return true;
}

} // namespace

class TestHelpKeys : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_dir;

private slots:
    void initTestCase()
    {
        startWindowsInTemporaryFolders(app::startupTable());
        m_dir = std::make_unique<ProgramDirFixture>();
        for (const char *file : {"Nar_Tab1.txt", "Nar_Tab2.txt", "Kon_Tab1.txt", "Kon_Tab2.txt"})
            QVERIFY(QFile::copy(QStringLiteral(TORKAN_PROGRAM_DIR "/") + QLatin1String(file), m_dir->file(file)));
    }
    void cleanup() { closeAllResultWindows(); }
    void cleanupTestCase() { m_dir.reset(); }

    void f1OpensThePage_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("clicks"); // to the screen; the last opens a child window
        QTest::addColumn<bool>("childWindow");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("page"); // empty: the contents

        const QStringList none;
        QTest::newRow("external gear choice, Проектный") << "Geom_Nar" << none << false << "ButtonNarGeomProekt"
                                                         << "Nar_Geom_Proekt.htm";
        QTest::newRow("external gear choice, Проверочный") << "Geom_Nar" << none << false << "ButtonNarGeomProverka"
                                                           << "Nar_Geom_Proverka.htm";
        QTest::newRow("external gear choice, Выход") << "Geom_Nar" << none << false << "ButtonVixod"
                                                     << "Nar_Geom_Proverka.htm";
        QTest::newRow("internal gear choice, Стандартный") << "Geom_Wnu" << none << false << "btnWnuGeomStand"
                                                           << "Wnu_Geom_Stand.htm";
        QTest::newRow("internal gear choice, Общий") << "Geom_Wnu" << none << false << "btnWnuGeomObchii"
                                                     << "Wnu_Geom_Common.htm";
        QTest::newRow("internal gear choice, Выход") << "Geom_Wnu" << none << false << "btnVixodfrmWnuGeom"
                                                     << "Wnu_Geom_Stand.htm";
        QTest::newRow("strength choice, standard") << "Proch_evolventa" << none << false << "ButtonProchStandart"
                                                   << "Proch_Stand.htm";
        QTest::newRow("strength choice, refined") << "Proch_evolventa" << none << false << "ButtonProchObchii"
                                                  << "Proch_Common.htm";
        QTest::newRow("strength choice, Выход") << "Proch_evolventa" << none << false << "ButtonVixod"
                                                << "Proch_Stand.htm";
        QTest::newRow("About box") << "About" << none << false << "Button1"
                                   << "";
        QTest::newRow("external gear design results")
            << "Geom_Nar" << QStringList{"ButtonNarGeomProekt", "Vvod"} << true << "BModul"
            << "Nar_Geom_Proekt.htm";
        QTest::newRow("cylindrical drawing tables")
            << "Tab_Cilindr" << QStringList{"Vvod", "BtnPutToScreen"} << true << "Memo1"
            << "Tab_Cilindr.htm";
        QTest::newRow("bevel drawing tables")
            << "Tab_Konich" << QStringList{"Vvod", "BtnPutToScreen"} << true << "Memo2"
            << "Tab_Kon.htm";
    }
    void f1OpensThePage()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, clicks);
        QFETCH(bool, childWindow);
        QFETCH(QString, focus);
        QFETCH(QString, page);
        FakeViewer viewer;
        const QString location =
            page.isEmpty() ? QStringLiteral("Torkan.chm")
                           : QStringLiteral("mk:@MSITStore:") + m_dir->path() + QStringLiteral("Torkan.chm::/") + page;
        if (childWindow) {
            QPointer<QMdiSubWindow> window = runToNewWindow(entry, clicks);
            QVERIFY(window);
            QVERIFY(pressF1(window, focus));
            QTRY_COMPARE(viewer.arguments(), QStringList{location});
            QVERIFY(window && window->isVisible());
        } else {
            bool pressed = false;
            bool stayedOpen = false;
            runMenuPath(entry, clicks, [&](QDialog *dialog) {
                pressed = pressF1(dialog, focus);
                if (pressed)
                    QTRY_VERIFY(!viewer.arguments().isEmpty());
                stayedOpen = dialog->isVisible();
                dialog->close();
            });
            QVERIFY(pressed);
            QVERIFY(stayedOpen);
            QCOMPARE(viewer.arguments(), QStringList{location});
        }
        QVERIFY(viewer.waitForStartedProgramsToEnd()); // the record is final
        QCOMPARE(viewer.arguments(), QStringList{location});
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Main_Menu->mdiArea()->subWindowList().size(), childWindow ? 1 : 0);
    }
};

TORKAN_TEST_MAIN(TestHelpKeys)
#include "tst_help_keys.moc"
