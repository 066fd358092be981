// The help file's keyword index, read from its sitemap (.hhk): keywords in nested lists, each with
// the pages it leads to ("Name" of the keyword, then a "Name" and a "Local" for each page) or a
// "See Also" keyword.
//
// The sitemap comes from the file, so it is read as hostile, by the contents' own reader (one pass,
// no recursion, within `SitemapBounds`); what is left out is counted in `notes`, for the standard
// error.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace helpviewer {

class HelpBook;
class SearchIndex;

struct IndexPage
{
    QString title; // as the sitemap names the page; may be empty
    QString local; // the page as the sitemap writes it
};

struct IndexEntry
{
    QString keyword;
    int level = 0; // 0: a keyword; 1: a sub-keyword of the keyword above it; …
    QList<IndexPage> pages;
    QString seeAlso; // another keyword this one sends the reader to
};

struct KeywordIndex
{
    // Sorted: keywords by their letters (case and Ё/Е aside), each followed by its sub-keywords.
    QList<IndexEntry> entries;
    QStringList notes;
};

// Reads the sitemap's text; `exists` tells which pages the file holds: a page it lacks is left out,
// and so is a keyword that then leads nowhere (no page, no "See Also", no sub-keyword).
KeywordIndex parseKeywordIndex(const QString &sitemap, const std::function<bool(const QString &)> &exists);

// The index of a book: the sitemap its #SYSTEM names, else the first .hhk inside; empty when none.
KeywordIndex readKeywordIndex(const HelpBook &book);

// Which entries to show for what the reader typed: those whose keyword starts with it (case and Ё/Е
// aside), their sub-keywords, and the keywords above a shown sub-keyword. All for an empty text.
QList<bool> shownEntries(const QList<IndexEntry> &entries, const QString &typed);

// The first entry whose keyword starts with `typed` (or, for "See Also", is it); -1 when none.
int firstEntry(const QList<IndexEntry> &entries, const QString &typed);

// The full-text index of every page of a book; pages the file cannot show are left out (noted).
std::unique_ptr<SearchIndex> buildSearchIndex(const HelpBook &book);

} // namespace helpviewer
