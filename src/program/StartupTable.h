#pragma once

#include "app/StartupWindows.h"

namespace app {

// Every window the program creates at start-up after its main window, in their order.
const StartupWindows &startupTable();

} // namespace app
