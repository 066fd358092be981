// Test support only: makes reading one file fail the way a refused open fails, so that a test can
// show what a screen does when a file it needs cannot be read. The program itself never sets it.
#pragma once

#include <QString>

namespace platform::testing {

// While set, openForReading(), readFile(), readAll() and readLines() of exactly this path throw what a failed open throws, with the
// reason for "no permission" (EACCES); any other path reads as usual. An empty text clears it.
void failOpeningForReading(const QString &path);

} // namespace platform::testing
