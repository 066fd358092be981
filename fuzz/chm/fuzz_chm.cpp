// The help file reader on any bytes, and everything the viewer does with a file before and while it
// shows a page, short of the window: the file opened, its directory listed, every object read, the
// recorded texts decoded, the contents tree built and walked, the start page found, and every page
// passed through the page checks as the browser would get it.
#include "helpviewer/ChmFile.h"
#include "helpviewer/Contents.h"
#include "helpviewer/Encoding.h"
#include "helpviewer/HelpBook.h"
#include "helpviewer/PageCheck.h"
#include "platform/Error.h"

#include <cstddef>
#include <cstdint>

namespace {

// The contents tree within its bounds, walked as the tree view walks it.
void walk(const QList<helpviewer::ContentsEntry> &entries, const helpviewer::HelpBook &book)
{
    QList<std::pair<const QList<helpviewer::ContentsEntry> *, int>> pending{{&entries, 1}};
    qsizetype count = 0;
    while (!pending.isEmpty()) {
        const auto [level, depth] = pending.takeLast();
        if (depth > helpviewer::SitemapBounds::deepest)
            __builtin_trap(); // deeper than the sitemap's bound
        for (const helpviewer::ContentsEntry &entry : *level) {
            if (++count > helpviewer::SitemapBounds::mostEntries ||
                entry.name.size() > helpviewer::SitemapBounds::longestName)
                __builtin_trap();
            if (!entry.local.isEmpty())
                (void)book.page(book.urlOf(entry.local));
            pending.append({&entry.children, depth + 1});
        }
    }
}

} // namespace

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
            if (object && (name.endsWith(QLatin1String(".hhc"), Qt::CaseInsensitive) ||
                           name.endsWith(QLatin1String(".hhk"), Qt::CaseInsensitive)))
                (void)helpviewer::readSitemap(helpviewer::decodeHtml(*object, codePage));
        }
        const helpviewer::HelpBook book(file, QString());
        (void)book.title();
        walk(book.contents(), book);
        // Every page as the browser would get it: a page, or a notice that passes the checks itself.
        const QString start = book.page(book.startUrl());
        if (!helpviewer::pageRefusal(start).isEmpty())
            __builtin_trap();
        for (const QString &name : file.files()) {
            const QString page = book.page(book.urlOf(name));
            if (!helpviewer::pageRefusal(page).isEmpty())
                __builtin_trap(); // a page beyond the bounds reached the browser
            (void)book.text(book.urlOf(name));
        }
    } catch (const platform::Error &) {
        // refused: what the viewer shows in its error box
    }
    return 0;
}
