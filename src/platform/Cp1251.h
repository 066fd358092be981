// Windows code page 1251 as a total two-way table: every byte has one character and goes back to
// the same byte, so a file read and written back unchanged stays byte-identical.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform::cp1251 {

QString decode(const QByteArray &bytes);

// Throws platform::Error naming the first character that code page 1251 cannot hold.
QByteArray encode(const QString &text);

// The character of one byte.
QChar toUnicode(unsigned char byte);

} // namespace platform::cp1251
