// Full-text search: the text taken from a page as the browser shows it, words matched by their
// Russian stem or as they stand, several words ranked, on a small book compiled here and on the
// program's own help file; the bounds that keep a crafted page from taking the viewer.
#include "Books.h"
#include "helpviewer/Encoding.h"
#include "helpviewer/HelpBook.h"
#include "helpviewer/Index.h"
#include "helpviewer/PageText.h"
#include "helpviewer/Search.h"

#include <QTest>

using helpviewer::SearchIndex;

namespace {

// Cuts a page address down to its file name, so expected lists stay short: chm:/both.htm gives
// both.htm. A path without a slash comes back whole, since lastIndexOf then gives -1 and the cut
// starts at 0.
QString fileOf(const QUrl &url)
{
    return url.path().mid(url.path().lastIndexOf('/') + 1);
}

// Keeps the order of the results, so comparing with a list checks the ranking as well as the pages
// found. Callers that don't care about order sort the list themselves.
QStringList filesOf(const QList<SearchIndex::Result> &results)
{
    QStringList files;
    for (const SearchIndex::Result &result : results)
        files << fileOf(result.url);
    return files;
}

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data only supplies the
// rows, and the slot it is named after runs once for each of them. Tests of limits and ranking
// build an index of their own, so they leave the shared one untouched.
class TestHelpSearch : public QObject
{
    Q_OBJECT

    std::unique_ptr<helpviewer::HelpBook> m_book;
    // Built once in initTestCase and then only searched, by searches() and contextLine(). Declared
    // after m_book, so it is destroyed before the book it was built from.
    std::unique_ptr<SearchIndex> m_index;

private slots:
    // Qt Test calls this before the other tests and skips them if it fails, so they may use
    // m_index without checking it for null.
    void initTestCase()
    {
        REQUIRE_BUILT(books::keys());
        m_book = std::make_unique<helpviewer::HelpBook>(books::keys());
        m_index = helpviewer::buildSearchIndex(*m_book);
        // The four pages are the ones the rows of searches_data() name: start, gears, teeth and
        // tree. A page added to the small book changes this number and may change the ranking
        // those rows expect.
        QCOMPARE(m_index->pageCount(), 4);
        QVERIFY(m_index->notes().isEmpty());
    }

    // Each row gives the HTML, then the title and the text expected from it. The two are compared
    // apart, so text landing in the wrong one fails the row.
    void pageText_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("tags, blocks and blanks") << "<p>Один  <b>два</b>\n\tтри</p><p>че<i>ты</i>ре</p>"
                                                 << ""
                                                 << "Один два три\nчетыре";
        // The title is treated like body text: the reference is decoded, the line break and blanks
        // around it become one blank, and the ends are trimmed. It must not show up in the text
        // too.
        QTest::newRow("title apart") << "<head><title> Заголовок &amp;\n x </title></head><body>Текст</body>"
                                     << "Заголовок & x"
                                     << "Текст";
        // Named, decimal and hexadecimal references, the last with either case of x. Names depend
        // on case, as a capital gives the capital Greek letter.
        QTest::newRow("references") << "&amp; &lt; &gt; &quot; &deg; &#176; &#xB0; &#Xb0; &laquo;x&raquo; a&nbsp;b "
                                       "&alpha;&Omega; &#1105;"
                                    << ""
                                    << "& < > \" ° ° ° ° «x» a b αΩ ё";
        // What stands for no character stays as written: an unknown name, a bare ampersand, zero,
        // half of a surrogate pair, and 1114112, one past the last Unicode code point 0x10FFFF.
        QTest::newRow("no reference") << "&unknown; & alone &#0; &#xD800; &#1114112; AT&T;"
                                      << ""
                                      << "&unknown; & alone &#0; &#xD800; &#1114112; AT&T;";
        // The bracket in "1 < 2" must not be read as a tag inside the script. Nothing is put where
        // an element was dropped, so a, b, d and f join into one word.
        QTest::newRow("scripts, styles and comments are no text")
            << "<style>p { a: b }</style>a<SCRIPT type=x>if (1 < 2) x();</script>b<!-- c -->d<Style>e</STYLE>f"
            << ""
            << "abdf";
        // With no end tag the script runs to the end of the page, so the rest stays hidden. The
        // next two rows expect the same of a comment and of a tag.
        QTest::newRow("a script never ended") << "видно<script>скрыто"
                                              << ""
                                              << "видно";
        QTest::newRow("a comment never ended") << "видно<!-- скрыто"
                                               << ""
                                               << "видно";
        QTest::newRow("a tag never ended") << "видно<p class=\"скрыто"
                                           << ""
                                           << "видно";
        // A bracket followed by a blank, a digit or another bracket is plain text, so comparisons
        // in a page survive.
        QTest::newRow("a bracket that starts no tag") << "a < b, 2<3 и <<"
                                                      << ""
                                                      << "a < b, 2<3 и <<";
        // Without a separator the words of neighbouring cells would run together and neither could
        // be found. A blank parts cells and a line break parts rows.
        QTest::newRow("cells apart, rows on lines") << "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>"
                                                    << ""
                                                    << "a b\nc";
        QTest::newRow("a declaration") << "<!DOCTYPE html><?xml x?>текст"
                                       << ""
                                       << "текст";
        // Unlike an unended script, an unended title must not swallow the page: the body text is
        // kept, and the words before it count neither as title nor as text.
        QTest::newRow("a title never ended") << "<title>Заголовок<body>Текст"
                                             << ""
                                             << "Текст";
        // Opens 400,000 elements and closes none, so an extractor that called itself for each
        // level could run out of stack. Only the one word may remain, with no blanks or line
        // breaks before it.
        QTest::newRow("100,000 nested blocks") << QString("<div><table><tr><td>").repeated(100'000) + "слово"
                                               << ""
                                               << "слово";
    }
    void pageText()
    {
        QFETCH(QString, html);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // The limit counts text taken, not HTML read: the nested row is 2,000,000 characters of
        // markup, twice the limit, and still must not be reported as cut.
        const helpviewer::PageText page = helpviewer::extractText(html, 1'000'000);
        QCOMPARE(page.title, title);
        QCOMPARE(page.text, text);
        QVERIFY(!page.cut);
    }

    void headings()
    {
        const helpviewer::PageText page =
            helpviewer::extractText(QString("<h1>Заголовок</h1><p>текст</p><H2>Раздел <b>два</b></H2>конец"), 1000);
        QCOMPARE(page.text, "Заголовок\nтекст\nРаздел два\nконец");
        using Range = std::pair<qsizetype, qsizetype>;
        // Each pair is the start and the end, not the length, of a heading in the extracted text,
        // with the end one past its last character. The first heading takes 0 to 9, then a line
        // break, five letters and another line break, so the second starts at 16 and its ten
        // characters end at 26.
        QCOMPARE(page.headings, QList<Range>({{0, 9}, {16, 26}}));
    }

    // Pairs of rows on either side of the limit: text that just fits must not be marked as cut,
    // and one character more must be.
    void pageTextBound_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("most");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::newRow("as long as taken") << QString(1000, 'x') << 1000 << QString(1000, 'x') << false;
        QTest::newRow("one character longer") << QString(1001, 'x') << 1000 << QString(1000, 'x') << true;
        // The blank between two words is text too.
        QTest::newRow("words as long as taken") << "aaaaaaaa <b>b</b>" << 10 << "aaaaaaaa b" << false;
        // Nine letters, a blank and b make 11 characters for a limit of 10. The blank would fit,
        // but it is not left hanging at the end of the text.
        QTest::newRow("words one longer") << "aaaaaaaaa <b>b</b>" << 10 << "aaaaaaaaa" << true;
        QTest::newRow("a line break at the bound") << "<p>aaaaaaaaa</p><p>b</p>" << 10 << "aaaaaaaaa" << true;
    }
    void pageTextBound()
    {
        QFETCH(QString, html);
        QFETCH(int, most);
        QFETCH(QString, text);
        QFETCH(bool, cut);
        const helpviewer::PageText page = helpviewer::extractText(html, most);
        QCOMPARE(page.text, text);
        QCOMPARE(page.cut, cut);
    }

    // A page in UTF-8 with bytes that are none: the letters around them are found all the same.
    void invalidBytes()
    {
        // The bytes ff, fe and c0 never occur in valid UTF-8. They stand between two good words,
        // so the test shows that decoding picks up again after them.
        const QByteArray bytes = "<html><head><meta charset=\"utf-8\"></head><body>\xd0\xb7\xd1\x83\xd0\xb1\xd1\x8c"
                                 "\xd1\x8f \xff\xfe\xc0 \xd0\xb7\xd1\x83\xd0\xb1\xd0\xb0</body></html>";
        // The page declares UTF-8 while the caller passes 1251. Read as that code page the words
        // would be garbled and the searches below would find nothing.
        const QString html = helpviewer::decodeHtml(bytes, 1251);
        const helpviewer::PageText page = helpviewer::extractText(html, 1000);
        SearchIndex index;
        index.addPage(QUrl("chm:/a.htm"), page.title, page.text);
        QCOMPARE(index.search("зубья").size(), 1);
        QCOMPARE(index.search("зуба").size(), 1);
    }

    // Pairs of words that must share one term. They are compared with each other rather than with
    // a written-out stem, so the rows don't depend on what the stem looks like.
    void terms_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("same");
        QTest::newRow("genitive plural and singular") << "зубьев"
                                                      << "зуба";
        QTest::newRow("nominative plural") << "зубья"
                                           << "зуб";
        QTest::newRow("genitive and nominative") << "передачи"
                                                 << "передача";
        QTest::newRow("capitals") << "ПЕРЕДАЧЕЙ"
                                  << "передача";
        QTest::newRow("Ё is Е") << "Ёлочное"
                                << "елочное";
        QTest::newRow("Latin as it stands, without case") << "Gh"
                                                          << "gh";
        // The word is paired with itself, so this row rests on the check for an empty term; that
        // the sign really counts is shown by 20 against 20° in differentTerms_data().
        QTest::newRow("a degree sign kept with its number") << "20°"
                                                            << "20°";
        QTest::newRow("a decimal comma kept") << "0,25"
                                              << "0,25";
    }
    void terms()
    {
        QFETCH(QString, word);
        QFETCH(QString, same);
        helpviewer::Stemmer stemmer;
        QCOMPARE(stemmer.term(word), stemmer.term(same));
        // Two words that both gave an empty term would pass the comparison above.
        QVERIFY(!stemmer.term(word).isEmpty());
    }

    // The opposite of terms_data(): pairs that must stay apart, or a search would bring up pages
    // about something else.
    void differentTerms_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("other");
        QTest::newRow("Latin is not stemmed") << "gears"
                                              << "gear";
        QTest::newRow("a number is not another") << "20"
                                                 << "20°";
        QTest::newRow("not another word") << "зуб"
                                          << "зубчатый";
    }
    void differentTerms()
    {
        QFETCH(QString, word);
        QFETCH(QString, other);
        helpviewer::Stemmer stemmer;
        QVERIFY(stemmer.term(word) != stemmer.term(other));
    }

    void longestWord_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("indexed");
        // The casts make the values fit the int column, as Qt Test requires a value to have
        // exactly the type its column was declared with.
        QTest::newRow("the longest word indexed") << int(SearchIndex::longestWord) << true;
        QTest::newRow("one letter longer") << int(SearchIndex::longestWord) + 1 << false;
    }
    void longestWord()
    {
        QFETCH(int, length);
        QFETCH(bool, indexed);
        const QString word(length, QChar(0x0436));
        SearchIndex index;
        // The long word stands between two ordinary ones, so the test can show that leaving it out
        // doesn't stop the indexing of what follows.
        index.addPage(QUrl("chm:/a.htm"), "", "начало " + word + " конец");
        QCOMPARE(index.search(word).size(), indexed ? 1 : 0);
        QCOMPARE(index.search("конец").size(), 1);
    }

    // Besides the pages in ranked order, each row says how many of them hold every term of the
    // query. For one word that is all of them; for two words it may be fewer.
    void searches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("pages"); // in the order found
        QTest::addColumn<int>("holdingAll");
        QTest::newRow("a word form finds the others")
            << "зубьев" << QStringList{"teeth.htm", "start.htm", "gears.htm"} << 3;
        QTest::newRow("another form") << "зуба" << QStringList{"teeth.htm", "start.htm", "gears.htm"} << 3;
        QTest::newRow("and another") << "Зубья" << QStringList{"teeth.htm", "start.htm", "gears.htm"} << 3;
        QTest::newRow("передачи finds передача") << "передачи" << QStringList{"gears.htm", "start.htm"} << 2;
        // Three pages hold at least one of the words, but only gears.htm holds both, so it leads
        // and holdingAll is 1.
        QTest::newRow("two words: the page with both first")
            << "зубчатая передача" << QStringList{"gears.htm", "teeth.htm", "start.htm"} << 1;
        QTest::newRow("Latin") << "Gh" << QStringList{"teeth.htm"} << 1;
        QTest::newRow("Latin in lower case") << "gh" << QStringList{"teeth.htm"} << 1;
        QTest::newRow("a symbol") << "da" << QStringList{"gears.htm"} << 1;
        QTest::newRow("degrees") << "20°" << QStringList{"teeth.htm"} << 1;
        QTest::newRow("a decimal number") << "0,25" << QStringList{"teeth.htm"} << 1;
        QTest::newRow("Е finds a Ё written as a reference") << "елочное" << QStringList{"teeth.htm"} << 1;
        QTest::newRow("an entity's neighbour") << "миллиметр" << QStringList{"start.htm"} << 1;
        // Titles are searched as well as text, so a page can be found by a word its body lacks.
        QTest::newRow("a word in a title only") << "название" << QStringList{"tree.htm"} << 1;
        QTest::newRow("nothing in scripts and styles") << "вентилятор" << QStringList{} << 0;
        QTest::newRow("nothing in comments") << "подшипник" << QStringList{} << 0;
        QTest::newRow("nothing found") << "червяк" << QStringList{} << 0;
        // Dashes, commas and blanks give no term, and a query without terms finds nothing rather
        // than every page.
        QTest::newRow("no words") << " — , " << QStringList{} << 0;
    }
    void searches()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, pages);
        QFETCH(int, holdingAll);
        const QList<SearchIndex::Result> results = m_index->search(query);
        QCOMPARE(filesOf(results), pages);
        // The query is split by the index itself, so the count is in the same units as matched: a
        // result holds the whole query when the two are equal.
        const int terms = int(m_index->termsOf(query).size());
        const int all = int(std::count_if(results.cbegin(), results.cend(),
                                          [&](const SearchIndex::Result &result) { return result.matched == terms; }));
        QCOMPARE(all, holdingAll);
        for (const SearchIndex::Result &result : results)
            QVERIFY(!result.title.isEmpty());
    }

    // The context is the line shown with a result. The rows cover which line is chosen when
    // several hold the word, and how one that is too long is shortened.
    void contextLine_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("context");
        QTest::newRow("a line of its own") << "миллиметр"
                                           << "Начало справки с указателем"
                                           << "Единица измерения модуля — миллиметр.";
        QTest::newRow("the first hit") << "шестерни"
                                       << "Передачи"
                                       << "Зубчатая передача состоит из шестерни и колеса.";
        // The word is in the heading too, and that comes first in the page, but repeating it would
        // tell the reader nothing new. A heading serves only when no other line has the word, as
        // the next row shows.
        QTest::newRow("the text under a heading rather than the heading") << "передачи"
                                                                          << "Передачи"
                                                                          << "Передачи бывают цилиндрические и "
                                                                             "конические; da — диаметр вершин зубьев.";
        QTest::newRow("a heading when nothing else holds the word") << "название"
                                                                    << "Длинное название"
                                                                    << "Длинное название";
        // The ellipsis marks only the end that was cut: the start is dropped at a word boundary,
        // while the line's own end is kept and so carries no mark.
        QTest::newRow("a long line cut at whole words") << "коэффициент"
                                                        << "Число зубьев"
                                                        << "…20, колеса z2 = 40; угол профиля 20°, коэффициент 0,25.";
    }
    void contextLine()
    {
        QFETCH(QString, query);
        QFETCH(QString, title);
        QFETCH(QString, context);
        const QList<SearchIndex::Result> results = m_index->search(query);
        // Must come before first(), which may not be called on an empty list.
        QVERIFY(!results.isEmpty());
        QCOMPARE(results.first().title, title);
        QCOMPARE(results.first().context, context);
    }

    // BM25: the pages with every word first; among those with one, more hits in a page of about the
    // same length rank higher. Worked by hand from k1 = 1.2, b = 0.75: the second page scores
    // 1.42 idf, the third 1.26 idf.
    void ranking()
    {
        SearchIndex index;
        index.addPage(QUrl("chm:/both.htm"), "", "шестерня колесо");
        index.addPage(QUrl("chm:/thrice.htm"), "", "шестерня шестерня шестерня");
        index.addPage(QUrl("chm:/once.htm"), "", "колесо");
        index.addPage(QUrl("chm:/none.htm"), "", "вал");
        // The query uses other forms than the pages, so it also relies on stemming. Each word is
        // in two pages and so weighs the same, which leaves the order of the last two to hits and
        // length. The page with neither word must not appear.
        QCOMPARE(filesOf(index.search("шестерни колеса")), QStringList({"both.htm", "thrice.htm", "once.htm"}));
    }

    void pageBound_data()
    {
        // The column is qsizetype, the type of the limit itself, so the rows need no cast.
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<bool>("lastFound");
        QTest::newRow("as much text as a page gives") << SearchIndex::mostPageText << true;
        QTest::newRow("one character more") << SearchIndex::mostPageText + 1 << false;
    }
    void pageBound()
    {
        QFETCH(qsizetype, length);
        QFETCH(bool, lastFound);
        // Latin, as it stands: a word cut short is another word.
        const QString last = QStringLiteral(" lastword");
        // The filler makes the text exactly length characters long with the searched word at its
        // very end. One character over the limit therefore costs the word its last letter, and the
        // search misses it.
        const QString text = QString(length - last.size(), 'x') + last;
        SearchIndex index;
        index.addPage(QUrl("chm:/a.htm"), "", text);
        QCOMPARE(index.search("lastword").size(), lastFound ? 1 : 0);
        // A note must appear exactly when something was left out.
        QCOMPARE(index.notes().isEmpty(), lastFound);
    }

    void termsBound_data()
    {
        QTest::addColumn<int>("terms");
        QTest::addColumn<bool>("lastFound");
        QTest::newRow("as many terms as kept") << int(SearchIndex::mostTerms) << true;
        QTest::newRow("one more") << int(SearchIndex::mostTerms) + 1 << false;
    }
    void termsBound()
    {
        QFETCH(int, terms);
        QFETCH(bool, lastFound);
        // Pages of 100,000 words each, well within a page's text.
        SearchIndex index;
        // Every word is different, so the number of words is the number of terms. With 250,000
        // terms this would make pages of 100,000, 100,000 and 50,000 words, each page named after
        // its first number.
        for (int first = 0; first < terms; first += 100'000) {
            QString text;
            for (int i = first; i < std::min(terms, first + 100'000); ++i)
                text += QStringLiteral("w%1 ").arg(i);
            index.addPage(QUrl(QStringLiteral("chm:/%1.htm").arg(first)), "", text);
        }
        // The last word added is the one that goes over the limit, so it alone must be missing.
        QCOMPARE(index.search(QStringLiteral("w%1").arg(terms - 1)).size(), lastFound ? 1 : 0);
        // Reaching the limit refuses new terms but keeps those already held.
        QCOMPARE(index.search("w0").size(), 1);
        QCOMPARE(index.notes().isEmpty(), lastFound);
    }

    void textBound_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("lastFound");
        // The number of full pages that use up the limit on the text of all pages together.
        const int whole = int(SearchIndex::mostText / SearchIndex::mostPageText);
        QTest::newRow("as much text as is taken") << whole << true;
        QTest::newRow("one page more") << whole + 1 << false;
    }
    void textBound()
    {
        QFETCH(int, pages);
        QFETCH(bool, lastFound);
        // Blanks count as text but add no terms, so the page reaches its limit exactly, with eight
        // letters at the end, while the term limit stays far off.
        const QString text = QString(SearchIndex::mostPageText - 8, ' ') + QStringLiteral("страница");
        SearchIndex index;
        // One page fewer than the row says, as the short page below is the last. If the limit were
        // ten full pages, the first row would add nine and leave room for it; the second would add
        // ten and leave none.
        for (int i = 0; i < pages - 1; ++i)
            QVERIFY(index.addPage(QUrl(QStringLiteral("chm:/%1.htm").arg(i)), "", text));
        // addPage tells by its result whether the page was taken, so a caller can see that the
        // index is full.
        QCOMPARE(index.addPage(QUrl("chm:/last.htm"), "", QStringLiteral("последняя")), lastFound);
        QCOMPARE(index.search("последняя").size(), lastFound ? 1 : 0);
        // The pages taken before the limit was reached stay searchable, each giving one result.
        QCOMPARE(index.search("страница").size(), pages - 1);
    }

    // The program's own file: every page indexed, its own words found.
    void theProgramsFile_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("pages"); // every page whose source holds the word in some form
        // Listed in sorted order, capitals before small letters, because the test sorts what it
        // finds. Ranking is not checked here.
        QTest::newRow("a word form") << "долбяка"
                                     << QStringList{"Wnu_Geom_Common.htm", "Wnu_Geom_Stand.htm", "index.htm"};
        QTest::newRow("a standard's number") << "21354" << QStringList{"Proch_Common.htm", "Proch_Stand.htm"};
    }
    void theProgramsFile()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, pages);
        REQUIRE_BUILT(books::torkan());
        const helpviewer::HelpBook book(books::torkan());
        const std::unique_ptr<SearchIndex> index = helpviewer::buildSearchIndex(book);
        // The expected number of pages comes from the project file the book is compiled from, so
        // it follows when a page is added to the help.
        const QString project = QString::fromUtf8(books::bytesOf(books::torkanSources() + "/Torkan.hhp"));
        // Starts at the list of files, so that pages named in earlier sections are not counted. An
        // entry counts only if .htm is directly followed by a line feed.
        const QString files = project.mid(project.indexOf("[FILES]"));
        QCOMPARE(index->pageCount(), files.count(".htm\n"));
        const QList<SearchIndex::Result> results = index->search(query);
        QStringList found = filesOf(results);
        found.sort();
        QCOMPARE(found, pages);
    }
};

// Runs with a core application only, so the tests need no display.
QTEST_GUILESS_MAIN(TestHelpSearch)
#include "tst_helpsearch.moc"
