// The help file reader on any bytes: the file opened, its directory listed, every object read, the
// recorded texts decoded and the sitemaps parsed, as the viewer does before it shows a page.
#include "helpviewer/ChmFile.h"
#include "helpviewer/Contents.h"
#include "helpviewer/Encoding.h"
#include "platform/Error.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const helpviewer::ChmFile file(QStringLiteral("/fuzz/Torkan.chm"), bytes);
        const int codePage = helpviewer::codePageOf(file.system().lcid);
        (void)helpviewer::decodeAnsi(file.system().title, codePage);
        (void)helpviewer::decodeAnsi(file.system().defaultTopic, codePage);
        for (const QString &name : file.files()) {
            if (!file.has(name))
                __builtin_trap(); // a listed file that the reader does not know
            const std::optional<QByteArray> object = file.read(name);
            if (object && name.endsWith(QLatin1String(".hhc"), Qt::CaseInsensitive))
                (void)helpviewer::parseContents(helpviewer::decodeHtml(*object, codePage));
            else if (object)
                (void)helpviewer::decodeHtml(*object, codePage);
        }
    } catch (const platform::Error &) {
        // refused: what the viewer shows in its error box
    }
    return 0;
}
