#pragma once

#include "StartupWindows.h"

namespace app {

// The program's own windows, in the order they are created.
const std::vector<StartupWindow> &startupTable();

} // namespace app
