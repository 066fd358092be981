#include "Rtf.h"

#include "Cp1251.h"

#include <array>
#include <cstring>
#include <memory>

namespace platform::rtf {
namespace {

// The longest escape one UTF-16 unit becomes: \u-32768 and its fallback \'xx.
constexpr qsizetype kLongestEscape = 12;

constexpr char kHexDigits[] = "0123456789abcdef";

// What each ASCII character is written as: itself, an escaped brace or backslash, \tab, or \'xx for
// the other control characters.
struct AsciiEscape
{
    char bytes[6];
    unsigned char size;
};

constexpr std::array<AsciiEscape, 128> makeAsciiEscapes()
{
    std::array<AsciiEscape, 128> table{};
    for (int c = 0; c < 128; ++c) {
        AsciiEscape &e = table[std::size_t(c)];
        if (c == '\\' || c == '{' || c == '}') {
            e.bytes[0] = '\\';
            e.bytes[1] = char(c);
            e.size = 2;
        } else if (c == '\t') {
            const char tab[] = "\\tab ";
            for (int k = 0; k < 5; ++k)
                e.bytes[k] = tab[k];
            e.size = 5;
        } else if (c < 0x20) {
            e.bytes[0] = '\\';
            e.bytes[1] = '\'';
            e.bytes[2] = kHexDigits[c >> 4];
            e.bytes[3] = kHexDigits[c & 0xf];
            e.size = 4;
        } else {
            e.bytes[0] = char(c);
            e.size = 1;
        }
    }
    return table;
}

constexpr std::array<AsciiEscape, 128> kAsciiEscapes = makeAsciiEscapes();

// The code page 1251 byte of every UTF-16 unit, '?' where the code page has none: what a reader
// without Unicode shows in its place.
const std::array<unsigned char, 0x10000> &fallbackBytes()
{
    static const auto table = [] {
        auto bytes = std::make_unique<std::array<unsigned char, 0x10000>>();
        bytes->fill('?');
        for (int b = 0xff; b >= 0x80; --b)
            (*bytes)[cp1251::toUnicode(static_cast<unsigned char>(b)).unicode()] = static_cast<unsigned char>(b);
        return bytes;
    }();
    return *table;
}

// \u takes a signed 16-bit number; the fallback, always as \'xx (pandoc drops the blank that follows
// a bare '?'), counts as the one character \uc1 skips.
char *writeUnicode(char *out, char16_t c, unsigned char fallback)
{
    *out++ = '\\';
    *out++ = 'u';
    int n = static_cast<short>(c);
    if (n < 0) {
        *out++ = '-';
        n = -n;
    }
    char digits[5];
    int count = 0;
    do {
        digits[count++] = char('0' + n % 10);
        n /= 10;
    } while (n);
    while (count)
        *out++ = digits[--count];
    *out++ = '\\';
    *out++ = '\'';
    *out++ = kHexDigits[fallback >> 4];
    *out++ = kHexDigits[fallback & 0xf];
    return out;
}

// A blank next to another blank, or at either end of a line, stands in a group of its own: some
// readers (LibreOffice among them) turn bare runs of blanks into other space characters.
void appendText(QByteArray &out, const QString &text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size() * kLongestEscape);
    char *const begin = out.data() + start;
    char *p = begin;
    const char16_t *const units = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = units[i];
        if (c < 0x80) {
            if (c == u' ' && (i == 0 || i + 1 == n || units[i - 1] == u' ' || units[i + 1] == u' ')) {
                std::memcpy(p, "{ }", 3);
                p += 3;
                continue;
            }
            const AsciiEscape &e = kAsciiEscapes[c];
            std::memcpy(p, e.bytes, e.size);
            p += e.size;
        } else {
            p = writeUnicode(p, c, fallbackBytes()[c]);
        }
    }
    out.truncate(start + (p - begin));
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
    qsizetype textSize = font.family.size();
    for (const QString &line : paragraphs)
        textSize += line.size() + 8;
    QByteArray out;
    out.reserve(256 + textSize * 2);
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
