#include "PageCheck.h"

#include <QLatin1StringView>

#include <algorithm>
#include <initializer_list>

namespace helpviewer {
namespace {

bool isOneOf(QStringView name, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(),
                       [name](const char *n) { return name.compare(QLatin1StringView(n), Qt::CaseInsensitive) == 0; });
}

// Elements that hold nothing, so open nothing.
bool isVoid(QStringView name)
{
    return isOneOf(name, {"br", "img", "hr", "meta", "link", "input", "col", "area", "base", "param", "wbr", "embed",
                          "source", "basefont", "frame", "isindex", "keygen", "track"});
}

// Elements the HTML reader closes by itself at the next of their kind or at their parent's end, so
// that a page leaving them open does not nest them.
bool closesByItself(QStringView name)
{
    return isOneOf(name, {"p", "li", "dt", "dd", "td", "th", "tr", "option", "thead", "tbody", "tfoot", "colgroup",
                          "html", "head", "body", "!doctype"});
}

// Elements inside a line: a word goes on across them.
bool isInline(QStringView name)
{
    return isOneOf(name, {"a",       "b",    "i",     "u",   "s",    "em",  "strong", "span", "font",
                          "sub",     "sup",  "small", "big", "code", "tt",  "strike", "nobr", "abbr",
                          "acronym", "cite", "dfn",   "kbd", "samp", "var", "q"});
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
}

// The end of the tag that starts at `at` (its '<'): just past its '>', quoted values skipped.
qsizetype tagEnd(const QString &html, qsizetype at)
{
    QChar quote;
    for (++at; at < html.size(); ++at) {
        const QChar c = html.at(at);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return at + 1;
        }
    }
    return html.size();
}

QString tooMuchInTables()
{
    return QStringLiteral("слишком много текста во вложенных таблицах (больше %1 с учётом вложенности)")
        .arg(PageBounds::mostInTables);
}

} // namespace

QString pageSizeRefusal(qint64 bytes)
{
    if (bytes <= PageBounds::largestPage)
        return {};
    return QStringLiteral("слишком большая страница (%1 байт, предел %2 байт)").arg(bytes).arg(PageBounds::largestPage);
}

QString pageRefusal(const QString &html)
{
    if (html.size() > PageBounds::largestPage)
        return QStringLiteral("слишком большая страница (%1 знаков, предел %2)")
            .arg(html.size())
            .arg(PageBounds::largestPage);
    int depth = 0;
    int tables = 0;
    qsizetype elements = 0;
    qsizetype pictures = 0;
    qint64 inTables = 0; // words and elements, each counted 2^tables
    qsizetype words = 0;
    qsizetype word = 0; // characters of the word being read
    qsizetype at = 0;
    const qsizetype size = html.size();
    while (at < size) {
        const QChar c = html.at(at);
        if (c != QLatin1Char('<')) {
            if (c.isSpace() && c != QChar(0xa0)) {
                word = 0;
            } else if (++word == 1) {
                if (++words > PageBounds::mostWords)
                    return QStringLiteral("больше %1 слов").arg(PageBounds::mostWords);
                if ((inTables += qint64(1) << tables) > PageBounds::mostInTables)
                    return tooMuchInTables();
            } else if (word > PageBounds::longestWord) {
                return QStringLiteral("слово длиннее %1 знаков").arg(PageBounds::longestWord);
            }
            ++at;
            continue;
        }
        if (html.mid(at + 1, 3) == QLatin1String("!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), at + 4);
            at = end < 0 ? size : end + 3;
            continue;
        }
        const bool closing = at + 1 < size && html.at(at + 1) == QLatin1Char('/');
        qsizetype nameEnd = at + (closing ? 2 : 1);
        if (nameEnd < size && html.at(nameEnd) == QLatin1Char('!'))
            ++nameEnd;
        while (nameEnd < size && isNameChar(html.at(nameEnd)))
            ++nameEnd;
        const qsizetype nameStart = at + (closing ? 2 : 1);
        const QStringView name = QStringView(html).mid(nameStart, nameEnd - nameStart);
        if (name.isEmpty()) {
            // A '<' that opens no tag is text.
            if (++word == 1) {
                if (++words > PageBounds::mostWords)
                    return QStringLiteral("больше %1 слов").arg(PageBounds::mostWords);
                if ((inTables += qint64(1) << tables) > PageBounds::mostInTables)
                    return tooMuchInTables();
            }
            ++at;
            continue;
        }
        const qsizetype end = tagEnd(html, at);
        const bool selfClosed =
            end >= 2 && html.at(end - 1) == QLatin1Char('>') && html.at(end - 2) == QLatin1Char('/');
        at = end;
        if (!isInline(name))
            word = 0;
        if (closing) {
            if (!isVoid(name) && !closesByItself(name) && depth > 0)
                --depth;
            if (name.compare(QLatin1StringView("table"), Qt::CaseInsensitive) == 0 && tables > 0)
                --tables;
            continue;
        }
        if (++elements > PageBounds::mostElements)
            return QStringLiteral("больше %1 элементов").arg(PageBounds::mostElements);
        if ((inTables += qint64(1) << tables) > PageBounds::mostInTables)
            return tooMuchInTables();
        if (name.compare(QLatin1StringView("img"), Qt::CaseInsensitive) == 0 && ++pictures > PageBounds::mostPictures)
            return QStringLiteral("больше %1 картинок").arg(PageBounds::mostPictures);
        // What a script or a style block holds is no text of the page.
        if (isOneOf(name, {"script", "style"})) {
            const QString endTag = QStringLiteral("</") + name.toString();
            const qsizetype close = html.indexOf(endTag, at, Qt::CaseInsensitive);
            at = close < 0 ? size : tagEnd(html, close);
            continue;
        }
        if (selfClosed || isVoid(name) || closesByItself(name))
            continue;
        if (++depth > PageBounds::deepestNesting)
            return QStringLiteral("элементы вложены друг в друга глубже %1 уровней").arg(PageBounds::deepestNesting);
        if (name.compare(QLatin1StringView("table"), Qt::CaseInsensitive) == 0 && ++tables > PageBounds::deepestTables)
            return QStringLiteral("таблицы вложены друг в друга глубже %1 уровней").arg(PageBounds::deepestTables);
    }
    return {};
}

} // namespace helpviewer
