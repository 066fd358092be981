// The strength subsystem's windows that live for the whole run.
#pragma once

#include "app/StartupWindows.h"

namespace strength {

app::StartupWindows startupWindows();

} // namespace strength
