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

#include <csignal>

namespace platform {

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
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);

    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/gear16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/gear32.png"), QSize(32, 32));
    app.setWindowIcon(icon);
}

} // namespace platform
