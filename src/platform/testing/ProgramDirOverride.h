// Test support only: points programDir() at a folder of the test's own. The program itself has no
// way to change its directory.
#pragma once

#include <QString>

namespace platform::testing {

// An empty text restores the executable's own directory. A trailing '/' is added when missing.
void setProgramDir(const QString &dir);

} // namespace platform::testing
