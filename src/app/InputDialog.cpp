#include "InputDialog.h"

#include "platform/Accessibility.h"
#include "platform/Application.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QShortcut>

namespace app {

InputDialog::InputDialog(QMdiArea *frame, platform::Border border, platform::Position position, HelpTopic helpTopic)
    : platform::Dialog(frame->window(), border, position), m_frame(frame), m_helpTopic(helpTopic)
{}

void InputDialog::setBaseWidgets(QAbstractButton *action, std::function<void()> onAction, QAbstractButton *help)
{
    platform::connectHandler(action, &QAbstractButton::clicked, this, std::move(onAction));
    platform::connectHandler(help, &QAbstractButton::clicked, this, [this] { btnHelpClick(); });
    platform::completeAccessibleNames(this);
    // F1 does what "Помощь" does, wherever the focus is in the dialog.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    platform::connectHandler(f1, &QShortcut::activated, help, [help] {
        if (help->isVisible() && help->isEnabled())
            help->click();
    });
}

void InputDialog::btnHelpClick()
{
    ShowHelpTopic(m_helpTopic);
}

} // namespace app
