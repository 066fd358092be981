// Opening the files the program reads, and the few questions about a file that its screens ask,
// without ever waiting on the file: a named pipe, a device or a link to one is refused at once, and
// so is a file far larger than any file of its kind, before a byte of it is read. Every refusal throws
// platform::Error "<what> «<file>»: <reason>" and leaves the file as it was.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// A path as the user is shown it in a message: absolute, so that the message says where the file was
// looked for, with the system's separators. An empty path stays empty.
QString shownPath(const QString &path);

// "<what> «<shown path>»: <reason>", the form of every file error of the platform layer.
[[noreturn]] void throwFileError(const QString &what, const QString &path, const QString &reason);

// The default `what` of a failed open for reading: "Не удалось открыть файл для чтения".
QString openForReadingFailed();

// The reasons given for a file that is not a plain file, or too large a one; lower case, to follow "…: ".
QString notRegularFileReason(unsigned fileMode); // fileMode: st_mode of the file
QString tooLargeReason(qint64 size, qint64 maxBytes);

// A file open for reading, closed when the object goes.
class ReadableFile
{
public:
    ReadableFile(ReadableFile &&other) noexcept;
    ReadableFile &operator=(ReadableFile &&other) noexcept;
    ReadableFile(const ReadableFile &) = delete;
    ReadableFile &operator=(const ReadableFile &) = delete;
    ~ReadableFile();

    int fd() const { return m_fd; }
    qint64 size() const { return m_size; } // as it was when the file was opened
    // The descriptor is the caller's from now on.
    int release();

private:
    friend ReadableFile openForReading(const QString &, qint64, const QString &);
    ReadableFile(int fd, qint64 size) : m_fd(fd), m_size(size) {}
    int m_fd = -1;
    qint64 m_size = 0;
};

// Opens the file without waiting (O_NONBLOCK, so that a named pipe without a writer does not hold the
// caller), makes sure it is a regular file of at most `maxBytes` bytes, then makes the descriptor
// blocking again for ordinary reads. A symbolic link is followed; what it leads to is checked.
ReadableFile openForReading(const QString &path, qint64 maxBytes, const QString &what = openForReadingFailed());

// The whole content of such a file. A file that grows past `maxBytes` while it is read is refused too.
QByteArray readFile(const QString &path, qint64 maxBytes, const QString &what = openForReadingFailed());

// Whether there is no file at the path: nothing at all, or a symbolic link that leads nowhere
// (createIfMissing() then says why it cannot create one). Any other reason why the path cannot be
// looked at is left for opening to report.
bool isMissing(const QString &path);

// Creates an empty file where nothing is; an existing file is never touched, nor one that comes into
// being meanwhile (false then; true when this call created it). A dangling symbolic link is not
// followed to create its target: it is refused and its target named. Throws platform::Error
// "Не удалось создать файл «<file>»: <reason>".
bool createIfMissing(const QString &path);

} // namespace platform
