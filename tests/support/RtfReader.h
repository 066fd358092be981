// Reads back the paragraphs of the RTF documents the program writes: the subset of RTF they use
// (font table, \pard, \par, \tab, \'xx, \uN and escaped braces and backslashes).
#pragma once

#include <QByteArray>
#include <QStringList>

namespace testsupport {

QStringList rtfParagraphs(const QByteArray &rtf);

} // namespace testsupport
