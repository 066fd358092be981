// The texts inside a help file are in the ANSI code page of its language unless a page names its
// own charset.
#pragma once

#include <QByteArray>
#include <QString>

namespace helpviewer {

// The Windows ANSI code page of a language (the LCID the help compiler recorded): 1251 for the
// Cyrillic languages, 1252 where nothing else is known.
int codePageOf(quint32 lcid);

// Text in a Windows code page (1250…1258; 65001 is UTF-8).
QString decodeAnsi(const QByteArray &bytes, int codePage);

// A page: a byte-order mark or the charset its head names wins, then the file's code page.
QString decodeHtml(const QByteArray &bytes, int codePage);

} // namespace helpviewer
