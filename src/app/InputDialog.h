// The frame of every dialog that starts something in the main window's frame: the input dialogs of
// the calculations and the set-up and accuracy-grade dialogs of the drawing tables. It owns the help
// button's handler and the wiring of the dialog's action button ("Рассчитать" and its kin), so a
// dialog class keeps only its own action handler.
//
// A dialog is given the frame its result windows open in; it reaches for no main window of its own.
#pragma once

#include "HelpTopics.h"
#include "platform/Dialog.h"

#include <functional>

class QAbstractButton;
class QMdiArea;

namespace app {

class InputDialog : public platform::Dialog
{
    Q_OBJECT
public:
    // The frame's main window is the dialog's parent, for its opening position and its modality.
    InputDialog(QMdiArea *frame, platform::Border border, platform::Position position, HelpTopic helpTopic);

    QMdiArea *frame() const { return m_frame; }

    // Closes the dialog as its close button does (its modal showing ends, rejected) and makes the
    // main window the active one. The dialog keeps its native window: the next showing maps that
    // window again, where a closed one is destroyed and the window manager has a new window to take
    // on, frame and place each time.
    void finish();

protected:
    // Call once the form is built: `action` runs `onAction`, `help` opens the dialog's help topic.
    void setBaseWidgets(QAbstractButton *action, std::function<void()> onAction, QAbstractButton *help);

private:
    void btnHelpClick();

    QMdiArea *m_frame;
    HelpTopic m_helpTopic;
};

} // namespace app
