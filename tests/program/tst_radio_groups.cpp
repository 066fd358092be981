// Every group of exclusive radio buttons of every dialog, worked with the keyboard through the window
// system as a user works it: Tab from the control before the group and Shift+Tab from the control
// after it land on the group's checked button, whichever that is; the arrow keys move within the
// group and never out of it; the next Tab leaves the group.
#include "Fixture.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "platform/RadioGroup.h"
#include "program/StartupTable.h"

#include <QButtonGroup>
#include <QDialog>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace {

// The buttons of one exclusive group: a QButtonGroup's, or the auto-exclusive buttons of one parent.
struct Group
{
    QDialog *dialog;
    QList<QRadioButton *> buttons;
};

QList<Group> groupsOf(QDialog *dialog)
{
    QList<const QObject *> keys;
    QList<Group> groups;
    for (QRadioButton *b : dialog->findChildren<QRadioButton *>()) {
        const QObject *key = b->group() ? static_cast<const QObject *>(b->group()) : b->parentWidget();
        if (!b->group() && !b->autoExclusive())
            continue;
        if (!keys.contains(key)) {
            keys << key;
            groups.append(Group{dialog, {}});
        }
        groups[keys.indexOf(key)].buttons << b;
    }
    return groups;
}

bool reachable(QWidget *w, QWidget *window)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled();
}

// The tab stop just before the group or just after it, going round the dialog's focus chain from
// the box the group stands in, which the form's tab order puts in its place (whatever Qt does with the
// box's children): the user's Tab comes to the group from there.
QWidget *neighbour(const Group &g, bool before)
{
    QWidget *const start = g.buttons.constFirst()->parentWidget();
    QWidget *w = start;
    do {
        w = before ? w->previousInFocusChain() : w->nextInFocusChain();
        auto *radio = qobject_cast<QRadioButton *>(w);
        // of another group, only its checked button is a tab stop
        if (w != g.dialog && !g.buttons.contains(radio) && reachable(w, g.dialog) && (!radio || radio->isChecked()))
            return w;
    } while (w != start);
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Group)

class TestRadioGroups : public QObject
{
    Q_OBJECT
    QPointer<QDialog> m_shown;

    static bool focusOn(QWidget *w)
    {
        QWidget *window = w->window();
        if (!window->isActiveWindow())
            window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return false;
        w->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; });
    }
    static QString nameOf(QWidget *w)
    {
        return w ? w->objectName() + " \"" + w->property("text").toString() + "\"" : "none";
    }

private slots:
    void initTestCase() { testsupport::startWindowsInTemporaryFolders(app::startupTable()); }

    void tabLandsOnTheCheckedButton_data()
    {
        QTest::addColumn<Group>("group");
        QTest::addColumn<int>("checked");
        int groups = 0;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *d = qobject_cast<QDialog *>(w);
            if (!d || d->parentWidget() != Main_Menu)
                continue;
            for (const Group &g : groupsOf(d)) {
                ++groups;
                const QString name = d->objectName() + "/" + g.buttons.constFirst()->parentWidget()->objectName();
                // as the dialog opens, then with the first and with the last button checked
                int opening = -1;
                for (int i = 0; i < g.buttons.size(); ++i)
                    if (g.buttons.at(i)->isChecked())
                        opening = i;
                QTest::newRow(qPrintable(name + ", as it opens")) << g << opening;
                QTest::newRow(qPrintable(name + ", first checked")) << g << 0;
                QTest::newRow(qPrintable(name + ", last checked")) << g << int(g.buttons.size() - 1);
            }
        }
        // the bevel dialog's gap form, the strength dialogs' accuracy grades, the drawing tables'
        // set-up choices, the design calculation's choice
        QVERIFY2(groups >= 8, qPrintable(QString::number(groups)));
    }
    void tabLandsOnTheCheckedButton()
    {
        QFETCH(Group, group);
        QFETCH(int, checked);
        QDialog *dialog = group.dialog;
        const QList<QRadioButton *> &buttons = group.buttons;
        QVERIFY(checked >= 0);
        buttons.at(checked)->setChecked(true);
        // each dialog shown once for all its rows: a window shown again offscreen is not handed the
        // focus again
        if (m_shown != dialog) {
            if (m_shown)
                m_shown->hide();
            m_shown = dialog;
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
        }
        QRadioButton *expected = buttons.at(checked);

        QWidget *before = neighbour(group, true);
        QWidget *after = neighbour(group, false);
        QVERIFY(before && after);
        for (const auto &[from, key] : {std::pair{before, Qt::Key_Tab}, std::pair{after, Qt::Key_Backtab}}) {
            QVERIFY2(focusOn(from), qPrintable(nameOf(from)));
            QTest::keyClick(dialog->windowHandle(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QTRY_VERIFY2(QApplication::focusWidget() == expected,
                         qPrintable(nameOf(from) + " → " + nameOf(QApplication::focusWidget())));
        }

        // the arrows go round the group's buttons and no further
        for (Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
            QVERIFY(focusOn(expected));
            for (int i = 0; i < buttons.size() + 1; ++i) {
                QTest::keyClick(dialog->windowHandle(), arrow);
                auto *now = qobject_cast<QRadioButton *>(QApplication::focusWidget());
                QVERIFY2(buttons.contains(now), qPrintable(nameOf(QApplication::focusWidget())));
            }
        }
        // a button reached with an arrow is the checked one, and Tab from there leaves the group
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Down);
        auto *now = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        QVERIFY(now && now->isChecked());
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
        auto *left = QApplication::focusWidget();
        QVERIFY2(left && !buttons.contains(qobject_cast<QRadioButton *>(left)), qPrintable(nameOf(left)));
        if (auto *next = qobject_cast<QRadioButton *>(left)) // the next group's tab stop
            QVERIFY2(next->isChecked(), qPrintable(nameOf(left)));
    }
    void cleanupTestCase()
    {
        if (m_shown)
            m_shown->hide();
    }
};

TORKAN_TEST_MAIN(TestRadioGroups)
#include "tst_radio_groups.moc"
