#pragma once

#include "app/StartupWindows.h"

namespace app {

// Every window the program creates at start-up after its main window, in their order.
const StartupWindows &startupTable();

// The instance names of those windows in their order of creation: every row of the table once.
const StartupOrder &startupOrder();

} // namespace app
