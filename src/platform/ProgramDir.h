// The program directory: where the executable lies, and with it the report files, the help file and
// the table files.
#pragma once

#include <QString>

namespace platform {

// The directory of the running executable, absolute, with a trailing '/'.
QString programDir();

} // namespace platform
