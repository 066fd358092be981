// A forked child process of the test's own, for what must not touch the test process itself: its
// own limits, namespaces or working directory.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace testsupport {

struct ChildResult
{
    QByteArray output; // everything the child wrote to `out`
    int status = -1;   // as waitpid() gives it; -1 when no child could be started
};

// Runs `child` in a forked process; it writes what it reports to the file descriptor it is given
// and ends with _exit() (returning from it ends the child with status 0).
ChildResult runInChild(const std::function<void(int out)> &child);

// Writes all of `bytes` to `fd` (a child's report to the test); false when it could not.
bool sendAll(int fd, const QByteArray &bytes);

// The text of the platform::Error the action throws; a null text when it throws none.
QString errorOf(const std::function<void()> &action);

} // namespace testsupport
