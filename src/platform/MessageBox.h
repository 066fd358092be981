// The platform's standard message boxes.
#pragma once

#include <QString>

namespace platform {

// The confirmation box: title "Confirm", question icon, "&Yes" (default) and "&No" (Esc), centred on
// the screen. True for Yes.
bool confirm(const QString &text);

// The standard error box: titled with the program file's name, error icon, OK.
void showErrorBox(const QString &text);

} // namespace platform
