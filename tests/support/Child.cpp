#include "Child.h"

#include "platform/Error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

ChildResult runInChild(const std::function<void(int out)> &child)
{
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0)
        return {"no pipe", -1};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return {"no fork", -1};
    }
    if (pid == 0) {
        ::close(channel[0]);
        child(channel[1]);
        ::_exit(0);
    }
    ::close(channel[1]);
    ChildResult result;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(channel[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        result.output.append(chunk, n);
    }
    ::close(channel[0]);
    while (::waitpid(pid, &result.status, 0) < 0 && errno == EINTR) {
    }
    return result;
}

bool sendAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const platform::Error &e) {
        return e.message();
    }
    return {};
}

} // namespace testsupport
