// The modal dialogs' common behaviour: the border and title-bar buttons they are made with, where
// they open (always whole on the screen: a form larger than the screen scrolls inside the dialog),
// their pixel fonts, that closing only hides them, and the step by which a choice or set-up dialog
// leads on to the next dialog.
#pragma once

#include <QDialog>

class QScrollArea;

namespace platform {

enum class Position {
    Default,          // where the platform puts a new window
    ScreenCenter,     // centred on the screen
    MainWindowCenter, // centred on the main window
};

enum class Border {
    Single,     // fixed, title bar with the close button only
    ToolWindow, // small title bar, fixed, close button only
    Sizeable,   // sizeable, close button only
};

class Dialog : public QDialog
{
    Q_OBJECT
public:
    Dialog(QWidget *mainWindow, Border border, Position position);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;

    // Hides and closes this dialog, then shows `next` modally from inside the running handler. Hiding
    // ends this dialog's own modal showing once the handler returns, that is once `next` has closed:
    // the user comes back to where this dialog was opened from, not here.
    void leadTo(QDialog *next);

private:
    QRect openingArea() const;
    QRect availableArea() const;
    QMargins expectedFrame() const;
    // A form larger than `room` (the screen's available area less the frame) shows in a scroll area
    // of that size; one that fits is left alone.
    void fitInto(const QSize &room);

    Position m_position;
    bool m_fixedSize;
    QScrollArea *m_scroller = nullptr;
};

} // namespace platform
