// The modal dialogs' common behaviour: the border and title-bar buttons they are made with, where
// they open, and that closing only hides them.
#pragma once

#include <QDialog>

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

private:
    Position m_position;
    bool m_fixedSize;
};

} // namespace platform
