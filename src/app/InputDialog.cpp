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
    // The focus goes back to the main window, which is asked for it at once rather than when the
    // window manager comes to it on its own after the dialog's window is gone.
    QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (main && main->isVisible() && !QApplication::activeModalWidget() && !QApplication::activeWindow())
        main->activateWindow();
}

void InputDialog::btnHelpClick()
{
    ShowHelpTopic(m_helpTopic);
}

} // namespace app
