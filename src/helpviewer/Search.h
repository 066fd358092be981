// Full-text search over the pages of a help file, in memory: words are matched by their Snowball
// stem (Russian, Debian's libstemmer), Latin words and numbers as they stand, letters compared
// without case and with Ё = Е. Pages are ranked by BM25.
//
// The index is built from text that may come from a crafted file, so it is bounded: words longer
// than `longestWord` are not indexed, a page gives at most `mostPageText` characters, all pages
// together `mostText`, and at most `mostTerms` distinct terms are kept; whatever is left out is
// counted in notes().
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

struct sb_stemmer;

namespace helpviewer {

// Lower case, Ё as Е: how letters are compared everywhere in the index and the search.
QString foldLetters(QStringView text);

// One word of a text: where it lies and the term it is indexed under.
struct Word
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// Calls `word` for every word of `text`, in order: runs of letters and digits, a number's decimal
// comma or point and a degree sign after a number kept inside it ("0,25", "20°"). Stops early when
// `word` returns false.
void forEachWord(QStringView text, const std::function<bool(const Word &)> &word);

// The Snowball Russian stemmer. Not shareable between threads; cheap to make.
class Stemmer
{
public:
    Stemmer();
    ~Stemmer();
    Stemmer(const Stemmer &) = delete;
    Stemmer &operator=(const Stemmer &) = delete;

    // The term a word is indexed under: a Cyrillic word by its stem, anything else (Latin words,
    // numbers, mixed) folded as it stands; empty for a word too long to index.
    QString term(QStringView word);

private:
    sb_stemmer *m_stemmer;
    QHash<QString, QString> m_known;
};

class SearchIndex
{
public:
    static constexpr qsizetype longestWord = 64;
    static constexpr qsizetype mostPageText = 2 * 1024 * 1024;
    static constexpr qsizetype mostText = 32 * 1024 * 1024;
    static constexpr qsizetype mostTerms = 500'000;
    // Results shown at most; a query that finds more says how many there were.
    static constexpr int mostResults = 500;

    struct Result
    {
        int page = -1;
        QUrl url;
        QString title;
        QString context; // one line of the page's text around the first hit
        int matched = 0; // how many of the query's terms the page holds
        double score = 0;
    };

    SearchIndex();
    ~SearchIndex();

    // Adds one page's text as the browser shows it; returns false when it was left out (the whole
    // text bound reached).
    // `headings`: where the page's headings lie in `text` ([start, end), in order), whose hits give
    // the line of context only when the page has no other.
    bool addPage(const QUrl &url, const QString &title, const QString &text,
                 const QList<std::pair<qsizetype, qsizetype>> &headings = {});

    // Pages holding every term of the query first, by score, then those holding some, by how many
    // and by score; at most `mostResults`.
    QList<Result> search(const QString &query) const;
    // The distinct terms of a query, in its order.
    QStringList termsOf(const QString &query) const;

    int pageCount() const { return int(m_pages.size()); }
    QStringList notes() const { return m_notes; }
    void addNotes(const QStringList &notes) { m_notes << notes; }

private:
    struct Posting
    {
        int page;
        int count;
        qsizetype first; // where in the page's text the term first occurs outside a heading, else in one
        bool inHeading;
    };
    struct Page
    {
        QUrl url;
        QString title;
        QString text;
        int words = 0;
    };

    QString contextOf(const Page &page, qsizetype at) const;

    mutable Stemmer m_stemmer;
    QList<Page> m_pages;
    QHash<QString, QList<Posting>> m_postings;
    qsizetype m_text = 0;
    qint64 m_words = 0;
    QStringList m_notes;
    bool m_termsFull = false;
    bool m_textFull = false;
};

} // namespace helpviewer
