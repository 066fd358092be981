#include "FakeViewer.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace testsupport {

FakeViewer::FakeViewer(const QString &name) : m_oldPath(qgetenv("PATH"))
{
    watchStarts();
    if (!name.isEmpty())
        alsoInstall(name);
    qputenv("PATH", m_dir.path().toLocal8Bit());
}

FakeViewer::~FakeViewer()
{
    qputenv("PATH", m_oldPath);
    ::close(m_startsWrite);
    ::close(m_startsRead);
}

void FakeViewer::watchStarts()
{
    int starts[2];
    if (::pipe2(starts, O_CLOEXEC) != 0 || ::fcntl(starts[1], F_SETFD, 0) != 0)
        qFatal("no pipe to watch the viewers by");
    m_startsRead = starts[0];
    m_startsWrite = starts[1];
}

bool FakeViewer::waitForStartedProgramsToEnd(int timeoutMs)
{
    ::close(m_startsWrite);
    m_startsWrite = -1;
    const bool ended = waitForTheEnd(m_startsRead, timeoutMs);
    ::close(m_startsRead);
    watchStarts();
    return ended;
}

bool FakeViewer::waitForTheEnd(int startsRead, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        pollfd end{startsRead, POLLIN, 0};
        const int ready = ::poll(&end, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char chunk[64];
        const ssize_t n = ::read(startsRead, chunk, sizeof chunk);
        if (n == 0)
            return true;
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
    }
}

void FakeViewer::alsoInstall(const QString &name)
{
    const QByteArray record = (m_dir.path() + QLatin1Char('/') + name + QStringLiteral(".args")).toUtf8();
    const QString path = m_dir.path() + QLatin1Char('/') + name;
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // Written whole, then renamed, so that a reader never sees half of it.
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + record + ".tmp\"\n/bin/mv \"" +
                 record + ".tmp\" \"" + record + "\"\n");
    script.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QStringList FakeViewer::arguments(const QString &name) const
{
    QFile f(m_dir.path() + QLatin1Char('/') + name + QStringLiteral(".args"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace testsupport
