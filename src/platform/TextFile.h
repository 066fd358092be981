// Text files in code page 1251. Every failure throws platform::Error with a Russian text that names
// the file and the system's reason.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Lines of a text file: CR LF or a bare LF ends a line, the last line may lack one, a lone CR stays
// inside its line.
QStringList readLines(const QString &path);
QStringList splitLines(const QString &text);

// Creates or empties the file and writes every line followed by CR LF. The whole text is encoded
// before the file is touched, so a character outside the code page leaves an old file as it was.
void writeLines(const QString &path, const QStringList &lines);

QByteArray readAll(const QString &path);

// Replaces the file through a temporary one, so that a failure leaves any old file whole.
void replaceFile(const QString &path, const QByteArray &content);

} // namespace platform
