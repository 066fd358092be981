// The bevel gear geometry's window that lives for the whole run.
#pragma once

#include "app/StartupWindows.h"

namespace geometry_bevel {

app::StartupWindows startupWindows();

} // namespace geometry_bevel
