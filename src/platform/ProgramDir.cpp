#include "ProgramDir.h"

#include "Error.h"
#include "SystemError.h"
#include "testing/ProgramDirOverride.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
}

QString withSlash(QString dir)
{
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

// Qt gives no reason when it cannot find the executable. On Linux it goes by /proc/self/exe, and
// asking the same question gives the system's answer (ENAMETOOLONG when the program lies deeper
// than PATH_MAX); elsewhere, or when that answer is fine, there is no reason to give.
QString whyUnknown()
{
#ifdef __linux__
    errno = 0;
    char *resolved = ::realpath("/proc/self/exe", nullptr);
    const int error = errno;
    if (resolved) {
        std::free(resolved);
        return {};
    }
    if (error != 0)
        return systemReason(error);
#endif
    return {};
}
} // namespace

QString programDir()
{
    if (!overrideDir().isEmpty())
        return overrideDir();
    const QString dir = QCoreApplication::applicationDirPath();
    // An empty path would become "/" and the report files would land in the root folder.
    if (dir.isEmpty()) {
        const QString reason = whyUnknown();
        throw Error(reason.isEmpty() ? QStringLiteral("Не удалось определить папку программы")
                                     : QStringLiteral("Не удалось определить папку программы: %1").arg(reason));
    }
    return withSlash(dir);
}

void testing::setProgramDir(const QString &dir)
{
    overrideDir() = dir.isEmpty() ? QString() : withSlash(dir);
}

} // namespace platform
