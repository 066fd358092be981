#include "Application.h"

#include "Accessibility.h"
#include "CurrentPrinter.h"
#include "Error.h"
#include "MessageBox.h"
#include "RadioGroup.h"
#include "Style.h"

#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>
#include <QtPlugin>

#include <csignal>
#include <mutex>

// The button glyphs, each decoded once (Glyphs.cpp).
Q_IMPORT_PLUGIN(GlyphIconPlugin)

namespace platform {
namespace {

// Qt's own texts in Russian (its message boxes' buttons, the edit menu of a text field, its file and
// print dialogs), read from Qt's translation the first time Qt looks one up. The forms' own texts are
// Russian already and are looked up under their form's name, which Qt's translation never holds: each
// of those lookups would search the 200 KB file, bringing most of it into memory at start-up, for
// nothing. So they are answered here without it.
class QtTranslationOnDemand : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        if (isFormContext(context))
            return {};
        // Asked as soon as a translator is installed; Russian is written from left to right.
        if (qstrcmp(context, "QGuiApplication") == 0 && qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return QStringLiteral("LTR");
        // Qt's file dialog looks texts up from a thread of its own as well.
        std::call_once(m_loading, [this] {
            m_loaded = m_qt.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
        return m_loaded ? m_qt.translate(context, sourceText, disambiguation, n) : QString();
    }

private:
    // The program's forms are named with a leading T (TMain_Menu, TformAbout, ...), and
    // the help viewer's and the print dialog's by themselves; Qt's texts are found under the names of
    // its classes (QMessageBox, QLineEdit, ...) and of a few parts of its own (CloseButton, ...).
    static bool isFormContext(const char *context)
    {
        if (!context)
            return false;
        if (context[0] == 'T' && ((context[1] >= 'A' && context[1] <= 'Z') || (context[1] >= 'a' && context[1] <= 'z')))
            return true;
        return qstrcmp(context, "HelpWindow") == 0 || qstrcmp(context, "PrintDialogForm") == 0;
    }

    mutable QTranslator m_qt;
    mutable std::once_flag m_loading;
    mutable bool m_loaded = false;
};

} // namespace

Application::Application(int &argc, char **argv, QtSettings qtSettings) : QApplication(argc, argv)
{
    // Nowhere is a path below a device, where no one, root included, can make a folder.
    if (qtSettings == QtSettings::ForTheRun)
        m_qtSettings.emplace();
    const QString settings = m_qtSettings ? m_qtSettings->path() : QStringLiteral("/dev/null/settings");
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, settings);
    setUpLook(*this);
    // A write past a file-size limit then fails with EFBIG, which every writer reports as it reports
    // a full disk, instead of the signal ending the program with every window lost.
    ::signal(SIGXFSZ, SIG_IGN);
    installAccessibleRoles();
}

Application::~Application()
{
    releaseCurrentPrinter();
}

bool Application::clickedByEnter(QObject *receiver, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // A check box or a radio button lets Enter through to its dialog, whose default button takes it:
    // Enter never changes a choice.
    auto *button = qobject_cast<QPushButton *>(receiver);
    if (!button || !button->hasFocus() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

bool Application::radioGroupKeys(QObject *receiver, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget || !widget->hasFocus() || (keyEvent->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)))
        return false;
    const int key = keyEvent->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return !(keyEvent->modifiers() & Qt::ShiftModifier) && moveInRadioGroup(widget, key);
    // Tab stays inside a child window of the main window; its siblings are none of its business.
    while (!widget->isWindow() && widget->windowType() != Qt::SubWindow && widget->parentWidget())
        widget = widget->parentWidget();
    placeRadioTabStops(widget);
    return false;
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        if (clickedByEnter(receiver, event))
            return true;
        if (radioGroupKeys(receiver, event))
            return true;
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentError();
        return false;
    }
}

void Application::showCurrentError()
{
    try {
        throw;
    } catch (const Error &e) {
        showErrorBox(e.message());
    } catch (const std::exception &e) {
        showErrorBox(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showErrorBox(QStringLiteral("Неизвестная ошибка"));
    }
}

void setUpLook(QApplication &app)
{
    app.setStyle(new Style);

    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    // Fixedsys tables draw their rules with "¦", which both of these hold.
    QFont::insertSubstitutions(QStringLiteral("Fixedsys"),
                               {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});

    // The program speaks Russian whatever the system's language: the platform's own dialogs too,
    // sizes and dates in them included.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    app.installTranslator(new QtTranslationOnDemand(&app));

    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/gear16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/gear32.png"), QSize(32, 32));
    app.setWindowIcon(icon);
}

} // namespace platform
