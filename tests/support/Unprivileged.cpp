#include "Unprivileged.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <ftw.h>
#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace testsupport {
namespace {

int giveToNobody(const char *path, const struct stat *, int, struct FTW *)
{
    return ::lchown(path, Unprivileged::uid, Unprivileged::gid) == 0 ? 0 : errno;
}

QString reason(const char *what)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

Unprivileged::Unprivileged(bool needed, const QStringList &owned)
{
    if (!needed || ::geteuid() != 0)
        return;
    for (const QString &folder : owned) {
        const QByteArray path = QFile::encodeName(folder);
        const int failed = ::nftw(path.constData(), giveToNobody, 16, FTW_PHYS);
        if (failed != 0) {
            errno = failed > 0 ? failed : errno;
            m_failure = reason("chown") + QStringLiteral(" (") + folder + QLatin1Char(')');
            return;
        }
    }
    const int count = ::getgroups(0, nullptr);
    m_groups.resize(size_t(count > 0 ? count : 0));
    if (count > 0 && ::getgroups(count, m_groups.data()) != count) {
        m_failure = reason("getgroups");
        return;
    }
    // The saved ids stay root's, so that the rights can come back.
    const gid_t nobodyGroup = gid;
    if (::setgroups(1, &nobodyGroup) != 0) {
        m_failure = reason("setgroups");
        return;
    }
    if (::setresgid(gid, gid, 0) != 0) {
        m_failure = reason("setresgid");
        ::setgroups(m_groups.size(), m_groups.data());
        return;
    }
    if (::setresuid(uid, uid, 0) != 0) {
        m_failure = reason("setresuid");
        ::setresgid(0, 0, 0);
        ::setgroups(m_groups.size(), m_groups.data());
        return;
    }
    m_dropped = true;
    // Changing ids makes /proc/self root's; the process keeps reading its own maps and links there.
    ::prctl(PR_SET_DUMPABLE, 1);
    for (const QString &folder : owned) {
        if (::access(QFile::encodeName(folder).constData(), R_OK | W_OK | X_OK) != 0) {
            m_failure = reason("access") + QStringLiteral(" (") + folder +
                        QStringLiteral(": a folder above it is closed to an ordinary user)");
            return;
        }
    }
}

Unprivileged::~Unprivileged()
{
    if (!m_dropped)
        return;
    // Without its rights back the test program could not go on honestly.
    if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0 || ::setgroups(m_groups.size(), m_groups.data()) != 0)
        ::abort();
    ::prctl(PR_SET_DUMPABLE, 1);
}

} // namespace testsupport
