#include "FileAccess.h"

#include "Error.h"
#include "SystemError.h"
#include "testing/FileFaults.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString &failingRead()
{
    static QString path;
    return path;
}

// The name as the system takes it; an empty name or one with a NUL inside (which would silently cut
// it short and reach another file) is refused with the reason the system would give.
QByteArray systemName(const QString &path, const QString &what)
{
    if (path.isEmpty())
        throwFileError(what, path, systemReason(ENOENT));
    if (path.contains(QChar(u'\0')))
        throwFileError(what, path, systemReason(EINVAL));
    return QFile::encodeName(path);
}

int openFile(const QByteArray &name, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(name.constData(), flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Where a symbolic link points, as the user would look for it: relative targets are taken from the
// link's own folder.
QString linkTarget(const QByteArray &name)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t size = ::readlink(name.constData(), target.data(), size_t(target.size()));
    if (size < 0 || size >= target.size())
        return {};
    target.truncate(size);
    if (!target.startsWith('/')) {
        const qsizetype slash = name.lastIndexOf('/');
        if (slash >= 0)
            target.prepend(name.left(slash + 1));
    }
    return QFile::decodeName(target);
}

} // namespace

void testing::failOpeningForReading(const QString &path)
{
    failingRead() = path;
}

QString shownPath(const QString &path)
{
    // Said as it was given, only put after the current folder when it is relative: a cleaned path
    // could name another file than the one opened where a link stands in it.
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return QDir::toNativeSeparators(path);
    const QString current = QDir::currentPath();
    return QDir::toNativeSeparators(current.endsWith(QLatin1Char('/')) ? current + path : current + u'/' + path);
}

void throwFileError(const QString &what, const QString &path, const QString &reason)
{
    throw Error(QStringLiteral("%1 «%2»: %3").arg(what, shownPath(path), reason));
}

QString openForReadingFailed()
{
    return QStringLiteral("Не удалось открыть файл для чтения");
}

QString notRegularFileReason(unsigned fileMode)
{
    const mode_t mode = mode_t(fileMode);
    if (S_ISDIR(mode))
        return systemReason(EISDIR);
    QString kind;
    if (S_ISFIFO(mode))
        kind = QStringLiteral("именованный канал");
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        kind = QStringLiteral("устройство");
    else if (S_ISSOCK(mode))
        kind = QStringLiteral("сокет");
    if (kind.isEmpty())
        return QStringLiteral("не является обычным файлом");
    return QStringLiteral("не является обычным файлом (%1)").arg(kind);
}

QString tooLargeReason(qint64 size, qint64 maxBytes)
{
    return QStringLiteral("слишком большой файл (%1 байт, предел %2 байт)").arg(size).arg(maxBytes);
}

ReadableFile::ReadableFile(ReadableFile &&other) noexcept : m_fd(other.m_fd), m_size(other.m_size)
{
    other.m_fd = -1;
}

ReadableFile &ReadableFile::operator=(ReadableFile &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        m_size = other.m_size;
        other.m_fd = -1;
    }
    return *this;
}

ReadableFile::~ReadableFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int ReadableFile::release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

ReadableFile openForReading(const QString &path, qint64 maxBytes, const QString &what)
{
    if (!failingRead().isEmpty() && path == failingRead())
        throwFileError(what, path, systemReason(EACCES));

    const QByteArray name = systemName(path, what);
    const int fd = openFile(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A socket cannot be opened at all; it is named as the pipe and the device are, not by the
        // system's "no such device".
        const int error = errno;
        struct stat info;
        if (error == ENXIO && ::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode))
            throwFileError(what, path, notRegularFileReason(unsigned(info.st_mode)));
        throwFileError(what, path, systemReason(error));
    }
    ReadableFile file(fd, 0);
    struct stat info;
    if (::fstat(fd, &info) != 0)
        throwFileError(what, path, systemReason(errno));
    if (!S_ISREG(info.st_mode))
        throwFileError(what, path, notRegularFileReason(unsigned(info.st_mode)));
    if (info.st_size > maxBytes)
        throwFileError(what, path, tooLargeReason(qint64(info.st_size), maxBytes));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        throwFileError(what, path, systemReason(errno));
    file.m_size = qint64(info.st_size);
    return file;
}

QByteArray readFile(const QString &path, qint64 maxBytes, const QString &what)
{
    const ReadableFile file = openForReading(path, maxBytes, what);
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(file.fd(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throwFileError(QStringLiteral("Ошибка чтения файла"), path, systemReason(errno));
        }
        if (got == 0)
            break;
        if (bytes.size() + got > maxBytes) // it grew while it was read
            throwFileError(what, path, tooLargeReason(bytes.size() + got, maxBytes));
        bytes.append(chunk, qsizetype(got));
    }
    return bytes;
}

bool isMissing(const QString &path)
{
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        return false; // opening says what is wrong with the name
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT;
}

bool createIfMissing(const QString &path)
{
    const QString what = QStringLiteral("Не удалось создать файл");
    const QByteArray name = systemName(path, what);
    const int fd = openFile(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        const int error = errno;
        struct stat info;
        if (error == EEXIST && ::lstat(name.constData(), &info) == 0 && S_ISLNK(info.st_mode) &&
            ::stat(name.constData(), &info) != 0 && errno == ENOENT)
            throwFileError(what, path,
                           QStringLiteral("это символическая ссылка на несуществующий файл «%1»")
                               .arg(shownPath(linkTarget(name))));
        if (error == EEXIST) // it came into being meanwhile: it is not ours to empty
            return false;
        throwFileError(what, path, systemReason(error));
    }
    // Nothing was written, so there is nothing a failed close could have lost.
    ::close(fd);
    return true;
}

} // namespace platform
