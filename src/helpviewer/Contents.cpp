#include "Contents.h"

#include <QHash>
#include <optional>
#include <utility>

namespace helpviewer {
namespace {

struct Tag
{
    QString name;                       // lower case, "/ul" for an end tag
    QHash<QString, QString> attributes; // names in lower case
};

QString decodeReferences(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QHash<QString, QString> named = {
        {QStringLiteral("amp"), QStringLiteral("&")},      {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},       {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},     {QStringLiteral("nbsp"), QString(QChar(0xa0))},
        {QStringLiteral("laquo"), QString(QChar(0xab))},   {QStringLiteral("raquo"), QString(QChar(0xbb))},
        {QStringLiteral("mdash"), QString(QChar(0x2014))}, {QStringLiteral("ndash"), QString(QChar(0x2013))},
    };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype end = text.at(i) == QLatin1Char('&') ? text.indexOf(QLatin1Char(';'), i) : -1;
        if (end < 0 || end - i > 10) {
            out += text.at(i);
            continue;
        }
        const QString name = text.mid(i + 1, end - i - 1);
        std::optional<QString> replacement;
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
            const uint code = hex ? QStringView(name).mid(2).toUInt(&ok, 16) : QStringView(name).mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10ffff)
                replacement = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        } else if (const auto found = named.constFind(name.toLower()); found != named.cend()) {
            replacement = *found;
        }
        if (!replacement) {
            out += text.at(i);
            continue;
        }
        out += *replacement;
        i = end;
    }
    return out;
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
}

// The tag that starts at `at` (just past its '<'); `at` is left past its '>'.
Tag readTag(const QString &text, qsizetype &at)
{
    Tag tag;
    const qsizetype nameStart = at;
    if (at < text.size() && text.at(at) == QLatin1Char('/'))
        ++at;
    while (at < text.size() && isNameChar(text.at(at)))
        ++at;
    tag.name = text.mid(nameStart, at - nameStart).toLower();
    for (;;) {
        while (at < text.size() && (text.at(at).isSpace() || text.at(at) == QLatin1Char('/')))
            ++at;
        if (at >= text.size())
            return tag;
        if (text.at(at) == QLatin1Char('>')) {
            ++at;
            return tag;
        }
        const qsizetype attributeStart = at;
        while (at < text.size() && !text.at(at).isSpace() && text.at(at) != QLatin1Char('=') &&
               text.at(at) != QLatin1Char('>'))
            ++at;
        const QString attribute = text.mid(attributeStart, at - attributeStart).toLower();
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        QString value;
        if (at < text.size() && text.at(at) == QLatin1Char('=')) {
            ++at;
            while (at < text.size() && text.at(at).isSpace())
                ++at;
            if (at < text.size() && (text.at(at) == QLatin1Char('"') || text.at(at) == QLatin1Char('\''))) {
                const QChar quote = text.at(at);
                const qsizetype close = text.indexOf(quote, at + 1);
                const qsizetype end = close < 0 ? text.size() : close;
                value = text.mid(at + 1, end - at - 1);
                at = close < 0 ? end : end + 1;
            } else {
                const qsizetype valueStart = at;
                while (at < text.size() && !text.at(at).isSpace() && text.at(at) != QLatin1Char('>'))
                    ++at;
                value = text.mid(valueStart, at - valueStart);
            }
        }
        if (!attribute.isEmpty() && !tag.attributes.contains(attribute))
            tag.attributes.insert(attribute, decodeReferences(value));
    }
}

} // namespace

Sitemap readSitemap(const QString &text)
{
    Sitemap result;
    const QString sitemap = text.size() > SitemapBounds::largestText ? text.left(SitemapBounds::largestText) : text;
    result.cutShort = text.size() > SitemapBounds::largestText;
    qsizetype count = 0;
    // The lists being filled, outermost first, at most `deepest` + 1 of them. A list opened right
    // after an entry belongs to that entry; one opened where there is no entry yet goes on filling
    // the list around it. `depth` counts the lists open, also those beyond the deepest kept.
    QList<QList<ContentsEntry> *> levels{&result.entries};
    qsizetype depth = 0;
    std::optional<ContentsEntry> open; // the entry whose parameters are being read
    QString pageTitle;                 // the "Name" read for the next "Local" of an index entry

    auto finishEntry = [&] {
        if (open && (!open->name.isEmpty() || !open->local.isEmpty())) {
            if (count < SitemapBounds::mostEntries) {
                if (open->name.size() > SitemapBounds::longestName)
                    open->name = open->name.left(SitemapBounds::longestName - 1) + QChar(0x2026);
                levels.last()->append(std::move(*open));
                ++count;
            } else {
                result.cutShort = true;
            }
        }
        open.reset();
    };

    qsizetype at = 0;
    while ((at = sitemap.indexOf(QLatin1Char('<'), at)) >= 0) {
        ++at;
        if (sitemap.mid(at, 3) == QLatin1String("!--")) {
            const qsizetype end = sitemap.indexOf(QLatin1String("-->"), at + 3);
            if (end < 0)
                break;
            at = end + 3;
            continue;
        }
        const Tag tag = readTag(sitemap, at);
        if (tag.name == QLatin1String("object")) {
            finishEntry();
            if (tag.attributes.value(QStringLiteral("type"))
                    .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0) {
                open = ContentsEntry{};
                pageTitle.clear();
            }
        } else if (tag.name == QLatin1String("/object")) {
            finishEntry();
        } else if (tag.name == QLatin1String("param")) {
            if (!open)
                continue;
            const QString name = tag.attributes.value(QStringLiteral("name"));
            const QString value = tag.attributes.value(QStringLiteral("value"));
            // A merged entry may name several pages; the first is the one it opens. An index entry
            // names each of its pages after a "Name" of its own, or another keyword.
            const bool isName = name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0;
            const bool isLocal = name.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0;
            if (isName && open->name.isEmpty())
                open->name = value;
            else if (isName)
                pageTitle = value.left(SitemapBounds::longestName);
            if (isLocal && open->local.isEmpty())
                open->local = value;
            if (isLocal && open->pages.size() < SitemapBounds::mostPages)
                open->pages.append({std::exchange(pageTitle, QString()), value});
            if (name.compare(QLatin1String("See Also"), Qt::CaseInsensitive) == 0)
                open->seeAlso = value.left(SitemapBounds::longestName);
        } else if (tag.name == QLatin1String("ul")) {
            finishEntry();
            ++depth;
            if (levels.size() > SitemapBounds::deepest) {
                result.cutDeep = true;
                continue;
            }
            QList<ContentsEntry> *current = levels.last();
            levels.append(current->isEmpty() ? current : &current->last().children);
        } else if (tag.name == QLatin1String("/ul")) {
            finishEntry();
            if (depth > 0)
                --depth;
            // Lists beyond the deepest kept close without a level of their own.
            if (levels.size() > 1 && depth < levels.size() - 1)
                levels.removeLast();
        }
    }
    finishEntry();
    return result;
}

QList<ContentsEntry> parseContents(const QString &sitemap)
{
    return readSitemap(sitemap).entries;
}

} // namespace helpviewer
