// Small file helpers of the tests: what a file holds, byte for byte, and writing one.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace testsupport {

// Empty when the file cannot be read.
inline QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every name in the folder, hidden ones (a temporary file left behind) included.
inline QStringList entriesOf(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Bytes that differ from anything a test writes over them.
inline QByteArray pattern(qsizetype size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 23);
    return bytes;
}

// Gives the process its current folder back, whatever a test changed it to.
class KeepCurrentFolder
{
public:
    ~KeepCurrentFolder() { QDir::setCurrent(m_old); }

private:
    QString m_old = QDir::currentPath();
};

} // namespace testsupport
