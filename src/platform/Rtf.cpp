#include "Rtf.h"

#include "Cp1251.h"
#include "Error.h"

namespace platform::rtf {
namespace {

// A blank next to another blank, or at either end of a line, stands in a group of its own: some
// readers (LibreOffice among them) turn bare runs of blanks into other space characters.
bool guardedBlank(const QString &text, qsizetype i)
{
    const auto blank = [&text](qsizetype k) { return k < 0 || k >= text.size() || text.at(k) == u' '; };
    return text.at(i) == u' ' && (blank(i - 1) || blank(i + 1));
}

QByteArray hexByte(char byte)
{
    return "\\'" + QByteArray::number(static_cast<unsigned char>(byte), 16).rightJustified(2, '0');
}

// What a reader without Unicode shows in place of the character: its code page byte, or '?'. Both
// as \'xx: pandoc drops the blank that follows a bare '?' fallback.
QByteArray fallback(QChar ch)
{
    try {
        return hexByte(cp1251::encode(QString(ch)).at(0));
    } catch (const Error &) {
        return hexByte('?');
    }
}

void appendText(QByteArray &out, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const char16_t c = ch.unicode();
        if (guardedBlank(text, i)) {
            out += "{ }";
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x80) {
            out += static_cast<char>(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c < 0x80) {
            out += hexByte(static_cast<char>(c));
        } else {
            // \u takes a signed 16-bit number; the fallback counts as the one character \uc1 skips.
            out += "\\u" + QByteArray::number(static_cast<short>(c)) + fallback(ch);
        }
    }
}

int twips(double mm)
{
    return qRound(mm / 25.4 * 1440.0);
}

} // namespace

QByteArray document(const QStringList &paragraphs, const Font &font)
{
    // Half-points at 96 pixels per inch.
    const int halfPoints = qMax(1, qRound(font.pixelHeight * 72.0 / 96.0 * 2.0));
    const QByteArray margin = QByteArray::number(twips(reportMarginMm));
    QByteArray out;
    out += "{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff0\\deflang1049";
    out += "{\\fonttbl{\\f0\\fswiss\\fcharset204 ";
    appendText(out, font.family);
    out += ";}}\r\n";
    out += "\\paperw" + QByteArray::number(twips(210)) + "\\paperh" + QByteArray::number(twips(297));
    out += "\\margl" + margin + "\\margr" + margin + "\\margt" + margin + "\\margb" + margin + "\r\n";
    out += "\\viewkind4\\pard\\plain\\f0\\fs" + QByteArray::number(halfPoints);
    if (font.bold)
        out += "\\b";
    out += ' ';
    for (const QString &line : paragraphs) {
        appendText(out, line);
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

} // namespace platform::rtf
