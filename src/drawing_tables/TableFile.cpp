#include "TableFile.h"

#include "platform/Cp1251.h"
#include "platform/TextFile.h"

namespace drawing_tables {

QStringList tableLines(const QByteArray &bytes)
{
    const QString text = platform::cp1251::decode(bytes);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QStringList readTableFile(const QString &path)
{
    return tableLines(platform::readAll(path, kMaxTableFileBytes));
}

} // namespace drawing_tables
