// The windows that live for the whole run: created once at start-up, in a fixed order, hidden; the
// dialogs among them are shown modally and keep their state between showings.
//
// Each subsystem hands over the rows of its own windows (`startupWindows()` in its Startup.h); a
// row creates its window inside the main window and hands it to the menu entry that shows it. The
// table of the whole program only puts the rows in their order.
#pragma once

#include <functional>
#include <vector>

class TMain_Menu;

namespace app {

struct StartupWindow
{
    const char *instance;
    std::function<void(TMain_Menu &mainWindow)> create;
};
using StartupWindows = std::vector<StartupWindow>;

// The windows of the shell itself: the About box.
StartupWindows shellWindows();

// The instance names of the windows in their order of creation after the main window.
using StartupOrder = std::vector<const char *>;

// The rows in the given order of creation. A row whose instance is not in `order`, or comes twice,
// is a fault of the caller and stops a debug build.
StartupWindows inStartupOrder(StartupWindows rows, const StartupOrder &order);

// The program's start: the main window is created and shown maximised, and the other windows of
// `table` are created in their order once its first frame has reached the screen, so that the user
// sees the program at once: one in each turn of the event loop, none while a menu is open, the menu
// bar enabled all along. A menu command that comes before they all exist, even before that first
// frame, first creates the rest, so no dialog is shown before every window of the table is there. An
// error while one is created is shown in the standard error box and start-up goes on with the next.
void startProgram(const StartupWindows &table);

} // namespace app
