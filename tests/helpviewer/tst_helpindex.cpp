// The keyword index: what a reader sees in the list for what is typed (prefix, case, Ё/Е,
// sub-keywords, several pages, "See Also") on a small book compiled with its own .hhk, and crafted
// sitemaps that give a shorter index and a note instead of a crash, a hang or endless memory.
#include "Books.h"
#include "CraftedBook.h"
#include "helpviewer/HelpBook.h"
#include "helpviewer/Index.h"
#include "helpviewer/PageCheck.h"
#include "helpviewer/Search.h"

#include <QTest>

using helpviewer::IndexEntry;
using helpviewer::KeywordIndex;

namespace {

// Each entry as the list shows it: "keyword", or "keyword / sub-keyword".
QStringList pathsOf(const QList<IndexEntry> &entries, const QList<bool> &shown = {})
{
    QStringList paths;
    // Holds the keywords from the top level down to the current entry. Resizing it to the entry's
    // level drops what belonged to earlier branches: after "Зуб / число" an entry of level 0
    // empties it, and "Передача" starts a new path.
    QStringList above;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        above.resize(entries.at(i).level);
        above.append(entries.at(i).keyword);
        // Checked only after the path has been updated, so a hidden keyword still appears in the
        // paths of the entries below it. An empty list of flags means that every entry is shown;
        // otherwise it needs one flag per entry.
        if (shown.isEmpty() || shown.at(i))
            paths << above.join(QStringLiteral(" / "));
    }
    return paths;
}

// Both values go into one arg() call, which fills the two places in a single pass, so a "%2"
// inside a keyword would stay as it is. The default page is the one that craftedSitemaps() accepts
// as present.
QString entry(const QString &name, const QString &local = QStringLiteral("a.htm"))
{
    return QStringLiteral("<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"%1\">"
                          "<param name=\"Local\" value=\"%2\"></OBJECT>\n")
        .arg(name, local);
}

QString sitemap(const QString &body)
{
    return QStringLiteral("<HTML><BODY><UL>\n") + body + QStringLiteral("</UL></BODY></HTML>\n");
}

// The number is padded to six digits, so each keyword has 12 characters, which is the length the
// rows expect, and the order of the letters is also the order of the numbers.
QString manyEntries(int count)
{
    QString body;
    body.reserve(qsizetype(count) * 100);
    for (int i = 0; i < count; ++i)
        body += entry(QStringLiteral("слово %1").arg(i, 6, 10, QLatin1Char('0')));
    return sitemap(body);
}

// One object with a single keyword: the first Name is the keyword itself, and each later Name is
// the title of the page in the Local after it.
QString pages(int count)
{
    QString body = QStringLiteral("<LI> <OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Много\">");
    for (int i = 0; i < count; ++i)
        body +=
            QStringLiteral("<param name=\"Name\" value=\"Раздел %1\"><param name=\"Local\" value=\"a.htm\">").arg(i);
    return sitemap(body + QStringLiteral("</OBJECT>"));
}

// `levels` entries, each in a list opened right after the one before.
QString nested(int levels)
{
    // The lists are never closed, so entry number i lies i lists below the first. The keyword
    // carries that number, which is why the longest one grows with the depth: "уровень 63" has 10
    // characters and "уровень 9999" has 12.
    QString body;
    for (int i = 0; i < levels; ++i)
        body += (i ? QStringLiteral("<UL>") : QString()) + entry(QStringLiteral("уровень %1").arg(i));
    return sitemap(body);
}

// A sitemap of exactly `length` characters whose last entry ends at its very end.
QString ofLength(qsizetype length)
{
    // The filling stands inside a comment and so adds no keyword, whatever its length. The length
    // asked for has to be at least that of the head and the tail together.
    const QString last = entry(QStringLiteral("Последнее"));
    const QString head = QStringLiteral("<HTML><BODY><UL>\n<!--");
    const QString tail = QStringLiteral("-->") + last;
    return head + QString(length - head.size() - tail.size(), QLatin1Char('x')) + tail;
}

// Takes any page as present, for a test that is about the keywords and not about where they lead.
bool everywhere(const QString &)
{
    return true;
}

} // namespace

// The compiled book and its index are read once and then only looked at by the tests of order,
// lookup and pages. The tests with crafted input build what they need themselves, so no row can
// change what another sees.
class TestHelpIndex : public QObject
{
    Q_OBJECT

    std::unique_ptr<helpviewer::HelpBook> m_book;
    KeywordIndex m_index;

private slots:
    // The index is read here once for all lookups. It is a value of its own, but the book is kept
    // as well, because pagesOfAKeyword() asks it whether the pages exist.
    void initTestCase()
    {
        REQUIRE_BUILT(books::keys());
        m_book = std::make_unique<helpviewer::HelpBook>(books::keys());
        m_index = helpviewer::readKeywordIndex(*m_book);
    }

    // Sorted by letters, Ё among the Е, Latin first; sub-keywords under their keyword; the keyword
    // whose page the file lacks left out, and said.
    void theBooksIndex()
    {
        QCOMPARE(pathsOf(m_index.entries), QStringList({"Gh", "Единица", "Ёлочное зацепление", "Зуб", "Зуб / высота",
                                                        "Зуб / число", "Передача", "Передача / зубчатая", "Шестерня"}));
        // Both notes come from one keyword: its only link leads to a page the file lacks, so the
        // link is dropped and counted, and the keyword, now leading nowhere, is dropped and
        // counted too.
        QCOMPARE(m_index.notes, QStringList({"ссылок указателя на страницы, которых нет в файле: 1, они пропущены",
                                             "ключевых слов, которые никуда не ведут: 1, они пропущены"}));
    }

    // For each typed text, the rows give the entries that stay visible and the one to be selected.
    // These can differ, as a keyword may be visible only because something below it matches.
    void lookups_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("first");
        const QStringList all{"Gh",          "Единица",  "Ёлочное зацепление",  "Зуб",     "Зуб / высота",
                              "Зуб / число", "Передача", "Передача / зубчатая", "Шестерня"};
        QTest::newRow("nothing typed") << "" << all << "Gh";
        QTest::newRow("blanks only") << "  " << all << "Gh";
        // Зуб matches, so its sub-keywords stay although they do not begin with "зу". Передача
        // does not match but stands above зубчатая, which does, and without it the sub-keyword
        // would hang in the air.
        QTest::newRow("a prefix: its sub-keywords too, and a keyword above a match")
            << "зу" << QStringList{"Зуб", "Зуб / высота", "Зуб / число", "Передача", "Передача / зубчатая"} << "Зуб";
        // Зуб is shown only as the keyword above, so the entry selected is the second one, the
        // first that matches by itself.
        QTest::newRow("capitals") << "ЧИС" << QStringList{"Зуб", "Зуб / число"} << "Зуб / число";
        QTest::newRow("Е finds Ё") << "ел" << QStringList{"Ёлочное зацепление"} << "Ёлочное зацепление";
        QTest::newRow("Ё finds Ё") << "ёлоч" << QStringList{"Ёлочное зацепление"} << "Ёлочное зацепление";
        QTest::newRow("Ё finds Е") << "ёдин" << QStringList{"Единица"} << "Единица";
        QTest::newRow("a sub-keyword alone") << "выс" << QStringList{"Зуб", "Зуб / высота"} << "Зуб / высота";
        QTest::newRow("Latin") << "g" << QStringList{"Gh"} << "Gh";
        QTest::newRow("the whole keyword")
            << "ёлочное зацепление" << QStringList{"Ёлочное зацепление"} << "Ёлочное зацепление";
        // One letter more than the keyword has. The typed text must be a beginning of the keyword,
        // not the other way round.
        QTest::newRow("past the keyword") << "ёлочное зацеплениея" << QStringList{} << "";
        QTest::newRow("a keyword left out") << "нигде" << QStringList{} << "";
        // The letters occur within Зуб and зубчатая but do not begin either, so nothing is found.
        QTest::newRow("inside a word only") << "уб" << QStringList{} << "";
    }
    void lookups()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, first);
        const QList<IndexEntry> &entries = m_index.entries;
        QCOMPARE(pathsOf(entries, helpviewer::shownEntries(entries, typed)), shown);
        // A position in the full list, or a negative number when nothing matches. The paths are
        // therefore taken without the flags, as those of the shown entries alone would be numbered
        // differently.
        const int at = helpviewer::firstEntry(entries, typed);
        QCOMPARE(at < 0 ? QString() : pathsOf(entries).at(at), first);
    }

    // With a single page there is no choice to offer and its title is empty; with several, each
    // has one. A keyword that only refers to another has no pages, just the name in seeAlso.
    void pagesOfAKeyword_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("seeAlso");
        QTest::newRow("one page") << "Передача" << QStringList{""} << QStringList{"keys/gears.htm"} << "";
        QTest::newRow("a sub-keyword") << "высота" << QStringList{""} << QStringList{"keys/teeth.htm"} << "";
        QTest::newRow("several pages, each with its title")
            << "Зуб" << QStringList{"Число зубьев", "Начало"} << QStringList{"keys/teeth.htm", "keys/start.htm"} << "";
        QTest::newRow("see also") << "Шестерня" << QStringList{} << QStringList{} << "Зуб";
    }
    void pagesOfAKeyword()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, pages);
        QFETCH(QString, seeAlso);
        // Found by the keyword alone, without what stands above it, so the name in a row has to
        // occur once in the book for the right entry to be met.
        const auto found = std::find_if(m_index.entries.cbegin(), m_index.entries.cend(),
                                        [&](const IndexEntry &entry) { return entry.keyword == keyword; });
        // Must stand before the loop, since the end iterator may not be followed.
        QVERIFY(found != m_index.entries.cend());
        QStringList gotTitles, gotPages;
        for (const helpviewer::IndexPage &page : found->pages) {
            gotTitles << page.title;
            gotPages << page.local;
            QVERIFY(m_book->contains(m_book->urlOf(page.local)));
        }
        QCOMPARE(gotTitles, titles);
        QCOMPARE(gotPages, pages);
        QCOMPARE(found->seeAlso, seeAlso);
    }

    // A help file without an index has an empty one, and nothing to say about it.
    void noIndex()
    {
        REQUIRE_BUILT(books::book());
        const helpviewer::HelpBook book(books::book());
        const KeywordIndex index = helpviewer::readKeywordIndex(book);
        QVERIFY(index.entries.isEmpty());
        QVERIFY(index.notes.isEmpty());
    }

    // The program's own file: its index is read whole, every keyword leads to a page of the file.
    void theProgramsIndex()
    {
        REQUIRE_BUILT(books::torkan());
        const helpviewer::HelpBook book(books::torkan());
        const KeywordIndex index = helpviewer::readKeywordIndex(book);
        const QString source = QString::fromUtf8(books::bytesOf(books::torkanSources() + "/Torkan.hhk"));
        // Every sitemap object in the source stands for one keyword, so equal counts mean that
        // none was dropped, merged or cut off.
        QCOMPARE(index.entries.size(), source.count("type=\"text/sitemap\""));
        QVERIFY2(index.notes.isEmpty(), qPrintable(index.notes.join('\n')));
        for (const IndexEntry &entry : index.entries)
            for (const helpviewer::IndexPage &page : entry.pages)
                QVERIFY2(book.contains(book.urlOf(page.local)), qPrintable(page.local));
    }

    // Rows about a bound come as one text at it and one just past it, then one far past it. Levels
    // count from 0, so entries nested 64 deep have 63 as their deepest level.
    void craftedSitemaps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("deepest");
        QTest::addColumn<int>("longest");
        QTest::addColumn<bool>("cutName"); // a keyword ends in "…"
        QTest::addColumn<int>("pages");    // the most pages of one keyword
        QTest::addColumn<QString>("note"); // what the notes say; empty: nothing
        using helpviewer::SitemapBounds;
        const int most = int(SitemapBounds::mostEntries);
        const QString cutShort = "указатель прочитан не весь (в нём больше 20000 записей или 16777216 символов): "
                                 "остальное пропущено";
        const QString cutDeep = "ключевые слова глубже 64 уровней показаны на уровне 64";
        QTest::newRow("as many keywords as are taken") << manyEntries(most) << most << 0 << 12 << false << 1 << "";
        QTest::newRow("one keyword more") << manyEntries(most + 1) << most << 0 << 12 << false << 1 << cutShort;
        // An entry takes 117 characters, so the whole text has about 11.7 million and stays under
        // the bound of 16,777,216. It is the number of entries that ends the reading.
        QTest::newRow("100,000 keywords") << manyEntries(100'000) << most << 0 << 12 << false << 1 << cutShort;
        const int longest = int(SitemapBounds::longestName);
        QTest::newRow("the longest keyword taken")
            << sitemap(entry(QString(longest, QChar(0x0436)))) << 1 << 0 << longest << false << 1 << "";
        // The keyword is cut so that it has the longest length allowed with the "…" included,
        // hence the same length as in the row before. Such a cut is visible in the keyword itself
        // and adds no note.
        QTest::newRow("one letter longer")
            << sitemap(entry(QString(longest + 1, QChar(0x0436)))) << 1 << 0 << longest << true << 1 << "";
        QTest::newRow("a keyword of 1 MB")
            << sitemap(entry(QString(1024 * 1024, QChar(0x0436)))) << 1 << 0 << longest << true << 1 << "";
        const int mostPages = int(SitemapBounds::mostPages);
        QTest::newRow("as many pages as a keyword takes")
            << pages(mostPages) << 1 << 0 << 5 << false << mostPages << "";
        // Pages past the bound are left out and the keyword keeps the ones before. No note is made
        // of it.
        QTest::newRow("one page more") << pages(mostPages + 1) << 1 << 0 << 5 << false << mostPages << "";
        QTest::newRow("100,000 pages") << pages(100'000) << 1 << 0 << 5 << false << mostPages << "";
        const int deepest = SitemapBounds::deepest;
        QTest::newRow("as deep as it goes") << nested(deepest) << deepest << deepest - 1 << 10 << false << 1 << "";
        // The entry below the last level is not lost: all 65 are kept, and the last one is put on
        // level 63 beside its parent, with a note that says so.
        QTest::newRow("one level deeper")
            << nested(deepest + 1) << deepest + 1 << deepest - 1 << 10 << false << 1 << cutDeep;
        QTest::newRow("10,000 levels") << nested(10'000) << 10'000 << deepest - 1 << 12 << false << 1 << cutDeep;
        // Both bounds are passed: the reading stops at 20,000 entries, the last of them "уровень
        // 19999" with 13 characters, and the entries too deep among those are raised. Each cut has
        // its own note, the one about length first.
        QTest::newRow("30,000 levels") << nested(30'000) << most << deepest - 1 << 13 << false << 1
                                       << cutShort + "\n" + cutDeep;
        // The lists hold no keyword, so the single entry has nothing to stand under and comes out
        // on level 0. The depth is still noted, as it is counted from the lists that were opened.
        QTest::newRow("30,000 lists opened with nothing in them")
            << sitemap(QString("<UL>").repeated(30'000) + entry("внутри")) << 1 << 0 << 6 << false << 1 << cutDeep;
        const qsizetype largest = SitemapBounds::largestText;
        QTest::newRow("as long a sitemap as is read") << ofLength(largest) << 1 << 0 << 9 << false << 1 << "";
        // The one character past the bound is the line break after the last object. The entry is
        // therefore still whole and is kept, but the note is given because the text was not read
        // to its end.
        QTest::newRow("one character longer") << ofLength(largest + 1) << 1 << 0 << 9 << false << 1 << cutShort;
        // A reference to another keyword counts as leading somewhere, so both entries stay
        // although neither has a page. The names are stored and not followed, and the circle
        // cannot trap the reader.
        QTest::newRow("a cycle of see-also")
            << sitemap("<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"А\">"
                       "<param name=\"See Also\" value=\"Б\"></OBJECT><LI><OBJECT type=\"text/sitemap\">"
                       "<param name=\"Name\" value=\"Б\"><param name=\"See Also\" value=\"А\"></OBJECT>")
            << 2 << 0 << 1 << false << 0 << "";
        // An empty page name counts as a link to a page the file lacks, just as missing.htm does.
        // Each keyword loses its only link, so both notes count 2.
        QTest::newRow("pointing nowhere")
            << sitemap(entry("никуда", "missing.htm") + entry("пусто", "")) << 0 << 0 << 0 << false << 0
            << "ссылок указателя на страницы, которых нет в файле: 2, они пропущены\n"
               "ключевых слов, которые никуда не ведут: 2, они пропущены";
        // The heading has neither a page nor a reference, but a sub-keyword below it leads to one,
        // so it is kept and not counted among those that lead nowhere.
        QTest::newRow("a heading that leads on through its sub-keywords")
            << sitemap("<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Раздел\"></OBJECT><UL>" +
                       entry("часть") + "</UL>")
            << 2 << 1 << 6 << false << 1 << "";
        QTest::newRow("no keyword")
            << sitemap("<LI><OBJECT type=\"text/sitemap\"><param name=\"Local\" value=\"a.htm\"></OBJECT>") << 0 << 0
            << 0 << false << 0 << "записей указателя без ключевого слова: 1, они пропущены";
        // The text ends while the object is still open. What was gathered up to then must still
        // make an entry, as here with its values unquoted.
        QTest::newRow("bare values, no end tags")
            << "<ul><li><object type=text/sitemap><param name=Name value=Голый><param name=Local value=a.htm>" << 1 << 0
            << 5 << false << 1 << "";
        // The second object never gets as far as a page, so it is counted as a keyword that leads
        // nowhere, while the entry before it is untouched.
        QTest::newRow("a value never closed")
            << sitemap(entry("первое") + "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"без конца")
            << 1 << 0 << 6 << false << 1 << "ключевых слов, которые никуда не ведут: 1, они пропущены";
        QTest::newRow("a tag never closed")
            << sitemap(entry("первое")) + "<OBJECT type=\"text/sitemap\"" << 1 << 0 << 6 << false << 1 << "";
        // An open comment runs to the end of the text and swallows the second keyword. Nothing is
        // noted, since a comment's content is not an entry.
        QTest::newRow("a comment never closed")
            << sitemap(entry("первое") + "<!-- " + entry("второе")) << 1 << 0 << 6 << false << 1 << "";
        // 700,000 characters of stray brackets stand before the real list. They have to be passed
        // over in reasonable time and must not hide the keyword that follows.
        QTest::newRow("angle brackets everywhere")
            << QString("<<<>>><").repeated(100'000) + sitemap(entry("слово")) << 1 << 0 << 5 << false << 1 << "";
        QTest::newRow("other objects") << sitemap("<OBJECT type=\"text/site properties\"><param name=\"Name\" "
                                                  "value=\"свойства\"></OBJECT>" +
                                                  entry("слово"))
                                       << 1 << 0 << 5 << false << 1 << "";
    }
    void craftedSitemaps()
    {
        QFETCH(QString, text);
        QFETCH(int, entries);
        QFETCH(int, deepest);
        QFETCH(int, longest);
        QFETCH(bool, cutName);
        QFETCH(int, pages);
        QFETCH(QString, note);
        // The text is parsed without a compiled book: the function given here stands for the
        // lookup and knows just one page, so any other name counts as missing.
        const KeywordIndex index =
            helpviewer::parseKeywordIndex(text, [](const QString &local) { return local == "a.htm"; });
        QCOMPARE(index.entries.size(), entries);
        int deepestSeen = 0;
        qsizetype longestSeen = 0, mostPages = 0;
        bool cut = false;
        for (const IndexEntry &entry : index.entries) {
            // Gathers the largest values over all entries, as a row describes a whole index by its
            // extremes. For an empty index they stay 0, which is what such rows expect.
            deepestSeen = std::max(deepestSeen, entry.level);
            longestSeen = std::max(longestSeen, entry.keyword.size());
            mostPages = std::max(mostPages, entry.pages.size());
            cut = cut || entry.keyword.endsWith(QChar(0x2026));
        }
        QCOMPARE(deepestSeen, deepest);
        QCOMPARE(longestSeen, longest);
        QCOMPARE(cut, cutName);
        QCOMPARE(mostPages, pages);
        QCOMPARE(index.notes.join('\n'), note);
        // Every level nests under the one before, so the list shows each sub-keyword under a keyword.
        for (qsizetype i = 0; i < index.entries.size(); ++i)
            QVERIFY(index.entries.at(i).level <= (i == 0 ? 0 : index.entries.at(i - 1).level + 1));
    }

    // Whole help files compiled with a crafted index or crafted pages: a shorter index or fewer pages
    // searched, each cut said, the rest of the file as it was.
    void craftedBooks_data()
    {
        QTest::addColumn<QString>("index");        // the .hhk's body
        QTest::addColumn<QByteArray>("extraPage"); // the body of a second page, "odd.htm"
        QTest::addColumn<int>("keywords");
        QTest::addColumn<QString>("indexNote");  // a line the index's notes hold; empty: none
        // The book has two pages, index.htm and odd.htm. A row expects 1 when the second is
        // refused, so that only the sound one is searched.
        QTest::addColumn<int>("searched");       // pages the search takes
        QTest::addColumn<QString>("searchNote"); // likewise for the search
        const QString cutShort = "указатель прочитан не весь (в нём больше 20000 записей или 16777216 символов): "
                                 "остальное пропущено";
        const QString refused = "страниц, которые программа просмотра не показывает: 1, в поиск они не вошли";
        const QByteArray plain = "<p>обычная страница</p>";
        QString many;
        for (int i = 0; i < 100'000; ++i)
            many += entry(QStringLiteral("слово %1").arg(i), "odd.htm");
        QTest::newRow("100,000 keywords") << many << plain << 20'000 << cutShort << 2 << "";
        QTest::newRow("a keyword of 1 MB")
            << entry(QString(1024 * 1024, QChar(0x0436)), "odd.htm") << plain << 1 << "" << 2 << "";
        QTest::newRow("a cycle of see-also")
            << "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"А\"><param name=\"See Also\" "
               "value=\"Б\"></OBJECT><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Б\">"
               "<param name=\"See Also\" value=\"А\"></OBJECT>"
            << plain << 2 << "" << 2 << "";
        // A web address and the root are no pages of the file either, so with missing.htm three
        // keywords are dropped and "есть" alone is left.
        QTest::newRow("pointing nowhere")
            << entry("никуда", "missing.htm") + entry("наружу", "http://example.ru/") + entry("в корень", "/") +
                   entry("есть", "odd.htm")
            << plain << 1 << "ключевых слов, которые никуда не ведут: 3, они пропущены" << 2 << "";
        QTest::newRow("broken tags") << entry("целое", "odd.htm") + "<LI><OBJECT type=\"text/sitemap\"><param "
                                                                    "name=\"Name\" value=\"оборвано"
                                     << plain << 1 << "ключевых слов, которые никуда не ведут: 1, они пропущены" << 2
                                     << "";
        // chmcmd takes a minute and a half to compress a page of 50 MB; one past the page bound of
        // 2 MiB shows the same.
        QTest::newRow("a page just past the page bound")
            << entry("есть", "odd.htm")
            << QByteArray("<p>") + QByteArray("x").repeated(helpviewer::PageBounds::largestPage) << 1 << "" << 1
            << refused;
        // 100,000 tags are 500,000 bytes, which is within the page size. It is the depth of the
        // nesting, far over 256 levels, that has the page refused.
        QTest::newRow("deeply nested tags")
            << entry("есть", "odd.htm") << QByteArray("<div>").repeated(100'000) << 1 << "" << 1 << refused;
        // Code page 1251 assigns no character to the byte 0x98. The page must be read all the
        // same, and the words on both sides of these bytes must be found by the search.
        QTest::newRow("bytes no code page has")
            << entry("есть", "odd.htm") << books::cp1251("<p>до ") + "\x98\x98\x98" + books::cp1251(" после</p>") << 1
            << "" << 2 << "";
    }
    void craftedBooks()
    {
        QFETCH(QString, index);
        QFETCH(QByteArray, extraPage);
        QFETCH(int, keywords);
        QFETCH(QString, indexNote);
        QFETCH(int, searched);
        QFETCH(QString, searchNote);
        // Compiled anew for each row, with the index and the pages in code page 1251. It is
        // declared before the book, so it is destroyed after it and its file is there for as long
        // as the book is in use.
        const books::CraftedBook crafted({{"index.htm", books::page("Начало", books::cp1251("<p>начало книги</p>"))},
                                          {"odd.htm", books::page("Странная", extraPage)},
                                          {"Crafted.hhk", books::cp1251(sitemap(index))}});
        const helpviewer::HelpBook book(crafted.path());
        const KeywordIndex keys = helpviewer::readKeywordIndex(book);
        QCOMPARE(keys.entries.size(), keywords);
        for (const IndexEntry &entry : keys.entries)
            QVERIFY(entry.keyword.size() <= helpviewer::SitemapBounds::longestName);
        // A line is looked for among the notes, not compared with all of them, as dropped keywords
        // can bring a second note about the missing pages. A row without a note, however, expects
        // none at all.
        if (indexNote.isEmpty())
            QVERIFY2(keys.notes.isEmpty(), qPrintable(keys.notes.join('\n')));
        else
            QVERIFY2(keys.notes.contains(indexNote), qPrintable(keys.notes.join('\n')));
        const std::unique_ptr<helpviewer::SearchIndex> search = helpviewer::buildSearchIndex(book);
        QCOMPARE(search->pageCount(), searched);
        QCOMPARE(search->notes().join('\n'), searchNote);
        QCOMPARE(search->search("начало").size(), 1); // the sound page is found whatever the other holds
        // Picks out the row with the unassigned bytes by its content. The other rows do not hold
        // these two words.
        if (searched == 2 && extraPage.contains("\x98")) {
            QCOMPARE(search->search("до").size(), 1);
            QCOMPARE(search->search("после").size(), 1);
        }
    }

    void referencesInNames()
    {
        // Named references and a numeric one are both decoded in a keyword: &#1105; is ё, and
        // &amp; becomes a plain ampersand. Left as they are, they would spoil the display as well
        // as the lookup by typed letters.
        const KeywordIndex index =
            helpviewer::parseKeywordIndex(sitemap(entry("&laquo;Зуб&raquo; &amp; &#1105;")), everywhere);
        QCOMPARE(index.entries.size(), 1);
        QCOMPARE(index.entries.first().keyword, "«Зуб» & ё");
    }
};

QTEST_GUILESS_MAIN(TestHelpIndex)
#include "tst_helpindex.moc"
