// Every dialog of the program on the screen it runs on, the main window maximised as the program
// opens it: the dialog lies whole in the screen's available area, and every push button in it can
// be reached with Tab and is then seen whole. A dialog larger than the screen scrolls inside itself,
// its tab order as it was. ctest runs this suite offscreen (800 × 600) and under virtual displays of
// 1024 × 768 and of 1600 × 1000 at twice the scale, where the refined strength dialog (662 × 523)
// is taller than the screen. In every result and drawing-table window, a child window of the main
// window's frame that may be larger than the frame's view (the bevel results at twice the scale),
// Tab visits every control, and each, once focused, is whole in view and on the screen: the frame
// scrolls along.
#include "Calculations.h"
#include "Fixture.h"
#include "Flow.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "program/StartupTable.h"

#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

namespace {

// The named controls Tab reaches, in the order it reaches them.
QStringList tabOrder(QDialog *dialog)
{
    QStringList names;
    QWidget *w = dialog;
    do {
        w = w->nextInFocusChain();
        if (w != dialog && !w->objectName().isEmpty() && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog) &&
            w->isEnabled())
            names << w->objectName();
    } while (w != dialog);
    return names;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT
    std::unique_ptr<testsupport::ProgramDirFixture> m_dir;

private slots:
    void initTestCase()
    {
        testsupport::startWindowsInTemporaryFolders(app::startupTable());
        // maximised, also where no window manager is there to do it
        Main_Menu->setGeometry(Main_Menu->screen()->availableGeometry());
        Main_Menu->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Main_Menu));
        qInfo("screen %s available %s at %g×", qPrintable(describe(Main_Menu->screen()->geometry())),
              qPrintable(describe(Main_Menu->screen()->availableGeometry())), Main_Menu->devicePixelRatioF());
    }

    void cleanupTestCase()
    {
        testsupport::closeAllResultWindows();
        m_dir.reset();
    }

    void dialogIsWholeAndReachable_data()
    {
        QTest::addColumn<QDialog *>("dialog");
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w); d && d->parentWidget() == Main_Menu)
                QTest::newRow(qPrintable(d->objectName())) << d;
    }
    void dialogIsWholeAndReachable()
    {
        QFETCH(QDialog *, dialog);
        const QSize form = dialog->size();
        const QStringList order = tabOrder(dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));

        const QRect available = dialog->screen()->availableGeometry();
        const QRect outer = dialog->frameGeometry();
        const bool fits = form.width() <= available.width() - (outer.width() - dialog->width()) &&
                          form.height() <= available.height() - (outer.height() - dialog->height());
        const auto *scroller = dialog->findChild<QScrollArea *>(QStringLiteral("qt_fitting_scroller"));
        QCOMPARE(scroller != nullptr, !fits);
        QVERIFY2(available.contains(outer), qPrintable(describe(outer) + " on " + describe(available)));
        QCOMPARE(tabOrder(dialog).join(" "), order.join(" "));

        // Without a window manager a late focus event may still hand the X focus back to the dialog
        // shown in the row before, after this one was already active: each key waits until the focus
        // is this dialog's again.
        const auto focusHere = [dialog] {
            if (QGuiApplication::focusWindow() != dialog->windowHandle())
                dialog->activateWindow();
            return QTest::qWaitFor([dialog] { return QGuiApplication::focusWindow() == dialog->windowHandle(); });
        };
        // every push button, reached with Tab through the window system, is seen whole on the screen
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(dialog) || !button->isEnabled())
                continue;
            for (int tabs = 0; tabs <= order.size() && QApplication::focusWidget() != button; ++tabs) {
                QVERIFY(focusHere());
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
            }
            QVERIFY2(button->hasFocus(), qPrintable(button->objectName()));
            const QRect seen = button->visibleRegion().boundingRect();
            const QRect onScreen(button->mapToGlobal(QPoint()), button->size());
            QVERIFY2(seen == button->rect(), qPrintable(button->objectName() + " shows " + describe(seen)));
            QVERIFY2(available.contains(onScreen), qPrintable(button->objectName() + " at " + describe(onScreen)));
        }
        dialog->hide();
        QVERIFY(!QApplication::activeModalWidget());
    }

    void focusInChildWindowsIsSeen_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < testsupport::calculations().size(); ++i)
            QTest::newRow(testsupport::calculations().at(i).name) << i;
    }
    void focusInChildWindowsIsSeen()
    {
        QFETCH(int, row);
        if (!m_dir) {
            m_dir = std::make_unique<testsupport::ProgramDirFixture>();
            for (const char *file : {"Nar_Tab1.txt", "Nar_Tab2.txt", "Kon_Tab1.txt", "Kon_Tab2.txt"})
                QVERIFY(QFile::copy(QStringLiteral(TORKAN_PROGRAM_DIR "/") + QLatin1String(file), m_dir->file(file)));
        }
        testsupport::closeAllResultWindows();
        QMdiSubWindow *window = testsupport::runToNewWindow(testsupport::calculations().at(row));
        QVERIFY(window);
        Main_Menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main_Menu));
        QTRY_VERIFY(window->isAncestorOf(QApplication::focusWidget()));
        // it opens on a tab stop, not in a control that keeps Tab for itself
        QVERIFY2(QApplication::focusWidget()->focusPolicy() & Qt::TabFocus,
                 qPrintable(QApplication::focusWidget()->objectName()));

        const QRect available = Main_Menu->screen()->availableGeometry();
        const QWidget *view = Main_Menu->mdiArea()->viewport();
        const QSize frame = window->frameSize();
        qInfo("window %d×%d in a view of %d×%d", frame.width(), frame.height(), view->width(), view->height());
        QList<QWidget *> visited;
        // round the window's tab chain, both ways, until the first tab stop comes again
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            QWidget *first = nullptr;
            for (int step = 0; step < 200; ++step) {
                QTest::keyClick(Main_Menu->windowHandle(), key,
                                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                QWidget *focus = QApplication::focusWidget();
                QVERIFY2(focus && window->isAncestorOf(focus), qPrintable(focus ? focus->objectName() : "none"));
                if (!visited.contains(focus))
                    visited << focus;
                // whole in the frame's view, and so not hidden behind its edges or the screen's. A
                // scroll bar may come while the key's own events are handled (the child window opened
                // just before): the view shrinks under the control, and the frame brings the control
                // back once it has laid itself out again, so the check waits for that.
                const auto fault = [focus, view, available]() -> QString {
                    const QRect seen = focus->visibleRegion().boundingRect();
                    const QRect inView(focus->mapTo(view, QPoint()), focus->size());
                    const QRect onScreen(focus->mapToGlobal(QPoint()), focus->size());
                    const QString where = focus->objectName() + " at " + describe(inView) + " of a view " +
                                          describe(view->rect()) + ", on the screen " + describe(onScreen);
                    if (inView.width() <= view->width() && inView.height() <= view->height()) {
                        if (seen != focus->rect())
                            return where + " shows " + describe(seen);
                        if (!view->rect().contains(inView))
                            return where + ": not whole in the view";
                        if (!available.contains(onScreen))
                            return where + ": not whole on the screen " + describe(available);
                    } else if (!view->rect().contains(inView.topLeft())) { // larger than the view
                        return where + ": its top left corner not in the view";
                    }
                    return QString();
                };
                QTRY_VERIFY2(fault().isEmpty(), qPrintable(fault()));
                if (focus == first)
                    break;
                if (!first)
                    first = focus;
            }
            QCOMPARE(QApplication::focusWidget(), first);
        }
        // "Печатать", where the window has it, is among the controls reached
        if (window->findChild<QWidget *>(QStringLiteral("BitBtn1")))
            QVERIFY(std::any_of(visited.cbegin(), visited.cend(),
                                [](const QWidget *w) { return w->objectName() == QLatin1String("BitBtn1"); }));
        testsupport::closeAllResultWindows();
    }
};

TORKAN_TEST_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
