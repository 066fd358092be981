#include "Search.h"

#include <libstemmer.h>

#include <QSet>
#include <algorithm>
#include <cmath>

namespace helpviewer {
namespace {

bool isWordLetter(QChar c)
{
    return c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing;
}

bool isCyrillic(QChar c)
{
    return c.unicode() >= 0x0400 && c.unicode() <= 0x04ff;
}

// Ranking constants of BM25, the usual ones.
constexpr double k1 = 1.2;
constexpr double b = 0.75;

// Context around a hit: this many characters before it and after it at most.
constexpr qsizetype contextBefore = 40;
constexpr qsizetype contextAfter = 80;

} // namespace

QString foldLetters(QStringView text)
{
    QString folded = text.toString().toLower();
    for (QChar &c : folded)
        if (c == QChar(0x0451))
            c = QChar(0x0435);
    return folded;
}

void forEachWord(QStringView text, const std::function<bool(const Word &)> &word)
{
    const qsizetype size = text.size();
    qsizetype at = 0;
    while (at < size) {
        while (at < size && !isWordLetter(text.at(at)))
            ++at;
        if (at >= size)
            return;
        const qsizetype start = at;
        while (at < size) {
            const QChar c = text.at(at);
            if (isWordLetter(c)) {
                ++at;
            } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && text.at(at - 1).isDigit() && at + 1 < size &&
                       text.at(at + 1).isDigit()) {
                at += 2;
            } else if (c == QChar(0x00b0) && text.at(at - 1).isDigit()) {
                ++at;
                break;
            } else {
                break;
            }
        }
        if (!word(Word{start, at - start}))
            return;
    }
}

Stemmer::Stemmer() : m_stemmer(sb_stemmer_new("russian", "UTF_8")) {}

Stemmer::~Stemmer()
{
    if (m_stemmer)
        sb_stemmer_delete(m_stemmer);
}

QString Stemmer::term(QStringView word)
{
    if (word.isEmpty() || word.size() > SearchIndex::longestWord)
        return {};
    QString folded = foldLetters(word);
    const bool stemmed = m_stemmer && std::all_of(folded.cbegin(), folded.cend(), [](QChar c) {
                             return isCyrillic(c) || c.category() == QChar::Mark_NonSpacing;
                         });
    if (!stemmed)
        return folded;
    if (const auto known = m_known.constFind(folded); known != m_known.cend())
        return *known;
    const QByteArray utf8 = folded.toUtf8();
    const sb_symbol *stem =
        sb_stemmer_stem(m_stemmer, reinterpret_cast<const sb_symbol *>(utf8.constData()), int(utf8.size()));
    QString result =
        stem ? QString::fromUtf8(reinterpret_cast<const char *>(stem), sb_stemmer_length(m_stemmer)) : folded;
    if (result.isEmpty())
        result = folded;
    // The cache only saves time; a text of ever new words must not make it grow without end.
    if (m_known.size() < SearchIndex::mostTerms)
        m_known.insert(folded, result);
    return result;
}

SearchIndex::SearchIndex() = default;
SearchIndex::~SearchIndex() = default;

bool SearchIndex::addPage(const QUrl &url, const QString &title, const QString &text,
                          const QList<std::pair<qsizetype, qsizetype>> &headings)
{
    if (m_text >= mostText) {
        if (!m_textFull)
            m_notes << QStringLiteral("в поиск вошли не все страницы: их текст длиннее %1 символов").arg(mostText);
        m_textFull = true;
        return false;
    }
    Page page{url, title, text, 0};
    if (page.text.size() > mostPageText) {
        m_notes << QStringLiteral("страница %1: в поиск вошли первые %2 символов её текста")
                       .arg(url.path(), QString::number(mostPageText));
        page.text.truncate(mostPageText);
    }
    if (m_text + page.text.size() > mostText)
        page.text.truncate(mostText - m_text);
    m_text += page.text.size();

    const int index = int(m_pages.size());
    const QString indexed = title + QLatin1Char('\n');
    // The title counts as text of the page, as readers look for it there too; offsets into the title
    // are kept negative so that the context line still comes from the body when it can.
    QHash<QString, Posting> counts;
    int words = 0;
    qsizetype heading = 0; // the first heading not yet passed, words being visited in order
    auto count = [&](const QString &source, qsizetype shift) {
        forEachWord(source, [&](const Word &word) {
            const QString term = m_stemmer.term(QStringView(source).mid(word.start, word.length));
            if (term.isEmpty())
                return true;
            ++words;
            bool inHeading = false;
            if (shift == 0) {
                while (heading < headings.size() && headings.at(heading).second <= word.start)
                    ++heading;
                inHeading = heading < headings.size() && headings.at(heading).first <= word.start;
            }
            auto found = counts.find(term);
            if (found == counts.end()) {
                if (!m_postings.contains(term) && m_postings.size() + counts.size() >= mostTerms) {
                    if (!m_termsFull)
                        m_notes << QStringLiteral("в поиск вошли не все слова: их больше %1").arg(mostTerms);
                    m_termsFull = true;
                    return true;
                }
                counts.insert(term, Posting{index, 1, word.start + shift, inHeading});
            } else {
                ++found->count;
                // A hit in the body's text is better context than one in the title or a heading.
                if (shift == 0 && (found->first < 0 || (found->inHeading && !inHeading))) {
                    found->first = word.start;
                    found->inHeading = inHeading;
                }
            }
            return true;
        });
    };
    count(indexed, -indexed.size() - 1);
    count(page.text, 0);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        m_postings[it.key()].append(it.value());
    page.words = words;
    m_words += words;
    m_pages.append(std::move(page));
    return true;
}

QStringList SearchIndex::termsOf(const QString &query) const
{
    QStringList terms;
    forEachWord(query, [&](const Word &word) {
        const QString term = m_stemmer.term(QStringView(query).mid(word.start, word.length));
        if (!term.isEmpty() && !terms.contains(term))
            terms << term;
        return terms.size() < 32;
    });
    return terms;
}

QList<SearchIndex::Result> SearchIndex::search(const QString &query) const
{
    const QStringList terms = termsOf(query);
    if (terms.isEmpty() || m_pages.isEmpty())
        return {};
    const double pages = double(m_pages.size());
    const double averageWords = std::max(1.0, double(m_words) / pages);
    QHash<int, Result> found;
    QHash<int, qsizetype> firstHit; // the earliest hit in a page's body, for its context line
    for (const QString &term : terms) {
        const auto postings = m_postings.constFind(term);
        if (postings == m_postings.cend())
            continue;
        const double holding = double(postings->size());
        const double idf = std::log(1.0 + (pages - holding + 0.5) / (holding + 0.5));
        for (const Posting &posting : *postings) {
            Result &result = found[posting.page];
            const Page &page = m_pages.at(posting.page);
            const double tf = posting.count;
            result.score += idf * tf * (k1 + 1) / (tf + k1 * (1 - b + b * page.words / averageWords));
            ++result.matched;
            result.page = posting.page;
            if (posting.first >= 0) {
                // Keyed so that a hit outside the headings comes before any inside them.
                const qsizetype key = posting.first + (posting.inHeading ? qsizetype(1) << 40 : 0);
                auto hit = firstHit.find(posting.page);
                if (hit == firstHit.end())
                    firstHit.insert(posting.page, key);
                else if (key < *hit)
                    *hit = key;
            }
        }
    }
    QList<Result> results = found.values();
    std::sort(results.begin(), results.end(), [&](const Result &left, const Result &right) {
        const bool leftAll = left.matched == terms.size();
        const bool rightAll = right.matched == terms.size();
        if (leftAll != rightAll)
            return leftAll;
        if (left.matched != right.matched)
            return left.matched > right.matched;
        if (left.score != right.score)
            return left.score > right.score;
        return left.page < right.page;
    });
    if (results.size() > mostResults)
        results.resize(mostResults);
    for (Result &result : results) {
        const Page &page = m_pages.at(result.page);
        result.url = page.url;
        result.title = page.title;
        result.context = contextOf(page, firstHit.value(result.page, 0) & ((qsizetype(1) << 40) - 1));
    }
    return results;
}

QString SearchIndex::contextOf(const Page &page, qsizetype at) const
{
    const QString &text = page.text;
    at = std::clamp<qsizetype>(at, 0, text.size());
    const qsizetype lineStart = at == 0 ? 0 : text.lastIndexOf(QLatin1Char('\n'), at - 1) + 1;
    qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), at);
    if (lineEnd < 0)
        lineEnd = text.size();
    qsizetype from = std::max(lineStart, at - contextBefore);
    qsizetype to = std::min(lineEnd, at + contextAfter);
    // Whole words at both ends.
    if (from > lineStart) {
        const qsizetype blank = text.indexOf(QLatin1Char(' '), from);
        if (blank >= 0 && blank < at)
            from = blank + 1;
    }
    if (to < lineEnd) {
        const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), to);
        if (blank > at)
            to = blank;
    }
    QString line = text.mid(from, to - from).trimmed();
    if (from > lineStart)
        line.prepend(QChar(0x2026));
    if (to < lineEnd)
        line.append(QChar(0x2026));
    return line;
}

} // namespace helpviewer
