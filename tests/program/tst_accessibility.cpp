// Every window a user reaches (the start-up windows, and the child window of every calculation of
// tests/support/Calculations.cpp), read as a screen reader reads it, through Qt's accessibility
// interfaces in process (no accessibility bus): each edit, list, box, button and memo says a name a
// person understands, two controls of one window never say the same, every picture has a
// description, and every radio button stands in a named group.
#include "Calculations.h"
#include "Fixture.h"
#include "Flow.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "program/StartupTable.h"

#include <QAccessible>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <memory>

using namespace testsupport;

namespace {

bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PushButton:
    case QAccessible::Graphic:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

QString kindOf(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
        return "edit";
    case QAccessible::ComboBox:
        return "combo box";
    case QAccessible::CheckBox:
        return "check box";
    case QAccessible::RadioButton:
        return "radio button";
    case QAccessible::PushButton:
        return "button";
    case QAccessible::Graphic:
        return "picture";
    case QAccessible::MenuItem:
        return "menu item";
    default:
        return QString::number(int(role), 16);
    }
}

// What a screen reader says a control is. Qt on Linux gives a combo box its current entry as its
// name; its label comes over the label relation (the buddy that stands before it), so for a combo box
// that relation is what names it.
QString spokenName(QAccessibleInterface *iface)
{
    if (iface->role() == QAccessible::ComboBox) {
        const auto labels = iface->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return iface->text(QAccessible::Name);
}

// A control whose focus goes to another is part of that one (the edit of an editable combo box): it
// may say the same name.
bool isPartOfAnother(QAccessibleInterface *control)
{
    auto *widget = qobject_cast<QWidget *>(control->object());
    return widget && widget->focusProxy() && widget->focusProxy() != widget;
}

struct Control
{
    QString path; // object names from the window down
    QAccessible::Role role;
    QString name;
    QString description;
    QStringList labels; // the labels that a reader says with it
    QString group;      // a radio button's group, as it names itself
    bool inGroup;       // whose parent a reader takes for a group
    bool part;          // of another control
};

QString nameOf(const QObject *object)
{
    if (!object)
        return QStringLiteral("?");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

void collect(QAccessibleInterface *iface, const QString &path, QList<Control> &out, QStringList &borders)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child || child->state().invisible)
            continue; // what is not shown, a reader does not reach
        QObject *object = child->object();
        if (qobject_cast<QMdiSubWindow *>(object))
            continue; // a window of its own, read in its own row
        const QString here = path + QLatin1Char('/') + nameOf(object);
        if (child->role() == QAccessible::Border)
            borders << here;
        if (isControl(child->role())) {
            QStringList labels;
            for (const auto &[label, relation] : child->relations(QAccessible::Label))
                labels << label->text(QAccessible::Name);
            out.append({here, child->role(), spokenName(child), child->text(QAccessible::Description), labels,
                        iface->text(QAccessible::Name), iface->role() == QAccessible::Grouping,
                        isPartOfAnother(child)});
        }
        collect(child, here, out, borders);
    }
}

struct Reading
{
    QList<Control> controls;
    QStringList borders; // what AT-SPI hands on as a window's frame
};

Reading read(QWidget *window)
{
    Reading r;
    collect(QAccessible::queryAccessibleInterface(window), nameOf(window), r.controls, r.borders);
    return r;
}

// A name is read aloud: the blanks that draw an underline on screen and the "=" before a value are
// noise there.
QString untidy(const QString &name)
{
    if (name != name.trimmed())
        return "blanks at an end";
    if (name.contains(QStringLiteral("  ")))
        return "a run of blanks";
    if (name.endsWith(QLatin1Char('=')))
        return "a trailing \"=\"";
    if (name.contains(QLatin1Char('&')))
        return "a mnemonic marker";
    return QString();
}

// One line a fault, however many: QTest cuts a long failure message short.
void verifyNoFaults(const QStringList &faults, const char *what)
{
    for (const QString &fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 %2, listed above").arg(faults.size()).arg(what)));
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
    std::unique_ptr<ProgramDirFixture> m_dir;
    QList<QPair<QString, QPointer<QWidget>>> m_windows; // a row's name, its window

    void open(const char *row, QMdiSubWindow *window)
    {
        QVERIFY2(window, row);
        m_windows.append({QString::fromUtf8(row), window});
    }
    void addWindowRows()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < m_windows.size(); ++i)
            QTest::newRow(qPrintable(m_windows.at(i).first)) << i;
    }

    // The row's window read, shown as the user sees it.
    Reading readRow()
    {
        QFETCH(int, row);
        QWidget *window = m_windows.at(row).second;
        if (!window)
            return {};
        const bool shown = window->isVisible();
        window->show();
        const Reading reading = read(window);
        if (!shown)
            window->hide();
        return reading;
    }

private slots:
    void initTestCase()
    {
        startWindowsInTemporaryFolders(app::startupTable());
        m_windows.append({"main window", Main_Menu});
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w) && w->parentWidget() == Main_Menu)
                m_windows.append({QStringLiteral("start-up window ") + w->objectName(), w});

        m_dir = std::make_unique<ProgramDirFixture>();
        for (const char *file : {"Nar_Tab1.txt", "Nar_Tab2.txt", "Kon_Tab1.txt", "Kon_Tab2.txt"})
            QVERIFY(QFile::copy(QStringLiteral(TORKAN_PROGRAM_DIR "/") + QLatin1String(file), m_dir->file(file)));
        for (const Calculation &c : calculations())
            open(c.name, runToNewWindow(c));
    }
    void cleanupTestCase()
    {
        closeAllResultWindows();
        m_dir.reset();
    }

    void everyControlSaysAName_data() { addWindowRows(); }
    void everyControlSaysAName()
    {
        const QList<Control> controls = readRow().controls;
        QVERIFY(!controls.isEmpty());
        QStringList faults;
        for (const Control &c : controls) {
            if (c.name.isEmpty())
                faults << QStringLiteral("%1 (%2): no name").arg(c.path, kindOf(c.role));
            else if (const QString fault = untidy(c.name); !fault.isEmpty())
                faults << QStringLiteral("%1 (%2): \"%3\" has %4").arg(c.path, kindOf(c.role), c.name, fault);
            for (const QString &label : c.labels)
                if (const QString fault = untidy(label); !fault.isEmpty())
                    faults
                        << QStringLiteral("%1 (%2): its label \"%3\" has %4").arg(c.path, kindOf(c.role), label, fault);
        }
        verifyNoFaults(faults, "controls without a name a person understands");
    }

    // Two controls that say the same name cannot be told apart by ear.
    void namesTellControlsApart_data() { addWindowRows(); }
    void namesTellControlsApart()
    {
        QHash<QString, QString> first; // name -> path of its first control
        QStringList faults;
        for (const Control &c : readRow().controls) {
            if (c.part || c.name.isEmpty())
                continue;
            if (first.contains(c.name))
                faults << QStringLiteral("%1 and %2 both say \"%3\"").arg(first.value(c.name), c.path, c.name);
            else
                first.insert(c.name, c.path);
        }
        verifyNoFaults(faults, "names said twice");
    }

    // The panels that draw a frame around a part of a window stay out of the reader's way.
    void noFrameIsTakenForAWindow_data() { addWindowRows(); }
    void noFrameIsTakenForAWindow()
    {
        const QStringList borders = readRow().borders;
        verifyNoFaults(borders, "frames inside the window read as a window's frame");
    }

    // The tooth pictures, the About box's emblem and the glyph of every "Рассчитать" button say what
    // they show.
    void picturesAreDescribed_data() { addWindowRows(); }
    void picturesAreDescribed()
    {
        QStringList faults;
        const QList<Control> controls = readRow().controls;
        for (const Control &c : controls)
            if ((c.role == QAccessible::Graphic || c.path.endsWith(QLatin1String("/Vvod"))) &&
                c.description.trimmed().isEmpty())
                faults << c.path + ": its picture has no description";
        QFETCH(int, row);
        for (QWidget *w : m_windows.at(row).second->findChildren<QWidget *>())
            if (w->inherits("platform::Image") && !w->isHidden() &&
                QAccessible::queryAccessibleInterface(w)->role() != QAccessible::Graphic)
                faults << w->objectName() + ": a picture that a reader takes for an empty pane";
        verifyNoFaults(faults, "pictures without a description");
    }

    // A radio button alone says only its item ("7", "Сталь"); its group says what is chosen.
    void radioGroupsSayWhatIsChosen_data() { addWindowRows(); }
    void radioGroupsSayWhatIsChosen()
    {
        QStringList faults;
        for (const Control &c : readRow().controls)
            if (c.role == QAccessible::RadioButton) {
                if (!c.inGroup)
                    faults << c.path + ": it stands in no group";
                else if (c.group.isEmpty())
                    faults << c.path + ": its group has no name";
                else if (const QString fault = untidy(c.group); !fault.isEmpty())
                    faults << QStringLiteral("%1: its group's name \"%2\" has %3").arg(c.path, c.group, fault);
            }
        verifyNoFaults(faults, "radio buttons without a named group");
    }
};

TORKAN_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
