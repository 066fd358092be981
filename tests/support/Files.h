// Small file helpers of the tests: what a file holds, byte for byte, and writing one.
#pragma once

#include <QByteArray>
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

} // namespace testsupport
