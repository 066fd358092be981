/*
 * Turns a help book into a sorted keyword index and a full-text search index. The keyword side
 * decodes a sitemap, flattens its tree into a list in which each entry carries its level, drops
 * entries that lead nowhere and sorts the rest. In that list an entry's sub-keywords follow it
 * with higher levels, so position and level together stand for the tree. The functions that match
 * typed text answer with positions in the same list, so they must be given it in the same order.
 * The search side is separate and reads the book's pages directly. Both sides report what they
 * left out as notes.
 */
#include "Index.h"

#include "Contents.h"
#include "Encoding.h"
#include "HelpBook.h"
#include "PageCheck.h"
#include "PageText.h"
#include "Search.h"

#include <QHash>
#include <algorithm>
#include <memory>
#include <optional>

namespace helpviewer {
namespace {

QString sortKey(const QString &keyword)
{
    return foldLetters(keyword);
}

// Sorts the keywords at every level, each keeping its sub-keywords under it; no recursion.
QList<IndexEntry> sorted(const QList<IndexEntry> &entries)
{
    // Levels 0, 1, 1, 0 give children[4] = {0, 3} and children[0] = {1, 2}: the extra slot at
    // count acts as a root, so top-level entries need no special case.
    const int count = int(entries.size());
    QList<QList<int>> children(count + 1); // the last one holds the keywords at the top
    QList<int> above;                      // the entries open at each level
    for (int i = 0; i < count; ++i) {
        const int level = entries.at(i).level;
        // Closes the entries at this level or deeper, so the last one left is the parent. The
        // minimum keeps a skipped level from growing the list with zeros, which would pass for
        // entry 0.
        above.resize(std::min<qsizetype>(above.size(), level));
        const int parent = above.isEmpty() ? count : above.last();
        children[parent].append(i);
        above.append(i);
    }
    // Folded once per entry, because the sort compares each keyword many times.
    QList<QString> keys(count);
    for (int i = 0; i < count; ++i)
        keys[i] = sortKey(entries.at(i).keyword);
    for (QList<int> &list : children)
        std::stable_sort(list.begin(), list.end(), [&](int left, int right) {
            // Keywords that differ only in what folding removes are ordered by their exact
            // spelling; identical ones keep their sitemap order.
            return keys.at(left) != keys.at(right) ? keys.at(left) < keys.at(right)
                                                   : entries.at(left).keyword < entries.at(right).keyword;
        });
    QList<IndexEntry> result;
    result.reserve(count);
    QList<std::pair<int, qsizetype>> stack{{count, 0}}; // (parent, next child)
    while (!stack.isEmpty()) {
        // These are references into the stack, so next must be advanced before the append below,
        // which may move the stack's storage.
        auto &[parent, next] = stack.last();
        if (next >= children.at(parent).size()) {
            stack.removeLast();
            continue;
        }
        const int child = children.at(parent).at(next++);
        result.append(entries.at(child));
        stack.append({child, 0});
    }
    return result;
}

// The path is fully decoded, so a reference with %20 names an object with a space.
QString objectPathOf(const HelpBook &book, const QString &reference)
{
    return book.urlOf(reference).path(QUrl::FullyDecoded);
}

bool isPage(const QString &path)
{
    return path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

} // namespace

KeywordIndex parseKeywordIndex(const QString &sitemapText, const std::function<bool(const QString &)> &exists)
{
    KeywordIndex index;
    const Sitemap sitemap = readSitemap(sitemapText);
    // The tree as a list in its order, each entry with its level; walked with a stack of its own.
    QList<IndexEntry> entries;
    int droppedPages = 0, emptyEntries = 0;
    QList<std::pair<const QList<ContentsEntry> *, qsizetype>> path{{&sitemap.entries, 0}};
    while (!path.isEmpty()) {
        auto &[list, next] = path.last();
        if (next >= list->size()) {
            path.removeLast();
            continue;
        }
        const ContentsEntry &item = list->at(next++);
        // The level is taken before the children are pushed, since the push makes the path longer.
        // The item lives in the sitemap, not in the path, so it stays valid after the push.
        const int level = int(path.size()) - 1;
        if (!item.children.isEmpty())
            path.append({&item.children, 0});
        // Its children are already on the path, so they are still read when the entry itself has
        // no keyword.
        if (item.name.isEmpty()) {
            ++emptyEntries;
            continue;
        }
        IndexEntry entry;
        entry.keyword = item.name;
        entry.level = level;
        entry.seeAlso = item.seeAlso;
        for (const auto &[title, local] : item.pages) {
            if (local.isEmpty() || !exists(local))
                ++droppedPages;
            else
                entry.pages.append(IndexPage{title, local});
        }
        entries.append(std::move(entry));
    }

    // A keyword that leads nowhere is left out, unless its sub-keywords lead somewhere.
    int nextLevel = -1;
    int nowhere = 0;
    QList<IndexEntry> kept;
    // Going backwards means sub-keywords are decided before the keyword above them. If the nearest
    // kept entry after this one is deeper, it keeps this one too: with levels 0, 1, 2 and a page
    // only on the last, all three stay.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        IndexEntry &entry = entries[i];
        if (!entry.pages.isEmpty() || !entry.seeAlso.isEmpty() || nextLevel > entry.level) {
            nextLevel = entry.level;
            kept.append(std::move(entry));
        } else {
            ++nowhere;
        }
    }
    // Kept entries were collected last to first; the level pass below compares each with the one
    // before it, so the order is restored first.
    std::reverse(kept.begin(), kept.end());
    // The levels of what is kept still nest by at most one step at a time.
    for (qsizetype i = 0; i < kept.size(); ++i)
        kept[i].level = std::min(kept[i].level, i == 0 ? 0 : kept[i - 1].level + 1);
    index.entries = sorted(kept);

    if (sitemap.cutShort)
        index.notes << QStringLiteral("указатель прочитан не весь (в нём больше %1 записей или %2 символов): "
                                      "остальное пропущено")
                           .arg(SitemapBounds::mostEntries)
                           .arg(SitemapBounds::largestText);
    if (sitemap.cutDeep)
        index.notes
            << QStringLiteral("ключевые слова глубже %1 уровней показаны на уровне %1").arg(SitemapBounds::deepest);
    if (droppedPages)
        index.notes
            << QStringLiteral("ссылок указателя на страницы, которых нет в файле: %1, они пропущены").arg(droppedPages);
    if (nowhere)
        index.notes << QStringLiteral("ключевых слов, которые никуда не ведут: %1, они пропущены").arg(nowhere);
    if (emptyEntries)
        index.notes << QStringLiteral("записей указателя без ключевого слова: %1, они пропущены").arg(emptyEntries);
    return index;
}

KeywordIndex readKeywordIndex(const HelpBook &book)
{
    // The sitemap recorded in the book is tried first, then any .hhk file. The first that can be
    // read decides the result, even if it yields no entries; if none can, the index is empty.
    QStringList sitemaps;
    const QString recorded = decodeAnsi(book.file().system().indexFile, book.codePage());
    if (!recorded.isEmpty())
        sitemaps << objectPathOf(book, recorded);
    for (const QString &file : book.file().files())
        if (file.endsWith(QLatin1String(".hhk"), Qt::CaseInsensitive))
            sitemaps << file;
    for (const QString &sitemap : sitemaps) {
        std::optional<QByteArray> bytes = book.file().read(sitemap);
        if (!bytes)
            continue;
        // Bytes beyond the text bound are never decoded: the reader would not look at them. One byte
        // more keeps the cut said.
        if (bytes->size() > SitemapBounds::largestText)
            bytes->truncate(SitemapBounds::largestText + 1);
        return parseKeywordIndex(decodeHtml(*bytes, book.codePage()),
                                 [&](const QString &local) { return book.contains(book.urlOf(local)); });
    }
    return {};
}

// Returns one flag per entry. A match shows itself, all the entries above it and everything under
// it. With "files" at level 0 over "copy" and "move", typing "cop" shows "files" and "copy", while
// "fil" shows all three.
QList<bool> shownEntries(const QList<IndexEntry> &entries, const QString &typed)
{
    const QString folded = foldLetters(typed.trimmed());
    QList<bool> shown(entries.size(), folded.isEmpty());
    if (folded.isEmpty())
        return shown;
    // The entries above the current one, and whether any of them matched.
    QList<std::pair<qsizetype, bool>> above;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const IndexEntry &entry = entries.at(i);
        above.resize(std::min<qsizetype>(above.size(), entry.level));
        const bool underMatch = !above.isEmpty() && above.last().second;
        const bool match = foldLetters(entry.keyword).startsWith(folded);
        if (match || underMatch)
            shown[i] = true;
        if (match)
            for (const auto &[parent, matched] : above)
                shown[parent] = true;
        // The flag stored includes a match inherited from above, so it reaches every depth below
        // while looking only at the direct parent.
        above.append({i, match || underMatch});
    }
    return shown;
}

// A top-level match wins over a deeper one that comes earlier; the first deeper match serves only
// if no top-level keyword begins with the text. Returns -1 if nothing matches, and the first entry
// for blank text.
int firstEntry(const QList<IndexEntry> &entries, const QString &typed)
{
    const QString folded = foldLetters(typed.trimmed());
    if (folded.isEmpty())
        return entries.isEmpty() ? -1 : 0;
    int deeper = -1;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!foldLetters(entries.at(i).keyword).startsWith(folded))
            continue;
        if (entries.at(i).level == 0)
            return int(i);
        if (deeper < 0)
            deeper = int(i);
    }
    return deeper;
}

std::unique_ptr<SearchIndex> buildSearchIndex(const HelpBook &book)
{
    auto index = std::make_unique<SearchIndex>();
    // The same checks as before the browser: a page it would not show is not searched either.
    int refused = 0;
    for (const QString &file : book.file().files()) {
        if (!isPage(file))
            continue;
        const std::optional<QByteArray> bytes = book.file().read(file);
        if (!bytes)
            continue;
        // Size is checked before decoding, so an oversized page costs no conversion or text
        // extraction.
        if (!pageSizeRefusal(bytes->size()).isEmpty()) {
            ++refused;
            continue;
        }
        const QString html = decodeHtml(*bytes, book.codePage());
        if (!pageRefusal(html).isEmpty()) {
            ++refused;
            continue;
        }
        const PageText text = extractText(html, SearchIndex::mostPageText);
        // A page without a title goes by its file name; with no slash in the path, lastIndexOf
        // gives -1 and the whole path is used.
        const QString title = text.title.isEmpty() ? file.mid(file.lastIndexOf(QLatin1Char('/')) + 1) : text.title;
        // Once the index turns a page down, the remaining files are not read, so the refused count
        // covers only the files reached.
        if (!index->addPage(book.urlOf(file), title, text.text, text.headings))
            break;
    }
    if (refused)
        index->addNotes({QStringLiteral("страниц, которые программа просмотра не показывает: %1, в поиск они не вошли")
                             .arg(refused)});
    return index;
}

} // namespace helpviewer
