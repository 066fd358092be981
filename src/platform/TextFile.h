// Text files in code page 1251. Every failure throws platform::Error "<what> «<file>»: <reason>",
// the reason in Russian from the system's error (SystemError.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Lines of a text file: CR LF or a bare LF ends a line, the last line may lack one, a lone CR stays
// inside its line. The file is opened as openForReading() does (FileAccess.h): a file that is not a
// regular one, or that is larger than `maxBytes`, is refused before anything is read.
QStringList readLines(const QString &path, qint64 maxBytes);

// Creates or empties the file in place and writes every line followed by CR LF; every write and the
// close are checked, so a full disk or a size limit is reported. The whole text is encoded before
// the file is touched, so a character outside the code page leaves an old file as it was. Only a
// regular file is written: a device, a pipe or a socket in its place is refused before it is opened
// for writing. Symbolic links are followed as replaceFile() follows them.
void writeLines(const QString &path, const QStringList &lines);

// A folder, a missing file or a refused permission is an error like any other; so are a file that
// is not a regular one and one larger than `maxBytes`.
QByteArray readAll(const QString &path, qint64 maxBytes);

// Replaces the file through a temporary one in the same folder that is written, synced and closed
// before it is renamed over the old file, so that any failure leaves the old file whole and no
// temporary behind. The old file's permission bits are kept (and its owner and group where the
// system allows); a symbolic link is followed and stays a link. In a folder that others may write
// (group- or world-writable) a link is followed only when it belongs to the user or to the folder's
// owner; any other is refused, naming the link and its owner.
//
// The temporary, ".<name>.torkan-<8 hex digits>.tmp", is locked (flock) while it is written.
// Temporaries of that name that a killed program left for the same target are removed before the
// next replace of it writes: only our own, unlocked, and untouched for longer than
// kStaleTemporarySeconds, so that one another running copy is still writing is never taken.
void replaceFile(const QString &path, const QByteArray &content);

constexpr int kStaleTemporarySeconds = 600;

// Holds an advisory lock (flock) for a read, change and replace of the file while it lives, so that
// two running copies changing the same file one after the other each see what the other wrote. The
// lock is taken on a hidden lock file beside the file (".<name>.lock", beside the file a symbolic
// link leads to), since the replace renames a new file over the old one. The lock file is empty and
// stays once made. The lock file is opened without following a link and without waiting, and must be
// a regular file. Whatever keeps the lock from being taken (no lock file can be made, a link, pipe
// or folder under its name, a file the user may not open, a disk without locks, another copy that
// holds it for longer than a few seconds) throws platform::Error naming the list, the lock file and
// the reason, so that no list is ever changed without its lock.
class UpdateLock
{
public:
    explicit UpdateLock(const QString &path);
    UpdateLock(const UpdateLock &) = delete;
    UpdateLock &operator=(const UpdateLock &) = delete;
    ~UpdateLock();

private:
    int m_fd = -1;
};

} // namespace platform
