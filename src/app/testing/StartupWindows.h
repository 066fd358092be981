// Test support only: the program's windows created at once, the main window not shown, so that a
// suite can start from any part of the start-up table without waiting for a first frame.
#pragma once

#include "app/StartupWindows.h"

namespace app::testing {

// Creates the main window (`Main_Menu`), then every window of `table` in the order given, as
// startProgram does after the first frame.
void createStartupWindows(const StartupWindows &table);

} // namespace app::testing
