#include "TextFile.h"

#include "Cp1251.h"
#include "Error.h"
#include "FileAccess.h"
#include "SystemError.h"
#include "testing/FileFaults.h"

#include <QFile>
#include <QRandomGenerator>

#include <ctime>
#include <dirent.h>
#include <sys/file.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Files are handled on the system calls themselves: QSaveFile::commit() of Qt 6.4 reports success
// when its last flush fails, so a small file saved on a full disk became empty without a word.

namespace platform {
namespace {

enum class Failure { OpenForWriting, Writing, NotWritten };

QString whatFailed(Failure failure)
{
    switch (failure) {
    case Failure::OpenForWriting:
        return QStringLiteral("Не удалось открыть файл для записи");
    case Failure::Writing:
        return QStringLiteral("Ошибка записи в файл");
    case Failure::NotWritten:
        break;
    }
    return QStringLiteral("Не удалось записать файл");
}

// "<what> «<file>»: <reason>"
[[noreturn]] void fail(Failure failure, const QString &path, const QString &reason)
{
    throwFileError(whatFailed(failure), path, reason);
}

[[noreturn]] void fail(Failure failure, const QString &path, int errorNumber)
{
    fail(failure, path, systemReason(errorNumber));
}

// The name as the system takes it. A NUL inside would silently cut the name short and reach
// another file; an empty name would put a temporary file into the current folder.
QByteArray systemName(const QString &path, Failure failure)
{
    if (path.isEmpty())
        fail(failure, path, ENOENT);
    if (path.contains(QChar(u'\0')))
        fail(failure, path, EINVAL);
    return QFile::encodeName(path);
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    // 0, or the errno of a failed close. The descriptor is gone either way (even after EINTR on
    // Linux), so it is never closed twice.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

int openFile(const QByteArray &name, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(name.constData(), flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// 0, or the errno of the write that failed; a short write goes on with the rest.
int writeAll(int fd, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0) // no progress and no reason: the device took nothing
            return EIO;
        next += written;
        left -= written;
    }
    return 0;
}

struct SyncFault
{
    QString path;
    int error = 0;
};

SyncFault &syncFault()
{
    static SyncFault fault;
    return fault;
}

QString &writableDevice()
{
    static QString path;
    return path;
}

int syncFile(int fd)
{
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// "dir/" of "dir/name", empty for a bare name.
QByteArray folderOf(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? QByteArray() : name.left(slash + 1);
}

// "«name» (uid N)", or the number alone for an owner the system has no name for.
QString ownerName(uid_t uid)
{
    struct passwd entry;
    struct passwd *found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QStringLiteral("«%1» (uid %2)").arg(QString::fromLocal8Bit(found->pw_name)).arg(uid);
    return QStringLiteral("uid %1").arg(uid);
}

// Where a symbolic link finally points: the file is replaced there and the link stays, as a save
// through a link is expected to do. A dangling link gives the file it would point to.
//
// In a folder that others may write, anyone may plant a link under the name the program is about to
// write, and the write would land in a file of the user's that the planter chose. A link is followed
// there only when it belongs to the user or to the folder's owner: the rule the kernel applies in
// sticky world-writable folders (fs.protected_symlinks), which does not cover a team's group-writable
// folder and may be switched off. `path` is what a refusal names as the file written.
QByteArray followLinks(QByteArray name, const QString &path, Failure failure)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info;
        if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return name;
        const QByteArray folder = folderOf(name);
        struct stat folderInfo;
        if (::stat(folder.isEmpty() ? "." : folder.constData(), &folderInfo) == 0 &&
            (folderInfo.st_mode & (S_IWGRP | S_IWOTH)) != 0 && info.st_uid != ::geteuid() &&
            info.st_uid != folderInfo.st_uid)
            fail(failure, path,
                 QStringLiteral("символическая ссылка «%1» принадлежит пользователю %2, а в её папку могут писать "
                                "и другие: по чужой ссылке файл не записывается")
                     .arg(shownPath(QFile::decodeName(name)), ownerName(info.st_uid)));
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t size = ::readlink(name.constData(), target.data(), size_t(target.size()));
        if (size < 0 || size >= target.size())
            return name; // the stat below reports what is wrong with it
        target.truncate(size);
        name = target.startsWith('/') ? target : folder + target;
    }
    return name;
}

// Temporaries are ".<target's name>.torkan-<8 hex digits>.tmp": the target's own name, so that a
// user who finds one left by a crash knows what it was, and this program's mark, so that the
// cleaner below never takes another program's temporary for one of ours. A long target name is cut
// so that the whole stays within NAME_MAX.
constexpr QByteArrayView kTemporaryMark = ".torkan-";
constexpr qsizetype kTemporaryDigits = 8;
constexpr QByteArrayView kTemporaryEnd = ".tmp";

// ".<name>.torkan-", the part of a temporary's name that the target decides.
QByteArray temporaryPrefix(const QByteArray &baseName)
{
    const qsizetype room = NAME_MAX - 1 - kTemporaryMark.size() - kTemporaryDigits - kTemporaryEnd.size();
    return '.' + baseName.left(room) + kTemporaryMark.toByteArray();
}

QByteArray temporaryName(const QByteArray &target)
{
    const QByteArray folder = folderOf(target);
    return folder + temporaryPrefix(target.mid(folder.size())) +
           QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(kTemporaryDigits, '0') +
           kTemporaryEnd.toByteArray();
}

// Whether `entry` is a temporary that temporaryName() makes for a target named `baseName`.
bool isOurTemporaryName(const char *entry, const QByteArray &prefix)
{
    const qsizetype length = qsizetype(std::strlen(entry));
    if (length != prefix.size() + kTemporaryDigits + kTemporaryEnd.size() ||
        std::strncmp(entry, prefix.constData(), size_t(prefix.size())) != 0 ||
        std::strcmp(entry + length - kTemporaryEnd.size(), kTemporaryEnd.constData()) != 0)
        return false;
    for (qsizetype i = prefix.size(); i < prefix.size() + kTemporaryDigits; ++i) {
        const char c = entry[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Removes what killed writers of this target left in its folder. A temporary is taken only when it is
// a regular file of ours, has not changed for kStaleTemporarySeconds, and its lock can be had at once:
// a writer holds the lock from the moment it creates the file until it is done with it.
void removeStaleTemporaries(const QByteArray &target)
{
    const QByteArray folder = folderOf(target);
    const QByteArray prefix = temporaryPrefix(target.mid(folder.size()));
    const int dirFd = openFile(folder.isEmpty() ? QByteArrayLiteral(".") : folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return;
    DIR *dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    const time_t now = ::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        if (!isOurTemporaryName(entry->d_name, prefix))
            continue;
        struct stat info;
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || now - info.st_mtime < kStaleTemporarySeconds)
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && opened.st_dev == info.st_dev &&
            opened.st_ino == info.st_ino && now - opened.st_mtime >= kStaleTemporarySeconds)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Makes the new file look like the old one. None of it is worth failing a save for: where the
// system refuses (another owner without privilege, a disk without Unix permissions) the new file
// keeps what it was created with, 0600 and ours, which never lets in more than the old file did.
void copyOwnerAndMode(int fd, const struct stat &old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)!::fchown(fd, uid_t(-1), old.st_gid);
    (void)::fchmod(fd, old.st_mode & 07777);
}

// The rename is done; the folder's own sync only makes it outlast a power cut, and a failure there
// must not report the saved file as lost.
void syncFolder(const QByteArray &folder)
{
    const Descriptor dir(
        openFile(folder.isEmpty() ? QByteArrayLiteral(".") : folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.isOpen())
        (void)syncFile(dir.fd());
}

} // namespace

QByteArray readAll(const QString &path, qint64 maxBytes)
{
    return readFile(path, maxBytes);
}

namespace {

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            lines.append(text.mid(start));
            break;
        }
        qsizetype lineEnd = end;
        if (lineEnd > start && text.at(lineEnd - 1) == QLatin1Char('\r'))
            --lineEnd;
        lines.append(text.mid(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}

} // namespace

QStringList readLines(const QString &path, qint64 maxBytes)
{
    return splitLines(cp1251::decode(readFile(path, maxBytes)));
}

void testing::failSyncing(const QString &path, int errorNumber)
{
    syncFault() = {path, errorNumber};
}

void testing::allowWritingToDevice(const QString &path)
{
    writableDevice() = path;
}

void writeLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    try {
        for (const QString &line : lines) {
            bytes += cp1251::encode(line);
            bytes += "\r\n";
        }
    } catch (const Error &e) {
        fail(Failure::NotWritten, path, e.message());
    }

    // A report is a file: a device in its place (a link to /dev/zero, say) would take the text and
    // give nothing back, and a named pipe would hold the program until someone read it. Both are
    // refused before anything is opened for writing. The open does not wait either, so a pipe put in
    // place meanwhile refuses the open or is refused below.
    const QByteArray target = followLinks(systemName(path, Failure::OpenForWriting), path, Failure::OpenForWriting);
    const bool deviceAllowed = !writableDevice().isEmpty() && path == writableDevice();
    struct stat info;
    if (::stat(target.constData(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode) &&
        !(deviceAllowed && S_ISCHR(info.st_mode)))
        fail(Failure::OpenForWriting, path, notRegularFileReason(unsigned(info.st_mode)));
    Descriptor file(openFile(target, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0666));
    if (!file.isOpen()) {
        const int error = errno;
        if (error == ENXIO && ::stat(target.constData(), &info) == 0 && !S_ISREG(info.st_mode))
            fail(Failure::OpenForWriting, path, notRegularFileReason(unsigned(info.st_mode)));
        fail(Failure::OpenForWriting, path, error);
    }
    if (::fstat(file.fd(), &info) != 0)
        fail(Failure::OpenForWriting, path, errno);
    if (!S_ISREG(info.st_mode) && !(deviceAllowed && S_ISCHR(info.st_mode)))
        fail(Failure::OpenForWriting, path, notRegularFileReason(unsigned(info.st_mode)));
    const int flags = ::fcntl(file.fd(), F_GETFL);
    if (flags < 0 || ::fcntl(file.fd(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        fail(Failure::OpenForWriting, path, errno);
    if (const int error = writeAll(file.fd(), bytes))
        fail(Failure::Writing, path, error);
    if (const int error = file.close())
        fail(Failure::Writing, path, error);
}

void replaceFile(const QString &path, const QByteArray &content)
{
    const QByteArray target = followLinks(systemName(path, Failure::OpenForWriting), path, Failure::OpenForWriting);

    // Whatever makes the target unfit is found before anything is written.
    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            fail(Failure::OpenForWriting, path, EISDIR);
        if (!S_ISREG(old.st_mode)) // a device or a pipe would be replaced by a plain file
            fail(Failure::OpenForWriting, path, notRegularFileReason(unsigned(old.st_mode)));
        // The rename would go through a read-only file as long as the folder is writable; the user
        // protected the file, so it is not replaced.
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
            fail(Failure::OpenForWriting, path, errno);
    } else if (errno != ENOENT) {
        fail(Failure::OpenForWriting, path, errno);
    }

    // Before writing: on a nearly full disk the space a killed writer left behind may be just what
    // this write needs.
    removeStaleTemporaries(target);

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(target);
        fd = openFile(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        fail(Failure::OpenForWriting, path, errno);
    Descriptor file(fd);
    // Nobody else knows the name yet, so this cannot wait; it tells a cleaner in another copy that
    // the file is being written.
    (void)::flock(file.fd(), LOCK_EX | LOCK_NB);

    const auto discard = [&](Failure failure, int error) {
        if (file.isOpen())
            file.close();
        ::unlink(temporary.constData());
        fail(failure, path, error);
    };
    if (const int error = writeAll(file.fd(), content))
        discard(Failure::Writing, error);
    // After the writes: a write by an unprivileged process clears the set-user-id and set-group-id bits.
    if (exists)
        copyOwnerAndMode(file.fd(), old);
    int syncError = syncFile(file.fd());
    if (syncError == 0 && syncFault().error != 0 && path == syncFault().path)
        syncError = syncFault().error;
    if (syncError != 0) // the data may never reach the disk: the old file is kept
        discard(Failure::Writing, syncError);
    if (const int error = file.close())
        discard(Failure::Writing, error);
    if (::rename(temporary.constData(), target.constData()) != 0)
        discard(Failure::NotWritten, errno);
    syncFolder(folderOf(target));
}

UpdateLock::UpdateLock(const QString &path)
{
    const QByteArray target = followLinks(systemName(path, Failure::OpenForWriting), path, Failure::OpenForWriting);
    const QByteArray folder = folderOf(target);
    const QByteArray lockName = folder + '.' + target.mid(folder.size()) + ".lock";
    // Without the lock two copies would each write back what they read, and one's names would be
    // lost with neither told: whatever keeps the lock from being taken refuses the change.
    const auto refuse = [&](const QString &reason) {
        throw Error(QStringLiteral("Список «%1» не изменён: не удалось заблокировать его файлом «%2»: %3")
                        .arg(shownPath(path), shownPath(QFile::decodeName(lockName)), reason));
    };
    // Another copy holds the lock only for one read and replace; one that holds it far longer is
    // stuck, and the user is told rather than kept waiting.
    for (int attempt = 0; attempt < 500; ++attempt) {
        // Not following a link, and not waiting on whatever else may have been put in its place.
        const int fd = openFile(lockName, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int error = errno;
            struct stat info;
            if (error == ELOOP && ::lstat(lockName.constData(), &info) == 0 && S_ISLNK(info.st_mode))
                refuse(QStringLiteral("это символическая ссылка, а не обычный файл"));
            refuse(systemReason(error));
        }
        struct stat opened;
        if (::fstat(fd, &opened) != 0) {
            const int error = errno;
            ::close(fd);
            refuse(systemReason(error));
        }
        if (!S_ISREG(opened.st_mode)) {
            ::close(fd);
            refuse(notRegularFileReason(unsigned(opened.st_mode)));
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // A lock on a lock file that someone removed meanwhile locks nothing: it is taken again
            // on the one now under the name.
            struct stat named;
            if (::lstat(lockName.constData(), &named) == 0 && named.st_dev == opened.st_dev &&
                named.st_ino == opened.st_ino) {
                m_fd = fd;
                return;
            }
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR)
            refuse(systemReason(error)); // a disk without locks
        const struct timespec pause = {0, 10 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    refuse(QStringLiteral("файл занят другой запущенной копией программы"));
}

UpdateLock::~UpdateLock()
{
    // The lock file stays: creating and removing it on every change made each change's folder sync
    // commit two more entries, which cost more than the whole change of a short list.
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace platform
