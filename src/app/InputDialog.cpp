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
    // opened before that is drawn inactive and drawn again when the news arrives, and the news goes
    // round every open window once more. The main window is the one the manager gives the focus to,
    // so Qt is told at once. (QWidget::activateWindow only asks the window manager, whose answer
    // comes after the result window is drawn: with 300 windows open under openbox, "Рассчитать" took
    // up to 1 ms more per hundred open windows that way. QApplication::setActiveWindow is deprecated
    // from Qt 6.5, where this is to be looked at again.)
    QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (main && main->isVisible() && !QApplication::activeModalWidget() && !QApplication::activeWindow())
        QApplication::setActiveWindow(main);
}

void InputDialog::btnHelpClick()
{
    ShowHelpTopic(m_helpTopic);
}

} // namespace app
