// The drawing tables' windows that live for the whole run: the two set-up and the two
// accuracy-grade dialogs.
#pragma once

#include "app/StartupWindows.h"

namespace drawing_tables {

app::StartupWindows startupWindows();

} // namespace drawing_tables
