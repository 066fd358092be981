// The contents tree of a help file, read from its sitemap (.hhc): nested lists of entries, each with
// the name it shows and the page it opens.
#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace helpviewer {

struct ContentsEntry
{
    QString name;
    QString local; // the page as the sitemap writes it; empty for a heading that opens nothing
    QList<ContentsEntry> children;
    // An index entry's (.hhk) pages: every "Local" in order, with the "Name" written before it
    // (empty when none), at most `SitemapBounds::mostPages`; and the keyword of its "See Also".
    QList<std::pair<QString, QString>> pages;
    QString seeAlso;

    bool operator==(const ContentsEntry &other) const
    {
        return name == other.name && local == other.local && children == other.children;
    }
};

// What a sitemap may make the viewer hold, whatever the file says. A real contents file nests a few
// levels and lists some hundreds of entries with names of a line; the bounds are far above that and
// far below what slows the tree view (200,000 entries of it take more than a second to show).
struct SitemapBounds
{
    // Levels of nesting kept; entries nested deeper are listed at the deepest level kept, in order.
    static constexpr int deepest = 64;
    // Entries kept, counted in the sitemap's order; the rest are dropped.
    static constexpr qsizetype mostEntries = 20000;
    // Characters of a name kept; a longer name is cut and ends in "…".
    static constexpr qsizetype longestName = 256;
    // Pages of one index entry kept; the rest are dropped.
    static constexpr qsizetype mostPages = 100;
    // Characters of the sitemap read; what lies beyond is not looked at.
    static constexpr qsizetype largestText = 16 * 1024 * 1024;
};

struct Sitemap
{
    QList<ContentsEntry> entries;
    bool cutDeep = false;  // entries nested deeper than `deepest` were listed at that level
    bool cutShort = false; // entries past `mostEntries`, or text past `largestText`, were dropped
};

// Reads what help compilers write and tolerates what they do not check: tags and parameter names
// in any case, quoted or bare attribute values, character references, a list without its end tag,
// an entry left open. Objects other than "text/sitemap" (the site's properties) are skipped. One
// pass over the text with no recursion, within `SitemapBounds`; the same reader serves the
// contents (.hhc) and the index (.hhk).
Sitemap readSitemap(const QString &sitemap);
// The entries of `readSitemap`.
QList<ContentsEntry> parseContents(const QString &sitemap);

} // namespace helpviewer
