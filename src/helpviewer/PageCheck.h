// What a page may hold before the viewer hands it to its text browser. Qt's HTML reader and layout
// take the interface thread for as long as a page makes them (nesting is quadratic in the reader,
// tables nested inside each other double the layout's cost with every level, one long word is
// quadratic in the layout), so a page is measured first, in one pass of its own, and a page beyond
// a bound is not shown; the viewer shows a notice saying which bound instead.
//
// Each bound is far above what a help page holds and far below what would take the interface
// thread a second (measured on this machine with Qt 6.4; the figures are in the README).
#pragma once

#include <QString>

namespace helpviewer {

struct PageBounds
{
    // Bytes of a page as stored in the help file, and characters of it as read (a 40 MB page took
    // 11 s to show; one of 2 MB of short words 0.9 s, of 1 MB 0.5 s).
    static constexpr qint64 largestPage = 1024 * 1024;
    // Elements open inside each other, of any kind (10,000 nested took 1.5 s to read).
    static constexpr int deepestNesting = 256;
    // Tables inside each other (16 levels took 0.9 s to lay out, each further level twice that).
    static constexpr int deepestTables = 10;
    // Elements in all (300,000 paragraphs took 2.3 s).
    static constexpr qsizetype mostElements = 50000;
    // Pictures in all (each one inserted costs the reader a pass over its paragraph: 4,000 in one
    // took 0.9 s, 10,000 more than 2 s).
    static constexpr qsizetype mostPictures = 1000;
    // Characters of one word, a run without a blank or a break: a word wider than the page is broken
    // letter by letter, and that grows with its length (a page of 1 MB in words of 300 letters took
    // 0.8 s to show, in words of 1,000 1.5 s; one word of 100,000 0.9 s).
    static constexpr qsizetype longestWord = 300;
    // Words in all (1,000,000 took 1.6 s).
    static constexpr qsizetype mostWords = 200000;
    // Words and elements, each counted 2^n times inside n tables: the layout goes through a table's
    // content about twice for each table around it (10,000 words inside 8 tables took 1.2 s,
    // inside 10 tables 5 s; 500,000 so counted take some 0.6 s).
    static constexpr qint64 mostInTables = 500000;
};

// Why a page of `bytes` stored bytes is not to be shown: the reason as the end of a sentence
// ("страница слишком велика (…)"), or an empty string when its size is within the bound.
QString pageSizeRefusal(qint64 bytes);

// Why the page `html` is not to be shown, or an empty string when it may be. One pass over the text,
// without recursion; comments, scripts and style blocks count as no words.
QString pageRefusal(const QString &html);

} // namespace helpviewer
