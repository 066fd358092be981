// The platform's standard message boxes.
#pragma once

#include <QString>

class QMessageBox;

namespace platform {

// Sizes the box to its contents and puts it in the middle of the primary screen's free area, where
// the program's message boxes open.
void centreOnScreen(QMessageBox &box);

// The confirmation box: title "Confirm", question icon, "&Yes" (default) and "&No" (Esc), centred on
// the screen. True for Yes.
bool confirm(const QString &text);

// The standard error box: titled with the program file's name, error icon, OK.
void showErrorBox(const QString &text);

} // namespace platform
