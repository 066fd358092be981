// The program directory: where the executable lies, and with it the report files, the help file and
// the table files.
#pragma once

#include <QString>

namespace platform {

// The directory of the running executable, absolute, with a trailing '/'. Throws platform::Error when
// the system cannot say where the executable lies (started from a folder deeper than PATH_MAX, or no
// application object yet): no file may then land in some other folder by default.
QString programDir();

} // namespace platform
