#include "InputDialog.h"

#include "platform/Accessibility.h"
#include "platform/Application.h"

#include <QAbstractButton>
#include <QMdiArea>

namespace app {

InputDialog::InputDialog(QMdiArea *frame, platform::Border border, platform::Position position, HelpTopic helpTopic)
    : platform::Dialog(frame->window(), border, position), m_frame(frame), m_helpTopic(helpTopic)
{}

void InputDialog::setBaseWidgets(QAbstractButton *action, std::function<void()> onAction, QAbstractButton *help)
{
    platform::connectHandler(action, &QAbstractButton::clicked, this, std::move(onAction));
    platform::connectHandler(help, &QAbstractButton::clicked, this, [this] { btnHelpClick(); });
    platform::nameComboBoxEdits(this);
}

void InputDialog::btnHelpClick()
{
    ShowHelpTopic(m_helpTopic);
}

} // namespace app
