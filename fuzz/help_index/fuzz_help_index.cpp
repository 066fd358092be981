// The keyword index and the full-text search on any text a help file can hold: the bytes decoded
// as a page or a sitemap of the file's code page is, read as a keyword index (.hhk) and looked up
// with its own first word, and read as a page: its text as the search takes it, indexed, searched
// for its own words, its hits found again in it. What is checked beside the sanitizers: every bound
// the index and the search state holds.
#include "helpviewer/Contents.h"
#include "helpviewer/Encoding.h"
#include "helpviewer/Index.h"
#include "helpviewer/PageText.h"
#include "helpviewer/Search.h"

#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

// Says which check failed before the trap, so that a finding is read at once.
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_help_index: %s\n", what);
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = helpviewer::decodeHtml(bytes, 1251);

    // As a keyword index: pages "exist" by a rule of the input's own, so that some are left out.
    const helpviewer::KeywordIndex index =
        helpviewer::parseKeywordIndex(text, [](const QString &local) { return local.size() % 3 != 0; });
    using helpviewer::SitemapBounds;
    if (index.entries.size() > SitemapBounds::mostEntries)
        fail("more entries than the bound");
    for (qsizetype i = 0; i < index.entries.size(); ++i) {
        const helpviewer::IndexEntry &entry = index.entries.at(i);
        if (entry.keyword.isEmpty() || entry.keyword.size() > SitemapBounds::longestName ||
            entry.pages.size() > SitemapBounds::mostPages || entry.level >= SitemapBounds::deepest ||
            entry.level > (i == 0 ? 0 : index.entries.at(i - 1).level + 1))
            fail("an entry beyond the bounds or out of its level");
        for (const helpviewer::IndexPage &page : entry.pages)
            if (page.local.size() % 3 == 0)
                fail("a page that does not exist was kept");
    }
    const QString typed = index.entries.isEmpty() ? text.left(3) : index.entries.first().keyword.left(2);
    const QList<bool> shown = helpviewer::shownEntries(index.entries, typed);
    const int first = helpviewer::firstEntry(index.entries, typed);
    if (shown.size() != index.entries.size() || (first >= 0 && !shown.at(first)))
        fail("the first match is not shown");

    // As a page.
    constexpr qsizetype most = 64 * 1024;
    const helpviewer::PageText page = helpviewer::extractText(text, most);
    if (page.text.size() > most || page.title.size() > 1024)
        fail("the page's text or title beyond its bound");
    helpviewer::SearchIndex search;
    search.addPage(QUrl(QStringLiteral("chm:/a.htm")), page.title, page.text);
    search.addPage(QUrl(QStringLiteral("chm:/b.htm")), QString(), text.left(most));
    // Its first words as a query: the page holding them is found.
    QString query;
    int words = 0;
    helpviewer::forEachWord(page.text, [&](const helpviewer::Word &word) {
        if (word.length <= helpviewer::SearchIndex::longestWord)
            query += page.text.mid(word.start, word.length) + QLatin1Char(' ');
        return ++words < 3;
    });
    const QList<helpviewer::SearchIndex::Result> results = search.search(query);
    if (results.size() > 2 || (!search.termsOf(query).isEmpty() && results.isEmpty()))
        fail("the page's own words not found in it");
    for (const helpviewer::SearchIndex::Result &result : results)
        if (result.matched < 1 || result.matched > search.termsOf(query).size() || result.context.size() > 200)
            fail("a result's match count or context beyond its bound");
    return 0;
}
