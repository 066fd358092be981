// The external gear design calculation: its three canned results, the angle row moved into row 3,
// the radio group's choice kept for the whole run, and its help page.
#include "FakeViewer.h"
#include "Fixture.h"
#include "Flow.h"
#include "LayoutCheck.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "geometry_external/Startup.h"
#include "geometry_external/VivodNarGeomProektForm.h"
#include "geometry_external/VvodNarGeomProektForm.h"
#include "platform/RadioGroup.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>

using namespace testsupport;

namespace {

platform::RadioGroup *choice()
{
    return formVvodNarGeomProekt->findChild<platform::RadioGroup *>("rgChoose");
}

TformVivodNarGeomProekt *runDesign(int item)
{
    const int before = int(Main_Menu->mdiArea()->subWindowList().size());
    runMenuPath(QStringLiteral("Geom_Nar"), {QStringLiteral("ButtonNarGeomProekt")}, [item](QDialog *input) {
        choice()->findChildren<QRadioButton *>().at(item)->click();
        clickIn(input, QStringLiteral("Vvod"));
    });
    const auto windows = Main_Menu->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    return windows.size() == before + 1 ? qobject_cast<TformVivodNarGeomProekt *>(windows.last()) : nullptr;
}

template <class T> T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QString::fromLatin1(name));
}

} // namespace

class TestNarGeomProekt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { startWindows(geometry_external::startupWindows()); }
    void cleanup() { closeAllResultWindows(); }

    void inputDialog()
    {
        QCOMPARE(formVvodNarGeomProekt->windowTitle(), "Проектирование геометрии");
        QCOMPARE(choice()->itemIndex(), 0); // the first item when the program starts
        QCOMPARE(choice()->items(), (QStringList{"1. Угол наклона зубьев", "2. Сумму коэффициентов коррекции",
                                                 "3. Межосевое расстояние"}));
        QCOMPARE(child<QLineEdit>(formVvodNarGeomProekt, "BModul")->text(), "5.000");
        QCOMPARE(child<QLineEdit>(formVvodNarGeomProekt, "Baw")->text(), "102");
        QVERIFY(child<QLineEdit>(formVvodNarGeomProekt, "Bx1x2")->isReadOnly());
    }

    // "Помощь" opens the design calculation's own page; the dialog stays open.
    void helpOpensItsPage()
    {
        FakeViewer viewer;
        ProgramDirFixture dir;
        bool stayedOpen = false;
        runMenuPath(QStringLiteral("Geom_Nar"), {QStringLiteral("ButtonNarGeomProekt")}, [&](QDialog *input) {
            clickIn(input, QStringLiteral("btnHelp"));
            stayedOpen = input->isVisible();
            input->close();
        });
        QVERIFY(stayedOpen);
        QTRY_COMPARE(viewer.arguments(),
                     QStringList{"mk:@MSITStore:" + dir.path() + "Torkan.chm::/Nar_Geom_Proekt.htm"});
    }

    void variants_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("aw");
        QTest::addColumn<bool>("angleRow");
        QTest::addColumn<QStringList>("row3"); // grad, min, sec; or the correction sum
        QTest::newRow("1. helix angle") << 0 << "102.000" << true << QStringList{"11", "21", "54"};
        QTest::newRow("2. sum of corrections") << 1 << "102.000" << false << QStringList{"0.428"};
        QTest::newRow("3. centre distance") << 2 << "104.369" << false << QStringList{"1"};
    }
    void variants()
    {
        QFETCH(int, item);
        QFETCH(QString, aw);
        QFETCH(bool, angleRow);
        QFETCH(QStringList, row3);
        TformVivodNarGeomProekt *w = runDesign(item);
        QVERIFY(w);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(w->windowTitle(), "Проектирование геометрии");
        QCOMPARE(w->widget()->size(), QSize(254, 82));
        QVERIFY(!w->findChild<QPushButton *>()); // no print or help button
        QCOMPARE(child<QLineEdit>(w, "BModul")->text(), "5.000");
        QCOMPARE(child<QLineEdit>(w, "Bz1")->text(), "20");
        QCOMPARE(child<QLineEdit>(w, "Bz2")->text(), "20");
        QCOMPARE(child<QLineEdit>(w, "Baw")->text(), aw);

        auto *lblx1x2 = child<QLabel>(w, "lblx1x2");
        auto *bx1x2 = child<QLineEdit>(w, "Bx1x2");
        QCOMPARE(bx1x2->isVisibleTo(w), !angleRow);
        QCOMPARE(lblx1x2->isVisibleTo(w), !angleRow);
        for (const char *name : {"lblBeta", "BGrad", "Lbl_grad", "Bmin", "Lbl_min", "BSec", "Lbl_sec"})
            QCOMPARE(child<QWidget>(w, name)->isVisibleTo(w), angleRow);
        if (angleRow) {
            QCOMPARE(child<QLineEdit>(w, "BGrad")->text(), row3.at(0));
            QCOMPARE(child<QLineEdit>(w, "Bmin")->text(), row3.at(1));
            QCOMPARE(child<QLineEdit>(w, "BSec")->text(), row3.at(2));
            // the angle row stands where the correction sum stands, inside the client area
            QCOMPARE(child<QWidget>(w, "lblBeta")->pos(), lblx1x2->pos());
            for (const char *label : {"Lbl_grad", "Lbl_min", "Lbl_sec"})
                QCOMPARE(child<QWidget>(w, label)->y(), lblx1x2->y());
            for (const char *edit : {"BGrad", "Bmin", "BSec"})
                QCOMPARE(child<QWidget>(w, edit)->y(), bx1x2->y());
            QCOMPARE(child<QWidget>(w, "BGrad")->x(), 114);
            QVERIFY(child<QWidget>(w, "Lbl_sec")->geometry().bottom() < 82);
            QVERIFY(bx1x2->text().isEmpty());
        } else {
            QCOMPARE(bx1x2->text(), row3.at(0));
        }
        const QStringList faults = layoutFaults(w->widget());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // "Рассчитать" leaves the dialog as every input dialog does: the main window is asked for the
    // focus back at once, so the result window opens in an active main window.
    void calculateGivesTheMainWindowTheFocus()
    {
        QApplication::setActiveWindow(nullptr);
        TformVivodNarGeomProekt *w = runDesign(0);
        QVERIFY(w);
        QVERIFY(!formVvodNarGeomProekt->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), Main_Menu);
        QTRY_COMPARE(Main_Menu->mdiArea()->activeSubWindow(), w);
    }

    void choiceKeptAndWindowsSideBySide()
    {
        TformVivodNarGeomProekt *second = runDesign(1);
        // closed by its title bar, then opened again from the menu: the second item is still chosen
        int seenIndex = -1;
        runMenuPath(QStringLiteral("Geom_Nar"), {QStringLiteral("ButtonNarGeomProekt")}, [&seenIndex](QDialog *input) {
            seenIndex = choice()->itemIndex();
            input->close();
        });
        QCOMPARE(seenIndex, 1);
        TformVivodNarGeomProekt *third = runDesign(2);
        TformVivodNarGeomProekt *first = runDesign(0);
        QVERIFY(first && second && third);
        QCOMPARE(Main_Menu->mdiArea()->subWindowList().size(), 3);
        QCOMPARE(child<QLineEdit>(second, "Bx1x2")->text(), "0.428");
        QCOMPARE(child<QLineEdit>(third, "Baw")->text(), "104.369");
        QCOMPARE(child<QLineEdit>(first, "BGrad")->text(), "11");
        // each new window one cascade step further than the one before
        const int step = third->x() - second->x();
        QVERIFY(step > 0);
        QCOMPARE(second->pos(), QPoint(0, 0));
        QCOMPARE(third->pos(), QPoint(step, step));
        QCOMPARE(first->pos(), QPoint(2 * step, 2 * step));
        QCOMPARE(choice()->itemIndex(), 0);
    }

    // Each new window opens one title bar further down and right than the one before, and starts
    // again at the top left where it would leave the client area: in the tests' frame, and in frames
    // two steps taller than a window (the third window just fits) and a pixel less (it does not).
    void cascadeStartsAgainAtTheTop_data()
    {
        QTest::addColumn<int>("stepsTaller"); // the client area's height in steps past a window's; 0: as it is
        QTest::addColumn<int>("less");        // pixels off that height
        QTest::addColumn<int>("beforeWrap");  // windows placed before the first at the top again; 0: any
        QTest::newRow("the tests' frame") << 0 << 0 << 0;
        QTest::newRow("the third window reaches the bottom") << 2 << 0 << 3;
        QTest::newRow("the third window a pixel past the bottom") << 2 << 1 << 2;
    }
    void cascadeStartsAgainAtTheTop()
    {
        QFETCH(int, stepsTaller);
        QFETCH(int, less);
        QFETCH(int, beforeWrap);
        QMdiArea *area = Main_Menu->mdiArea();
        const QSize frameBefore = Main_Menu->size();
        const auto restoreFrame = qScopeGuard([&] { Main_Menu->resize(frameBefore); });
        QList<TformVivodNarGeomProekt *> windows{runDesign(0)};
        QVERIFY(windows.first());
        const QSize outer = windows.first()->size();
        const int step = windows.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first());
        QVERIFY(step > 0);
        if (stepsTaller > 0) {
            const int height = outer.height() + stepsTaller * step - less;
            const QSize viewport = area->viewport()->size();
            Main_Menu->resize(Main_Menu->width(), Main_Menu->height() + height - viewport.height());
            QTRY_COMPARE(area->viewport()->height(), height);
            QVERIFY(area->viewport()->width() > outer.width() + 10 * step);
        }
        const QSize client = area->viewport()->size();
        QCOMPARE(windows.first()->pos(), QPoint(0, 0));
        int placed = 1;
        int wraps = 0;
        int firstWrap = 0;
        while (wraps < 2 && windows.size() < 200) {
            TformVivodNarGeomProekt *w = runDesign(0);
            QVERIFY(w);
            windows << w;
            const QPoint onStep(placed * step, placed * step);
            const bool fits =
                QRect(onStep, outer).bottom() < client.height() && QRect(onStep, outer).right() < client.width();
            QCOMPARE(w->pos(), fits ? onStep : QPoint(0, 0));
            QVERIFY(QRect(QPoint(0, 0), client).contains(w->geometry()));
            if (fits) {
                ++placed;
            } else {
                if (wraps++ == 0)
                    firstWrap = int(windows.size()) - 1;
                placed = 1;
            }
        }
        QCOMPARE(wraps, 2);
        if (beforeWrap > 0)
            QCOMPARE(firstWrap, beforeWrap);
    }
};

TORKAN_TEST_MAIN(TestNarGeomProekt)
#include "tst_nargeom_proekt.moc"
