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
// the file is touched, so a character outside the code page leaves an old file as it was.
void writeLines(const QString &path, const QStringList &lines);

// A folder, a missing file or a refused permission is an error like any other; so are a file that
// is not a regular one and one larger than `maxBytes`.
QByteArray readAll(const QString &path, qint64 maxBytes);

// Replaces the file through a temporary one in the same folder that is written, synced and closed
// before it is renamed over the old file, so that any failure leaves the old file whole and no
// temporary behind. The old file's permission bits are kept (and its owner and group where the
// system allows); a symbolic link is followed and stays a link.
//
// The temporary is locked (flock) while it is written. Temporaries of this pattern that a killed
// program left in the folder are removed by the next replace there: only our own, unlocked, and
// untouched for longer than kStaleTemporarySeconds, so that one another running copy is still
// writing is never taken.
void replaceFile(const QString &path, const QByteArray &content);

constexpr int kStaleTemporarySeconds = 600;

// Holds an advisory lock (flock) for a read, change and replace of the file while it lives, so that
// two running copies changing the same file one after the other each see what the other wrote. The
// lock is taken on a hidden lock file beside the file (".<name>.lock", beside the file a symbolic
// link leads to), since the replace renames a new file over the old one. The lock file is empty and
// stays once made. Where
// no lock file can be made (a folder the user may not write to), no lock is held and the replace
// reports what is wrong. Throws platform::Error when another copy holds the lock for longer than a
// few seconds.
class UpdateLock
{
public:
    explicit UpdateLock(const QString &path);
    UpdateLock(const UpdateLock &) = delete;
    UpdateLock &operator=(const UpdateLock &) = delete;
    ~UpdateLock();

    bool isHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace platform
