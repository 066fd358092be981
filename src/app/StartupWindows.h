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

// The rows in the program's order of creation. A row whose instance is not one of the program's
// windows, or comes twice, is a fault of the caller and stops a debug build.
StartupWindows inStartupOrder(StartupWindows rows);

// Creates the main window (`Main_Menu`, always the first), then every window of `table` in its
// order. An error while one is created is shown in the standard error box and start-up goes on
// with the next.
void createStartupWindows(const StartupWindows &table);

// The program's start: the main window is created and shown maximised, and the other windows of
// `table` are created in their order right after its first frame has reached the screen, so that
// the user sees the program at once. Until they exist the menu takes no command.
void startProgram(const StartupWindows &table);

} // namespace app
