// The internal gear geometry's windows that live for the whole run.
#pragma once

#include "app/StartupWindows.h"

namespace geometry_internal {

app::StartupWindows startupWindows();

} // namespace geometry_internal
