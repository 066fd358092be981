// For a forked child process only (testsupport::runInChild): from now on no file of the process may
// grow past `bytes`, as on a full disk. A write beyond fails with EFBIG instead of raising the signal
// that would end the process. A list file is replaced through a rename, so the test process itself
// is never given the limit.
#pragma once

#include <QByteArray>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace strengthtest {

inline bool limitFileSize(rlim_t bytes)
{
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Writes the whole report to the child's channel; false when the channel took less.
inline bool send(int out, const QByteArray &bytes)
{
    return ::write(out, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

} // namespace strengthtest
