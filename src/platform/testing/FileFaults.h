// Test support only: makes one file fail the way the system fails it, so that a test can show what
// the program does where a real fault cannot be had at will. The program itself never sets these.
#pragma once

#include <QString>

namespace platform::testing {

// While set, openForReading(), readFile(), readAll() and readLines() of exactly this path throw what a failed open
// throws, with the reason for "no permission" (EACCES); any other path reads as usual. An empty text clears it.
void failOpeningForReading(const QString &path);

// While set, replaceFile() of exactly this path finds its temporary's fsync failing with
// `errorNumber` (after the real fsync), as a disk that loses the data at the last moment does.
// An empty path clears it.
void failSyncing(const QString &path, int errorNumber);

// writeLines() refuses every file that is not a regular one, devices included. While set, exactly
// this path may be a character device (/dev/full, to see what a write to a full disk says). An
// empty text clears it.
void allowWritingToDevice(const QString &path);

} // namespace platform::testing
