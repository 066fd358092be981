// An RTF document of plain-text paragraphs, as word processors and converters read it: one font, one
// paragraph per line, laid out on A4 with the margins that printed reports have.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// The margin of a report's page, printed or saved: one that every printer can hold.
inline constexpr double reportMarginMm = 15.0;

} // namespace platform

namespace platform::rtf {

struct Font
{
    QString family;
    int pixelHeight = 11;
    bool bold = false;
};

// Every character outside ASCII is written as \uN, followed by its code page 1251 byte for readers
// that do not know Unicode ('?' when the code page has none), so that a reader that ignores the
// declared code page still gets the text right.
QByteArray document(const QStringList &paragraphs, const Font &font);

} // namespace platform::rtf
