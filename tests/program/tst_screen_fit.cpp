// Every dialog of the program on the screen it runs on, the main window maximised as the program
// opens it: the dialog lies whole in the screen's available area, and every push button in it can
// be reached with Tab and is then seen whole. A dialog larger than the screen scrolls inside itself,
// its tab order as it was. ctest runs this suite offscreen (800 × 600) and under virtual displays of
// 1024 × 768 and of 1600 × 1000 at twice the scale, where the refined strength dialog (662 × 523)
// is taller than the screen.
#include "Fixture.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "program/StartupTable.h"

#include <QDialog>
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
};

TORKAN_TEST_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
