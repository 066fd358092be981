// The frame every dialog and child window is built on, on small forms of the test's own: the input
// dialog's two buttons, "lead to", errors in handlers (with and without the signal's arguments), pixel
// fonts, and the keyboard (Enter on a focused push button and never on a choice, Esc, F1, Ctrl+F4).
#include "FakeViewer.h"
#include "Fixture.h"
#include "ModalAnswer.h"
#include "SmallInputDialog.h"
#include "TestMain.h"
#include "app/InputDialog.h"
#include "app/Menu_red.h"
#include "platform/Error.h"
#include "platform/Fonts.h"
#include "platform/Style.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>

using namespace testsupport;

namespace {

// A choice dialog: its one button leads to `next`.
class SmallChoice : public platform::Dialog
{
public:
    SmallChoice(QWidget *mainWindow, QDialog *next)
        : platform::Dialog(mainWindow, platform::Border::Single, platform::Position::ScreenCenter)
    {
        resize(200, 60);
        auto *button = new QPushButton(QStringLiteral("Дальше"), this);
        button->setObjectName(QStringLiteral("Next"));
        platform::connectHandler(button, &QPushButton::clicked, this, [this, next] { leadTo(next); });
    }
};

} // namespace

class TestDialogFrame : public QObject
{
    Q_OBJECT
    std::unique_ptr<SmallInputDialog> m_input;

private slots:
    void initTestCase() { startWindows({}); }
    void init() { m_input = std::make_unique<SmallInputDialog>(Main_Menu->mdiArea(), app::HelpTopic{u"Tab_Kon.htm"}); }
    void cleanup()
    {
        m_input.reset();
        closeAllResultWindows();
    }

    // The view that shrinks under the focused control (a scroll bar comes, the main window is made
    // smaller) has the frame bring the control back into view.
    void frameKeepsTheFocusInViewAsTheViewShrinks()
    {
        QMdiArea *area = Main_Menu->mdiArea();
        const QSize mainSize = Main_Menu->size();
        // first of the rows with child windows: QMdiArea leaves its scroll bars as they were when
        // the last window went
        QVERIFY(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());
        const QSize view = area->viewport()->size();
        auto *content = new QWidget;
        content->setFixedSize(200, 100);
        auto *bottom = new QPushButton(QStringLiteral("Печатать"), content);
        bottom->move(0, content->height() - bottom->height());
        QMdiSubWindow *w = area->addSubWindow(content);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        // the window down to the view's bottom edge, its button just above that edge
        w->move(0, view.height() - w->height());
        Main_Menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main_Menu));
        area->setActiveSubWindow(w);
        bottom->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(bottom->hasFocus());
        const auto inView = [area, bottom] {
            return area->viewport()->rect().contains(QRect(bottom->mapTo(area->viewport(), QPoint()), bottom->size()));
        };
        QVERIFY(inView());
        Main_Menu->resize(mainSize - QSize(0, 60));
        QTRY_VERIFY(area->viewport()->height() <= view.height() - 60);
        QVERIFY(bottom->hasFocus());
        QTRY_VERIFY(inView());
        Main_Menu->resize(mainSize);
        w->close();
    }

    void buttonsAreWiredOnce()
    {
        FakeViewer viewer;
        ProgramDirFixture dir;
        bool helpKeptOpen = false;
        answerModalWidget([this](QWidget *w) { return w == m_input.get(); },
                          [this, &helpKeptOpen](QWidget *) {
                              m_input->btnHelp->click();
                              helpKeptOpen = m_input->isVisible();
                              m_input->Vvod->click();
                              m_input->close();
                          });
        m_input->exec();
        QCOMPARE(m_input->calculations, 1);
        QVERIFY(helpKeptOpen);
        QTRY_COMPARE(viewer.arguments(), QStringList{QStringLiteral("mk:@MSITStore:") + dir.path() +
                                                     QStringLiteral("Torkan.chm::/Tab_Kon.htm")});
        QCOMPARE(m_input->frame(), Main_Menu->mdiArea());
        QCOMPARE(m_input->parentWidget(), Main_Menu);
    }

    void errorInAHandlerIsShownAndTheDialogStays()
    {
        m_input->onCalculate = [] { throw platform::Error(QStringLiteral("Не удалось открыть файл «x»: нет")); };
        QList<MessageBoxSeen> seen;
        bool stillOpen = false;
        answerModalWidget([this](QWidget *w) { return w == m_input.get(); },
                          [this, &seen, &stillOpen](QWidget *) {
                              {
                                  MessageBoxAnswerer ok(QStringLiteral("OK"), &seen);
                                  m_input->Vvod->click();
                              }
                              stillOpen = m_input->isVisible();
                              m_input->close();
                          });
        m_input->exec();
        QVERIFY(stillOpen);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).icon, QMessageBox::Critical);
        QCOMPARE(seen.at(0).text, "Не удалось открыть файл «x»: нет");
    }

    // A handler may take the signal's arguments; an error escaping it is shown all the same.
    void handlerTakesTheSignalsArguments()
    {
        QLineEdit edit;
        QStringList got;
        platform::connectHandler(&edit, &QLineEdit::textChanged, &edit, [&got](const QString &text) {
            got << text;
            if (text == "б")
                throw platform::Error(QStringLiteral("Не удалось открыть файл «б»: нет"));
        });
        QList<MessageBoxSeen> seen;
        {
            MessageBoxAnswerer ok(QStringLiteral("OK"), &seen);
            edit.setText("а");
            edit.setText("б");
        }
        QCOMPARE(got, (QStringList{"а", "б"}));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).text, "Не удалось открыть файл «б»: нет");
    }

    void leadToShowsTheNextAndComesBackToTheMainWindow()
    {
        SmallChoice choice(Main_Menu, m_input.get());
        bool choiceHiddenMeanwhile = false;
        answerModalWidget([&choice](QWidget *w) { return w == &choice; },
                          [&choice](QWidget *) { choice.findChild<QPushButton *>("Next")->click(); });
        answerModalWidget([this](QWidget *w) { return w == m_input.get(); },
                          [this, &choice, &choiceHiddenMeanwhile](QWidget *) {
                              choiceHiddenMeanwhile = !choice.isVisible();
                              m_input->close();
                          });
        choice.exec();
        QVERIFY(choiceHiddenMeanwhile);
        QVERIFY(!choice.isVisible());
        QVERIFY(!m_input->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void pixelFont_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("size and family") << "11px MS Sans Serif"
                                         << "MS Sans Serif" << 11 << false;
        QTest::newRow("bold, family of the base") << "bold 13px"
                                                  << "Base" << 13 << true;
        QTest::newRow("another family") << "10px Arial"
                                        << "Arial" << 10 << false;
        QTest::newRow("nothing said: the base") << ""
                                                << "Base" << 7 << false;
    }
    void pixelFont()
    {
        QFETCH(QString, description);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFont base(QStringLiteral("Base"));
        base.setPixelSize(7);
        const QFont f = platform::pixelFont(description, base);
        QCOMPARE(f.family(), family);
        QCOMPARE(f.pixelSize(), pixels);
        QCOMPARE(f.bold(), bold);
    }

    void dialogFontsArePixelExact()
    {
        m_input->show();
        QCOMPARE(m_input->edit->font().pixelSize(), 11);
        QCOMPARE(m_input->edit->font().family(), "MS Sans Serif");
        QCOMPARE(m_input->Vvod->font().pixelSize(), 13);
        QVERIFY(m_input->Vvod->font().bold());
        QVERIFY(!m_input->btnHelp->font().bold());
        QVERIFY(m_input->styleSheet().isEmpty());
        m_input->hide();
    }

    // The look the program's style gives every window: a read-only edit filled with the window's
    // colour where one that takes typing is white, its text still selectable and copyable; the
    // focused push button ringed in the highlight colour, the other not.
    void readOnlyEditsAndTheFocusedButtonShow()
    {
        auto *readOnly = new QLineEdit(QStringLiteral("7,91679510"), m_input.get());
        readOnly->setGeometry(8, 32, 100, 21);
        readOnly->setReadOnly(true);
        m_input->show();
        m_input->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_input.get()));
        const QPalette palette = m_input->palette();
        QVERIFY(palette.color(QPalette::Window) != palette.color(QPalette::Base));
        const auto inside = [](QWidget *w) { return w->grab().toImage().pixelColor(w->width() - 6, w->height() / 2); };
        QCOMPARE(inside(readOnly), palette.color(QPalette::Window));
        QCOMPARE(inside(m_input->edit), palette.color(QPalette::Base));
        readOnly->setFocus();
        readOnly->selectAll();
        QCOMPARE(readOnly->selectedText(), "7,91679510");
        QVERIFY(readOnly->hasSelectedText());

        const QColor ring = palette.color(QPalette::Active, QPalette::Highlight);
        const auto ringed = [ring](QPushButton *b) {
            const QImage image = b->grab().toImage();
            const int at = platform::Style::focusFrameInset;
            // the middle of each side of the frame
            return image.pixelColor(b->width() / 2, at) == ring &&
                   image.pixelColor(b->width() / 2, b->height() - 1 - at) == ring &&
                   image.pixelColor(at, b->height() / 2) == ring &&
                   image.pixelColor(b->width() - 1 - at, b->height() / 2) == ring;
        };
        m_input->Vvod->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(m_input->Vvod->hasFocus());
        QVERIFY(ringed(m_input->Vvod));
        QVERIFY(!ringed(m_input->btnHelp));
        m_input->btnHelp->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(m_input->btnHelp->hasFocus());
        QVERIFY(ringed(m_input->btnHelp));
        QVERIFY(!ringed(m_input->Vvod));
        m_input->hide();
    }

    void enterClicksTheFocusedButtonOnly_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("calculations");
        QTest::addColumn<bool>("help");
        QTest::newRow("Enter on Рассчитать") << "Vvod" << Qt::Key_Return << 1 << false;
        QTest::newRow("keypad Enter on Рассчитать") << "Vvod" << Qt::Key_Enter << 1 << false;
        QTest::newRow("Space on Рассчитать") << "Vvod" << Qt::Key_Space << 1 << false;
        QTest::newRow("Enter in an edit") << "edit" << Qt::Key_Return << 0 << false;
        QTest::newRow("Enter on Помощь opens the help only") << "btnHelp" << Qt::Key_Return << 0 << true;
        QTest::newRow("Enter on a check box leaves it as it was") << "box" << Qt::Key_Return << 0 << false;
        QTest::newRow("keypad Enter on a check box leaves it") << "box" << Qt::Key_Enter << 0 << false;
        QTest::newRow("Enter on a radio button leaves it as it was") << "radio" << Qt::Key_Return << 0 << false;
    }
    void enterClicksTheFocusedButtonOnly()
    {
        QFETCH(QString, focus);
        QFETCH(Qt::Key, key);
        QFETCH(int, calculations);
        QFETCH(bool, help);
        FakeViewer viewer;
        // a choice beside the buttons: one box ticked, the other radio button of a pair chosen
        auto *box = new QCheckBox(QStringLiteral("Печать в файл"), m_input.get());
        box->setGeometry(113, 8, 80, 17);
        box->setChecked(true);
        auto *chosen = new QRadioButton(QStringLiteral("Да"), m_input.get());
        chosen->setGeometry(113, 28, 40, 17);
        chosen->setChecked(true);
        auto *radio = new QRadioButton(QStringLiteral("Нет"), m_input.get());
        radio->setGeometry(153, 28, 40, 17);
        int seen = -1;
        bool open = false;
        bool active = false;
        answerModalWidget([this](QWidget *w) { return w == m_input.get(); },
                          [&](QWidget *) {
                              QWidget *target = focus == QLatin1String("edit")  ? m_input->edit
                                                : focus == QLatin1String("box") ? box
                                                : focus == QLatin1String("radio")
                                                    ? radio
                                                    : static_cast<QWidget *>(m_input->findChild<QPushButton *>(focus));
                              m_input->activateWindow();
                              active = QTest::qWaitForWindowActive(m_input.get());
                              target->setFocus();
                              // through the window system, as a key press comes
                              QTest::keyClick(m_input->windowHandle(), key);
                              seen = m_input->calculations;
                              open = m_input->isVisible();
                              m_input->close();
                          });
        m_input->exec();
        QVERIFY(active);
        QVERIFY(box->isChecked());
        QVERIFY(chosen->isChecked());
        QVERIFY(!radio->isChecked());
        QCOMPARE(seen, calculations);
        QVERIFY(open); // Enter closes no dialog by itself
        QVERIFY(viewer.waitForStartedProgramsToEnd());
        QCOMPARE(!viewer.arguments().isEmpty(), help);
    }

    void enterClicksAButtonInAChildWindow()
    {
        auto *content = new QWidget;
        auto *button = new QPushButton(QStringLiteral("Печатать"), content);
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        QMdiSubWindow *w = Main_Menu->mdiArea()->addSubWindow(content);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        Main_Menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main_Menu));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicks, 1);
    }

    void escClosesTheDialogWithoutCalculating()
    {
        answerModalWidget([this](QWidget *w) { return w == m_input.get(); },
                          [this](QWidget *) { QTest::keyClick(m_input->edit, Qt::Key_Escape); });
        m_input->exec();
        QVERIFY(!m_input->isVisible());
        QCOMPARE(m_input->calculations, 0);
    }

    // At twice the scale a result window is larger than the frame: its buttons must stay in reach.
    void frameScrollsToAChildWindowReachingPastIt()
    {
        QMdiArea *area = Main_Menu->mdiArea();
        QVERIFY(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());
        auto *content = new QWidget;
        content->setFixedSize(area->viewport()->size() * 2);
        QMdiSubWindow *w = area->addSubWindow(content);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QTRY_VERIFY(w->geometry().bottom() <= area->viewport()->height());
    }

    // The frame follows the focus into a child window larger than itself: the control that takes the
    // focus is then whole in view; one larger than the view shows its top left corner. Rows at the
    // view's own size and a pixel past it.
    void frameFollowsTheFocus_data()
    {
        QTest::addColumn<QPoint>("where"); // in view sizes from the window's top left
        QTest::addColumn<QSize>("grow");   // the control's size: 80 × 24 plus the view's size times this
        QTest::addColumn<QSize>("plus");   // and these pixels
        QTest::addColumn<bool>("whole");
        QTest::newRow("below and right of the view") << QPoint(1, 1) << QSize(0, 0) << QSize(0, 0) << true;
        QTest::newRow("below the view") << QPoint(0, 1) << QSize(0, 0) << QSize(0, 0) << true;
        QTest::newRow("right of the view") << QPoint(1, 0) << QSize(0, 0) << QSize(0, 0) << true;
        QTest::newRow("as large as the view") << QPoint(1, 1) << QSize(1, 1) << QSize(-80, -24) << true;
        QTest::newRow("a pixel taller than the view") << QPoint(1, 1) << QSize(1, 1) << QSize(-80, -23) << false;
    }
    void frameFollowsTheFocus()
    {
        QFETCH(QPoint, where);
        QFETCH(QSize, grow);
        QFETCH(QSize, plus);
        QFETCH(bool, whole);
        QMdiArea *area = Main_Menu->mdiArea();
        const QSize view = area->viewport()->size();
        auto *content = new QWidget;
        content->setFixedSize(view * 3);
        auto *first = new QPushButton(QStringLiteral("Первая"), content);
        first->setGeometry(0, 0, 80, 24);
        auto *target = new QPushButton(QStringLiteral("Печатать"), content);
        target->setGeometry(QRect(QPoint(where.x() * view.width(), where.y() * view.height()),
                                  QSize(80 + grow.width() * view.width() + plus.width(),
                                        24 + grow.height() * view.height() + plus.height())));
        QMdiSubWindow *w = area->addSubWindow(content);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        Main_Menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main_Menu));
        area->setActiveSubWindow(w);
        first->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(first->hasFocus());
        QVERIFY(area->viewport()->rect().contains(QRect(first->mapTo(area->viewport(), QPoint()), first->size())));
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        const QRect at(target->mapTo(area->viewport(), QPoint()), target->size());
        const QString seen = QStringLiteral("%1,%2 %3×%4 in %5×%6")
                                 .arg(at.x())
                                 .arg(at.y())
                                 .arg(at.width())
                                 .arg(at.height())
                                 .arg(view.width())
                                 .arg(view.height());
        if (whole)
            QVERIFY2(area->viewport()->rect().contains(at), qPrintable(seen));
        else
            QVERIFY2(at.topLeft() == QPoint(at.x(), 0) && area->viewport()->rect().contains(at.topLeft()),
                     qPrintable(seen));
        // and back to the first control, as Shift+Tab would go
        first->setFocus(Qt::BacktabFocusReason);
        QTRY_VERIFY(first->hasFocus());
        QVERIFY(area->viewport()->rect().contains(QRect(first->mapTo(area->viewport(), QPoint()), first->size())));
        w->close();
    }

    // A form the size of the room it opens in (the screen's available area less the main window's
    // frame) is left alone; one a pixel larger scrolls inside the dialog, and every control moves
    // into the scrolled content, whatever else the dialog holds among its children and where.
    void formScrollsOnlyWhenLargerThanTheRoom_data()
    {
        QTest::addColumn<QSize>("past");
        QTest::addColumn<bool>("nonWidgetFirst");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("exactly the room") << QSize(0, 0) << false << false;
        QTest::newRow("a pixel wider") << QSize(1, 0) << false << true;
        QTest::newRow("a pixel taller") << QSize(0, 1) << false << true;
        QTest::newRow("taller, a child that is no widget first") << QSize(0, 100) << true << true;
    }
    void formScrollsOnlyWhenLargerThanTheRoom()
    {
        QFETCH(QSize, past);
        QFETCH(bool, nonWidgetFirst);
        QFETCH(bool, scrolls);
        const QRect available = Main_Menu->screen()->availableGeometry();
        const QRect outer = Main_Menu->frameGeometry();
        const QRect inner = Main_Menu->geometry();
        const QSize room = available.size() - QSize(outer.width() - inner.width(), outer.height() - inner.height());
        platform::Dialog dialog(Main_Menu, platform::Border::Single, platform::Position::ScreenCenter);
        if (nonWidgetFirst)
            new QObject(&dialog);
        dialog.resize(room + past);
        QStringList names;
        QList<QPushButton *> buttons;
        for (int i = 0; i < 10; ++i) {
            auto *button = new QPushButton(QString::number(i + 1), &dialog);
            button->setObjectName(QStringLiteral("b%1").arg(i + 1));
            button->setGeometry(8, 8 + 30 * i, 80, 25);
            names << button->objectName();
            buttons << button;
        }
        buttons.at(4)->hide();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto *scroller = dialog.findChild<QScrollArea *>(QStringLiteral("qt_fitting_scroller"));
        QCOMPARE(scroller != nullptr, scrolls);
        QStringList order;
        for (QWidget *w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain())
            if (names.contains(w->objectName()))
                order << w->objectName();
        QCOMPARE(order, names);
        if (scrolls) {
            QStringList leftBehind;
            for (QPushButton *button : buttons)
                if (button->parentWidget() != scroller->widget())
                    leftBehind << button->objectName();
            QCOMPARE(leftBehind, QStringList());
            QVERIFY(available.contains(dialog.frameGeometry()));
        } else {
            QCOMPARE(dialog.size(), room);
        }
        for (QPushButton *button : buttons)
            QCOMPARE(button->isVisibleTo(&dialog), button != buttons.at(4));
        dialog.hide();
    }

    void ctrlF4ClosesTheActiveChildWindow()
    {
        QList<QPointer<QMdiSubWindow>> windows;
        for (int i = 0; i < 2; ++i) {
            auto *content = new QWidget;
            content->setFixedSize(200, 100);
            QMdiSubWindow *w = Main_Menu->mdiArea()->addSubWindow(content);
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            windows << w;
        }
        Main_Menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main_Menu));
        Main_Menu->mdiArea()->setActiveSubWindow(windows.at(0));
        // through the window system, where shortcuts are looked up
        QTest::keyClick(Main_Menu->windowHandle(), Qt::Key_F4, Qt::ControlModifier);
        QTRY_VERIFY(!windows.at(0));
        QVERIFY(windows.at(1));
    }
};

TORKAN_TEST_MAIN(TestDialogFrame)
#include "tst_dialog_frame.moc"
