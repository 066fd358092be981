// The main window: its menu as the program lays it out, entries connected to the dialogs handed to
// them, the start-up order, the one exit question on both exit paths, window arrangement, the About
// box, and the keys F1, F10 and Alt.
#include "FakeViewer.h"
#include "ModalAnswer.h"
#include "TestMain.h"
#include "app/Aboutform.h"
#include "app/Menu_red.h"
#include "app/StartupWindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using testsupport::MessageBoxSeen;

namespace {

QMdiSubWindow *openChild(const QSize &size)
{
    auto *content = new QWidget;
    content->setFixedSize(size);
    QMdiSubWindow *w = Main_Menu->mdiArea()->addSubWindow(content);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

// Runs `action` inside the application's own loop, as the program runs its handlers; returns whether
// the program was told to end. A request to end is in the loop's queue by the time the action
// returns, so two rounds of the queue later the answer is known, and no time needs to pass.
bool programEnds(const std::function<void()> &action)
{
    QObject round; // what is still queued when the loop ends goes with it
    QMetaObject::invokeMethod(
        &round,
        [action, &round] {
            action();
            QMetaObject::invokeMethod(
                &round,
                [&round] {
                    QMetaObject::invokeMethod(
                        &round, [] { QCoreApplication::exit(99); }, Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return QCoreApplication::exec() == 0;
}

// A dialog that counts its showings and closes at once.
class CountingDialog : public QDialog
{
public:
    using QDialog::QDialog;
    int shown = 0;

protected:
    void showEvent(QShowEvent *event) override
    {
        ++shown;
        QTimer::singleShot(0, this, &QDialog::reject);
        QDialog::showEvent(event);
    }
};

} // namespace

class TestMainMenu : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Main_Menu = new TMain_Menu();
        Main_Menu->resize(1000, 700);
        Main_Menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(Main_Menu));
    }
    void cleanup()
    {
        delete Main_Menu;
        Main_Menu = nullptr;
    }

    void window()
    {
        QCOMPARE(Main_Menu->windowTitle(), "ТОРКАН (Демо версия)");
        QVERIFY(!Main_Menu->windowIcon().isNull());
        QCOMPARE(Main_Menu->mdiArea()->background().color(),
                 Main_Menu->palette().color(QPalette::Disabled, QPalette::Text));
    }

    // Through the window system, with a child window open but not one of a help topic of its own.
    void f1OpensTheContents()
    {
        testsupport::FakeViewer viewer;
        QMdiSubWindow *child = openChild(QSize(200, 100));
        Main_Menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main_Menu));
        Main_Menu->mdiArea()->setActiveSubWindow(child);
        QTest::keyClick(Main_Menu->windowHandle(), Qt::Key_F1);
        QTRY_COMPARE(viewer.arguments(), QStringList{"Torkan.chm"});
    }

    // F10, and Alt alone, as Fusion programs have it: the menu bar takes the focus with its first title
    // lit and no menu open; the arrows then move the light along it, Esc gives the focus back and
    // nothing is lit any more.
    void menuBarKeyboardMode_data()
    {
        QTest::addColumn<bool>("byF10");
        QTest::newRow("F10") << true;
        QTest::newRow("Alt") << false;
    }
    void menuBarKeyboardMode()
    {
        QFETCH(bool, byF10);
        QMdiSubWindow *child = openChild(QSize(200, 100));
        auto *field = new QLineEdit(child->widget());
        field->show();
        Main_Menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main_Menu));
        field->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(field->hasFocus());
        QMenuBar *bar = Main_Menu->menuBar();
        // a title is lit when most of its place on the bar has the highlight's colour
        const QColor light = bar->palette().color(QPalette::Active, QPalette::Highlight);
        const auto lit = [bar, light](int title) {
            const QImage image = bar->grab().toImage();
            const QRect r = bar->actionGeometry(bar->actions().at(title)).intersected(image.rect());
            int count = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    count += image.pixelColor(x, y) == light;
            return count * 2 > r.width() * r.height();
        };
        const auto litTitles = [bar, lit] {
            QList<int> titles;
            for (int i = 0; i < bar->actions().size(); ++i)
                if (lit(i))
                    titles << i;
            return titles;
        };
        QCOMPARE(litTitles(), QList<int>());
        if (byF10) {
            QTest::keyClick(Main_Menu->windowHandle(), Qt::Key_F10);
        } else {
            QTest::keyPress(Main_Menu->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(Main_Menu->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
        }
        QTRY_VERIFY(bar->hasFocus());
        QVERIFY(bar->activeAction());
        QCOMPARE(bar->activeAction()->text(), "Геометрия");
        QVERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(litTitles(), QList<int>{0});
        QTest::keyClick(Main_Menu->windowHandle(), Qt::Key_Right);
        QCOMPARE(bar->activeAction()->text(), "Прочность");
        QTRY_COMPARE(litTitles(), QList<int>{1});
        QTest::keyClick(Main_Menu->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(field->hasFocus());
        QTRY_COMPARE(litTitles(), QList<int>());
    }

    void menu_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries"); // "name|caption|enabled", "-" for a separator
        QTest::newRow("Геометрия") << "Геометрия"
                                   << QStringList{"Geom_Nar|Цилиндрические передачи внешнего зацепления|1",
                                                  "Geom_Wnu|Цилиндрические передачи  внутреннего зацепления|1",
                                                  "Geom_Kon|Конические передачи|1", "-", "cmdExit|Выход|1"};
        QTest::newRow("Прочность") << "Прочность"
                                   << QStringList{"Proch_evolventa|Эвольвентные зубчатые передачи|1",
                                                  "Proch_podship|Подшипники качения|0",
                                                  "Proch_Posadka|Посадки с натягом|0",
                                                  "Proch_Shlic|Шлицевые соединения|0"};
        QTest::newRow("Таблица") << "Таблица"
                                 << QStringList{"Tab_Cilindr|Цилиндрическая передача|1",
                                                "Tab_Konich|Коническая передача|1"};
        QTest::newRow("Окно") << "Окно" << QStringList{"Tile1|Черепица|1", "Cascade1|Каскад|1"};
        QTest::newRow("Помощь") << "Помощь" << QStringList{"HelpTopic|Содержание|1", "-", "About|О программе|1"};
    }
    void menu()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        static const QStringList order{"Геометрия", "Прочность", "Таблица", "Окно", "Помощь"};

        const QList<QAction *> top = Main_Menu->menuBar()->actions();
        QCOMPARE(top.size(), order.size());
        QAction *item = top.at(order.indexOf(menu));
        QCOMPARE(item->text(), menu);
        QVERIFY(item->menu());

        const QList<QAction *> actions = item->menu()->actions();
        QCOMPARE(actions.size(), entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            QAction *a = actions.at(i);
            if (entries.at(i) == QLatin1String("-")) {
                QVERIFY2(a->isSeparator(), qPrintable(a->text()));
                continue;
            }
            const QStringList e = entries.at(i).split(QLatin1Char('|'));
            QCOMPARE(a->objectName(), e.at(0));
            QCOMPARE(a->text(), e.at(1));
            QCOMPARE(a->isEnabled(), e.at(2) == QLatin1String("1"));
            QVERIFY(a->shortcut().isEmpty());
            QVERIFY(!a->text().contains(QLatin1Char('&')));
        }
    }

    void disabledEntriesCannotBeChosen()
    {
        QList<MessageBoxSeen> seen;
        for (const char *name : {"Proch_podship", "Proch_Posadka", "Proch_Shlic"}) {
            QAction *a = Main_Menu->entry(name);
            a->trigger();
            QVERIFY(!a->isEnabled());
        }
        QVERIFY(!QApplication::activeModalWidget());
    }

    // An entry shows the dialog it was last given, once a choice; one never given a dialog does nothing.
    void entryShowsTheDialogItIsGiven()
    {
        CountingDialog first(Main_Menu);
        CountingDialog second(Main_Menu);
        Main_Menu->entry("Geom_Kon")->trigger();
        Main_Menu->setMenuTarget("Geom_Kon", &first);
        Main_Menu->entry("Geom_Kon")->trigger();
        QCOMPARE(first.shown, 1);
        Main_Menu->setMenuTarget("Geom_Kon", &second);
        Main_Menu->entry("Geom_Kon")->trigger();
        QCOMPARE(first.shown, 1);
        QCOMPARE(second.shown, 1);
        Main_Menu->entry("Geom_Nar")->trigger();
        QCOMPARE(first.shown + second.shown, 2);
    }

    // The start-up rows come out in the order given, whatever order they were handed in.
    void startupRowsTakeTheOrderGiven()
    {
        QStringList created;
        const auto row = [&created](const char *name) {
            return app::StartupWindow{name, [&created, name](TMain_Menu &) { created << name; }};
        };
        const app::StartupWindows rows =
            app::inStartupOrder({row("formC"), row("formA"), row("formB")}, {"formA", "formB", "formC"});
        for (const app::StartupWindow &r : rows)
            r.create(*Main_Menu);
        QCOMPARE(created, (QStringList{"formA", "formB", "formC"}));
    }

    void exitQuestion_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Выход, Yes") << true << "&Yes" << true;
        QTest::newRow("Выход, Enter takes the default") << true << "Enter" << true;
        QTest::newRow("Выход, No") << true << "&No" << false;
        QTest::newRow("Выход, Esc") << true << "Esc" << false;
        QTest::newRow("close button, Yes") << false << "&Yes" << true;
        QTest::newRow("close button, No") << false << "&No" << false;
        QTest::newRow("close button, Esc") << false << "Esc" << false;
    }
    void exitQuestion()
    {
        QFETCH(bool, byMenu);
        QFETCH(QString, answer);
        QFETCH(bool, ends);
        QList<QPointer<QMdiSubWindow>> children{openChild({200, 100}), openChild({300, 150})};

        QList<MessageBoxSeen> seen;
        testsupport::answerModal<QMessageBox>([&seen, answer](QMessageBox *box) {
            seen.append({box->windowTitle(), box->text(), box->icon(), {}, box->defaultButton()->text()});
            for (QAbstractButton *b : box->buttons())
                seen.last().buttons << b->text();
            if (answer == QLatin1String("Esc"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (answer == QLatin1String("Enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == answer)
                        b->click();
        });
        const bool ended = programEnds([byMenu] {
            if (byMenu)
                Main_Menu->entry("cmdExit")->trigger();
            else
                Main_Menu->close();
        });

        QCOMPARE(ended, ends);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).title, "Confirm");
        QCOMPARE(seen.at(0).text, "Вы действительно хотите выйти из программы ?");
        QCOMPARE(seen.at(0).icon, QMessageBox::Question);
        QCOMPARE(seen.at(0).buttons, (QStringList{"&Yes", "&No"}));
        QCOMPARE(seen.at(0).defaultButton, "&Yes");
        if (!ends) {
            QVERIFY(Main_Menu->isVisible());
            for (const auto &child : children) {
                QVERIFY(child);
                QVERIFY(child->isVisible());
            }
        }
    }

    void tileStacksWindowsFullWidth()
    {
        Main_Menu->entry("Tile1")->trigger(); // no window: nothing to do, nothing breaks
        QMdiSubWindow *a = openChild({200, 100});
        QMdiSubWindow *b = openChild({200, 100});
        a->setMinimumSize(0, 0);
        a->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        a->widget()->setMinimumSize(0, 0);
        a->widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        b->widget()->setMinimumSize(0, 0);
        b->widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        Main_Menu->entry("Tile1")->trigger();
        const QSize area = Main_Menu->mdiArea()->viewport()->size();
        const QList<QMdiSubWindow *> order = Main_Menu->mdiArea()->subWindowList();
        QCOMPARE(order.at(0)->geometry(), QRect(0, 0, area.width(), area.height() / 2));
        QCOMPARE(order.at(1)->geometry(), QRect(0, area.height() / 2, area.width(), area.height() / 2));
    }

    void cascadeOffsetsWindows()
    {
        Main_Menu->entry("Cascade1")->trigger(); // no window
        QMdiSubWindow *a = openChild({200, 100});
        QMdiSubWindow *b = openChild({200, 100});
        a->move(300, 300);
        b->move(300, 300);
        Main_Menu->entry("Cascade1")->trigger();
        // one step down and to the right of the other
        QVERIFY(a->x() != b->x() && a->y() != b->y());
        QCOMPARE(a->x() < b->x(), a->y() < b->y());
    }

    void aboutBox()
    {
        formAbout = new TformAbout(Main_Menu);
        Main_Menu->setMenuTarget("About", formAbout);
        QString title, name;
        QStringList lines;
        testsupport::answerModal<TformAbout>([&](TformAbout *box) {
            title = box->windowTitle();
            name = box->findChild<QLabel *>("Label1")->text();
            lines << box->findChild<QLabel *>("Label2")->text() << box->findChild<QLabel *>("Label3")->text();
            box->findChild<QPushButton *>("Button1")->click();
        });
        Main_Menu->entry("About")->trigger();
        QCOMPARE(title, "О программе");
        QCOMPARE(name, "Торкан  версия 2.0");
        // the edition and the year: no address that may be someone else's
        QCOMPARE(lines, (QStringList{"Демонстрационная версия", "Выпуск 2026 года"}));
        QVERIFY(!formAbout->isVisible());
        delete formAbout;
        formAbout = nullptr;
    }
};

TORKAN_TEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
