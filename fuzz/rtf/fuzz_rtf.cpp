// The RTF writer on any paragraphs and font: the document is ASCII only, starts as RTF does, and its
// groups close as they open (an escaped brace is text), with every paragraph ended by \par.
#include "platform/Cp1251.h"
#include "platform/Rtf.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    platform::rtf::Font font;
    font.pixelHeight = int(int8_t(data[0])) * 37;
    font.bold = data[1] & 1;
    const size_t familyLength = data[2] % 16;
    const size_t textStart = 3 + familyLength < size ? 3 + familyLength : size;
    font.family =
        platform::cp1251::decode(QByteArray(reinterpret_cast<const char *>(data) + 3, qsizetype(textStart - 3)));
    // The text as UTF-16, so that characters outside the code page and lone surrogates come too.
    QString text;
    for (size_t i = textStart; i + 1 < size; i += 2)
        text += QChar(char16_t(data[i] | data[i + 1] << 8));
    const QStringList paragraphs = text.split(u'\n');

    const QByteArray rtf = platform::rtf::document(paragraphs, font);
    if (!rtf.startsWith("{\\rtf1"))
        __builtin_trap();
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (uint8_t(c) >= 0x80 || c == '\0')
            __builtin_trap();
        if (c == '\\') {
            ++i; // the escaped character, or the first letter of a control word
            continue;
        }
        if (c == '{')
            ++depth;
        else if (c == '}' && --depth < 0)
            __builtin_trap();
    }
    if (depth != 0 || rtf.count("\\par\r\n") < paragraphs.size())
        __builtin_trap();
    return 0;
}
