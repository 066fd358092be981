// The drawing table file reader on any bytes: no line holds a line end, and the lines joined by line
// feeds are the text with each CR LF, LF and lone CR made one line feed.
#include "drawing_tables/TableFile.h"
#include "platform/Cp1251.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = drawing_tables::tableLines(bytes);
    for (const QString &line : lines)
        if (line.contains(u'\r') || line.contains(u'\n'))
            __builtin_trap();

    QString text = platform::cp1251::decode(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    QString joined = lines.join(u'\n');
    if (text.endsWith(u'\n'))
        joined += u'\n';
    if (joined != text)
        __builtin_trap();
    return 0;
}
