// An RTF document of plain-text paragraphs, as word processors read it: code page 1251 declared,
// one font, one paragraph per line.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform::rtf {

struct Font
{
    QString family;
    int pixelHeight = 11;
    bool bold = false;
};

// Characters of code page 1251 are written as its bytes, any other as \u, so nothing is lost.
QByteArray document(const QStringList &paragraphs, const Font &font);

} // namespace platform::rtf
