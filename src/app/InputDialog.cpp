#include "InputDialog.h"

#include "platform/Accessibility.h"
#include "platform/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>

namespace app {

InputDialog::InputDialog(QMdiArea *frame, platform::Border border, platform::Position position, HelpTopic helpTopic)
    : platform::Dialog(frame->window(), border, position), m_frame(frame), m_helpTopic(helpTopic)
{}

void InputDialog::setBaseWidgets(QAbstractButton *action, std::function<void()> onAction, QAbstractButton *help)
{
    platform::connectHandler(action, &QAbstractButton::clicked, this, std::move(onAction));
    platform::connectHandler(help, &QAbstractButton::clicked, this, [this] { btnHelpClick(); });
    platform::completeAccessibleNames(this);
    pressHelpOnF1(this, help);
}

void InputDialog::finish()
{
    if (!isVisible())
        return;
    reject();
    // The window manager hands the focus back to the main window a moment later; a result window
    // opened before that is drawn inactive and drawn again when the news arrives. The main window is
    // the one the manager gives the focus to, so it is made active at once.
    QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (main && main->isVisible() && !QApplication::activeModalWidget() && !QApplication::activeWindow())
        QApplication::setActiveWindow(main);
}

void InputDialog::btnHelpClick()
{
    ShowHelpTopic(m_helpTopic);
}

} // namespace app
