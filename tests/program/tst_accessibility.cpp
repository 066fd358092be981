// Every window a user reaches (the start-up windows, the child window of every calculation of
// tests/support/Calculations.cpp, the print dialog), read as a screen reader reads it, through Qt's
// accessibility interfaces in process (no accessibility bus): each edit, list, box, button and memo
// says a name a person understands (a combo box, over its label, what it is for), two controls or
// two groups of one window never say the same, a caption set over several lines is heard whole
// with its box and its pieces not alone, every picture has a description, and every radio button
// stands in a named group.
#include "Calculations.h"
#include "Fixture.h"
#include "Flow.h"
#include "TestMain.h"
#include "app/Menu_red.h"
#include "platform/PrintDialog.h"
#include "program/StartupTable.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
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
    QStringList labels;  // the labels that a reader says with it
    QString group;       // a radio button's group, as it names itself
    bool inGroup;        // whose parent a reader takes for a group
    bool part;           // of another control
    QStringList entries; // a combo box's
};

QString nameOf(const QObject *object)
{
    if (!object)
        return QStringLiteral("?");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

struct Reading
{
    QList<Control> controls;
    QStringList borders;                   // what AT-SPI hands on as a window's frame
    QList<QPair<QString, QString>> groups; // path, name
    QStringList texts;                     // what the labels say
};

void collect(QAccessibleInterface *iface, const QString &path, Reading &r)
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
            r.borders << here;
        if (child->role() == QAccessible::Grouping)
            r.groups.append({here, child->text(QAccessible::Name)});
        if (child->role() == QAccessible::StaticText)
            r.texts << child->text(QAccessible::Name);
        if (isControl(child->role())) {
            QStringList labels;
            for (const auto &[label, relation] : child->relations(QAccessible::Label))
                labels << label->text(QAccessible::Name);
            r.controls.append({here,
                               child->role(),
                               spokenName(child),
                               child->text(QAccessible::Description),
                               labels,
                               iface->text(QAccessible::Name),
                               iface->role() == QAccessible::Grouping,
                               isPartOfAnother(child),
                               {}});
            if (auto *box = qobject_cast<QComboBox *>(object))
                for (int e = 0; e < box->count(); ++e)
                    r.controls.last().entries << box->itemText(e);
        }
        collect(child, here, r);
    }
}

Reading read(QWidget *window)
{
    Reading r;
    collect(QAccessible::queryAccessibleInterface(window), nameOf(window), r);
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
    std::unique_ptr<platform::PrintDialogForm> m_printDialog;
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
        // as "Печатать" opens it, with a queue of the system's before the PDF printer
        m_printDialog = std::make_unique<platform::PrintDialogForm>(
            Main_Menu, QList<platform::PrinterEntry>{{"Office", "", "", "", ""}}, QStringLiteral("Office"), true);
        m_windows.append({"print dialog", m_printDialog.get()});
    }
    void cleanupTestCase()
    {
        closeAllResultWindows();
        m_printDialog.reset();
        m_dir.reset();
    }

    void everyControlSaysAName_data() { addWindowRows(); }
    void everyControlSaysAName()
    {
        const QList<Control> controls = readRow().controls;
        QVERIFY(!controls.isEmpty());
        QStringList faults;
        for (const Control &c : controls) {
            // a reader says a combo box's entry as its name; what it is for comes over its label
            if (c.role == QAccessible::ComboBox && c.labels.isEmpty())
                faults << QStringLiteral("%1 (%2): no label says what it is for").arg(c.path, kindOf(c.role));
            else if (c.role == QAccessible::ComboBox && c.entries.contains(c.name))
                faults << QStringLiteral("%1 (%2): its label says \"%3\", one of its entries")
                              .arg(c.path, kindOf(c.role), c.name);
            else if (c.name.isEmpty())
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

    // Two groups of one window that say the same name cannot be told apart by ear either.
    void groupNamesTellGroupsApart_data() { addWindowRows(); }
    void groupNamesTellGroupsApart()
    {
        QHash<QString, QString> first; // name -> path of its first group
        QStringList faults;
        for (const auto &[path, name] : readRow().groups) {
            if (name.isEmpty())
                continue;
            if (first.contains(name))
                faults << QStringLiteral("%1 and %2 both say \"%3\"").arg(first.value(name), path, name);
            else
                first.insert(name, path);
        }
        verifyNoFaults(faults, "group names said twice");
    }

    // A caption set over several lines on the screen is heard whole, with its box, and its pieces
    // are not heard alone.
    void splitCaptionsAreHeardWhole_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("pieces");
        for (const char *dialog : {"TformDoTabCiL", "TformDoTabKon2"}) {
            const auto row = [dialog](const char *box, const QStringList &pieces) {
                QTest::addRow("%s, %s", dialog, box) << QString::fromLatin1(dialog) << box << pieces;
            };
            row("cbStep_kinem_toch", {"Кинематической", "точности"});
            row("cbStep_plavn", {"Плавности", "работы"});
            row("cbStep_kontakta_zub", {"Контакта", "зубьев"});
            row("cbVid_Sopriagenia", {"Вид", "сопряжения"});
            if (QLatin1String(dialog) == QLatin1String("TformDoTabCiL")) {
                row("cbVid_dop_bok_zazor", {"Вид допуска", "на боковой", "зазор"});
                row("cbKlass_Otkl_aw", {"Класс отклонения", "межосевого", "расстояния"});
            }
        }
    }
    void splitCaptionsAreHeardWhole()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, box);
        QFETCH(QStringList, pieces);
        QWidget *window = nullptr;
        for (const auto &[name, w] : std::as_const(m_windows))
            if (w && w->objectName() == dialog)
                window = w;
        QVERIFY(window);
        window->show();
        const Reading reading = read(window);
        window->hide();
        const auto control = std::find_if(reading.controls.cbegin(), reading.controls.cend(),
                                          [box](const Control &c) { return c.path.endsWith(QLatin1Char('/') + box); });
        QVERIFY(control != reading.controls.cend());
        // the label heard with the box holds every piece, in their order
        QString pattern;
        for (const QString &piece : pieces)
            pattern += (pattern.isEmpty() ? QString() : QStringLiteral(".*")) + QRegularExpression::escape(piece);
        const QRegularExpression whole(pattern, QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(whole.match(control->name).hasMatch(), qPrintable(control->name));
        // the pieces of the later lines are not heard as labels of their own
        for (const QString &piece : pieces.mid(1))
            QVERIFY2(!reading.texts.contains(piece), qPrintable(piece));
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
