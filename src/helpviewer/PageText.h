// The text of a help page as a browser shows it, for the search: no tags, character references
// decoded, nothing from scripts, style sheets or comments, blanks run together, a line break where
// a block ends. One pass over the page, whatever its markup (unclosed tags, deep nesting).
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace helpviewer {

struct PageText
{
    QString title;    // the page's <title>, blanks run together
    QString text;     // the body's text, lines separated by '\n'
    bool cut = false; // the text was longer than asked for
    // Where the headings (<h1>…<h6>) lie in `text`, as [start, end) in order: a search's line of
    // context is taken from the text under them rather than from them.
    QList<std::pair<qsizetype, qsizetype>> headings;
};

// `html` already decoded from the page's code page; at most `mostText` characters of text are kept.
PageText extractText(QStringView html, qsizetype mostText);

// "&amp;", "&#176;", "&#xB0;", "&deg;" and the other references HTML pages use, decoded; anything else
// left as written.
QString decodeEntities(QStringView text);

} // namespace helpviewer
