// A drawing table file as the window reads it. The memo that shows a table would start a new line
// at a lone CR as at a line feed, and the printout prints the memo's lines; so that the window and
// the paper show the lines of the file, reading splits where the memo would: CR LF, a bare LF and a
// lone CR each end one line, and the last line may lack its end.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace drawing_tables {

// A table of a drawing is a page of text; a file far larger is not one, and is refused unread.
constexpr qint64 kMaxTableFileBytes = 16 * 1024 * 1024;

// The lines of a table file's bytes (code page 1251).
QStringList tableLines(const QByteArray &bytes);

// The lines of the table file; throws platform::Error when it cannot be read, is not a regular file
// or is larger than kMaxTableFileBytes.
QStringList readTableFile(const QString &path);

} // namespace drawing_tables
