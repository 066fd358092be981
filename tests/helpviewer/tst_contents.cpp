// The contents tree read from a sitemap: nesting, headings, the site's own properties skipped, and
// what help compilers write without checking it.
#include "Outline.h"
#include "helpviewer/Contents.h"

#include <QTest>

using helpviewer::ContentsEntry;

namespace {

QString entry(const QString &name, const QString &local = {})
{
    QString text =
        QStringLiteral("<LI> <OBJECT type=\"text/sitemap\">\n<param name=\"Name\" value=\"%1\">\n").arg(name);
    if (!local.isEmpty())
        text += QStringLiteral("<param name=\"Local\" value=\"%1\">\n").arg(local);
    return text + QStringLiteral("</OBJECT>\n");
}

// `levels` entries "1", "2", … each in a list of its own inside the one before, closed, then "after".
QString nested(int levels)
{
    QString text;
    for (int level = 1; level <= levels; ++level)
        text += "<UL>" + entry(QString::number(level), QString::number(level) + ".htm");
    for (int level = 1; level <= levels; ++level)
        text += "</UL>";
    return text + entry("after", "after.htm");
}

QString flat(qsizetype entries)
{
    QString text = "<UL>";
    for (qsizetype i = 1; i <= entries; ++i)
        text += entry("e" + QString::number(i), "p.htm");
    return text + "</UL>";
}

int depthOf(const QList<ContentsEntry> &entries)
{
    int depth = 0;
    const QList<ContentsEntry> *level = &entries;
    while (!level->isEmpty()) {
        ++depth;
        level = &level->first().children;
    }
    return depth;
}

qsizetype countOf(const QList<ContentsEntry> &entries)
{
    qsizetype count = 0;
    QList<const QList<ContentsEntry> *> pending{&entries};
    while (!pending.isEmpty()) {
        const QList<ContentsEntry> *level = pending.takeLast();
        count += level->size();
        for (const ContentsEntry &e : *level)
            pending.append(&e.children);
    }
    return count;
}

// The names of the deepest list, in order.
QStringList deepestNames(const QList<ContentsEntry> &entries)
{
    const QList<ContentsEntry> *level = &entries;
    while (!level->isEmpty() && !level->first().children.isEmpty())
        level = &level->first().children;
    QStringList names;
    for (const ContentsEntry &e : *level)
        names << e.name;
    return names;
}

} // namespace

class TestContents : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("sitemap");
        QTest::addColumn<QString>("expected");

        QTest::newRow("flat list") << "<UL>" + entry("Торкан", "index.htm") +
                                          entry("Коническая передача", "Kon_Geom.htm") + "</UL>"
                                   << "Торкан=index.htm; Коническая передача=Kon_Geom.htm";
        QTest::newRow("a list after an entry belongs to it")
            << "<UL>" + entry("Геометрия") + "<UL>" + entry("Проверочный", "Nar_Geom_Proverka.htm") +
                   entry("Проектный", "Nar_Geom_Proekt.htm") + "</UL>" + entry("Прочность") + "<UL>" +
                   entry("Стандартный", "Proch_Stand.htm") + "</UL></UL>"
            << "Геометрия{Проверочный=Nar_Geom_Proverka.htm; Проектный=Nar_Geom_Proekt.htm}; "
               "Прочность{Стандартный=Proch_Stand.htm}";
        QTest::newRow("three levels") << "<UL>" + entry("A") + "<UL>" + entry("B") + "<UL>" + entry("C", "c.htm") +
                                             "</UL>" + entry("D", "d.htm") + "</UL>" + entry("E", "e.htm") + "</UL>"
                                      << "A{B{C=c.htm}; D=d.htm}; E=e.htm";
        QTest::newRow("the site's properties are no entry")
            << "<OBJECT type=\"text/site properties\">\n<param name=\"Window Styles\" value=\"0x800025\">\n"
               "<param name=\"Name\" value=\"не пункт\">\n</OBJECT>\n<UL>" +
                   entry("Торкан", "index.htm") + "</UL>"
            << "Торкан=index.htm";
        QTest::newRow("tags, attributes and parameter names in any case")
            << "<ul><li><object TYPE=\"Text/Sitemap\"><PARAM NAME=\"name\" VALUE=\"Прочность\"><Param Name=\"LOCAL\" "
               "Value=\"Proch_Stand.htm\"></Object></ul>"
            << "Прочность=Proch_Stand.htm";
        QTest::newRow("single-quoted and bare values")
            << "<UL><LI><OBJECT type=text/sitemap><param name='Name' value='Таблицы для чертежа'>"
               "<param name=Local value=Tab_Kon.htm></OBJECT></UL>"
            << "Таблицы для чертежа=Tab_Kon.htm";
        QTest::newRow("character references")
            << "<UL>" +
                   entry("&laquo;Шестерня&raquo; &amp; &quot;колесо&quot; &#1058;&#x422; &lt;&gt; &bogus; a&b",
                         "a&amp;b.htm") +
                   "</UL>"
            << "«Шестерня» & \"колесо\" ТТ <> &bogus; a&b=a&b.htm";
        QTest::newRow("a '>' inside a quoted value")
            << "<UL>" + entry("Геометрия > Конические", "Kon_Geom.htm") + "</UL>"
            << "Геометрия > Конические=Kon_Geom.htm";
        QTest::newRow("an entry left open ends at the next one")
            << "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"A\"><param name=\"Local\" "
               "value=\"a.htm\"><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"B\"></OBJECT></UL>"
            << "A=a.htm; B";
        QTest::newRow("a list left unclosed") << "<UL>" + entry("A") + "<UL>" + entry("B", "b.htm") << "A{B=b.htm}";
        QTest::newRow("a stray end of list keeps the top level")
            << "</UL></UL><UL>" + entry("A", "a.htm") + "</UL></UL>" + entry("B", "b.htm") << "A=a.htm; B=b.htm";
        QTest::newRow("a list before any entry goes on filling its level")
            << "<UL><UL>" + entry("A", "a.htm") + "</UL>" + entry("B", "b.htm") + "</UL>"
            << "A=a.htm; B=b.htm";
        QTest::newRow("a merged entry opens its first page")
            << "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"A\"><param name=\"Local\" "
               "value=\"a.htm\"><param name=\"Name\" value=\"A2\"><param name=\"Local\" value=\"a2.htm\"></OBJECT></UL>"
            << "A=a.htm";
        QTest::newRow("an object without name or page is no entry")
            << "<UL><LI><OBJECT type=\"text/sitemap\"></OBJECT>" + entry("A", "a.htm") + "</UL>"
            << "A=a.htm";
        QTest::newRow("a page without a name is kept")
            << "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Local\" value=\"a.htm\"></OBJECT></UL>"
            << "=a.htm";
        QTest::newRow("comments hide what they hold")
            << "<!-- Sitemap 1.0 <UL><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"X\"></OBJECT> -->"
               "<UL>" +
                   entry("A", "a.htm") + "</UL>"
            << "A=a.htm";
        QTest::newRow("a page in a folder and with an anchor, as written")
            << "<UL>" + entry("A", "sub\\page.htm#part2") + "</UL>"
            << "A=sub\\page.htm#part2";
        QTest::newRow("cut off inside a tag") << "<UL>" + entry("A", "a.htm") +
                                                     "<LI><OBJECT type=\"text/sitemap\"><param "
                                                     "name=\"Name\" value=\"B"
                                              << "A=a.htm; B";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void parse()
    {
        QFETCH(QString, sitemap);
        QFETCH(QString, expected);
        QCOMPARE(outline(helpviewer::parseContents(sitemap)), expected);
    }

    // What a sitemap may make the viewer hold: 64 levels, 20,000 entries, names of 256 characters, 16 Mi
    // characters read. Deeper entries are listed at the deepest level in their order, and what
    // follows the deep part returns to its own level.
    void bounds_data()
    {
        QTest::addColumn<QString>("sitemap");
        QTest::addColumn<int>("depth");
        QTest::addColumn<qsizetype>("entries");
        QTest::addColumn<QStringList>("deepest");
        QTest::addColumn<QString>("last"); // the name of the last entry at the top level
        QTest::addColumn<bool>("cutDeep");
        QTest::addColumn<bool>("cutShort");
        QTest::newRow("64 levels, all kept")
            << nested(64) << 64 << qsizetype(65) << QStringList{"64"} << "after" << false << false;
        QTest::newRow("65 levels: the 65th beside the 64th")
            << nested(65) << 64 << qsizetype(66) << QStringList{"64", "65"} << "after" << true << false;
        QStringList deep;
        for (int level = 64; level <= 20000; ++level)
            deep << QString::number(level);
        QTest::newRow("30,000 levels: 64 kept, the entries' bound reached")
            << nested(30000) << 64 << qsizetype(20000) << deep << "1" << true << true;
        QTest::newRow("1,000 levels: what follows is back at the top")
            << nested(1000) << 64 << qsizetype(1001) << QStringList() << "after" << true << false;
        QTest::newRow("20,000 entries, all kept")
            << flat(20000) << 1 << qsizetype(20000) << QStringList() << "e20000" << false << false;
        QTest::newRow("20,001 entries: the last dropped")
            << flat(20001) << 1 << qsizetype(20000) << QStringList() << "e20000" << false << true;
        QTest::newRow("a name of 256 characters, whole")
            << "<UL>" + entry(QString(256, 'x')) + "</UL>" << 1 << qsizetype(1) << QStringList() << QString(256, 'x')
            << false << false;
        QTest::newRow("a name of 257 characters, cut")
            << "<UL>" + entry(QString(257, 'x')) + "</UL>" << 1 << qsizetype(1) << QStringList()
            << QString(255, 'x') + QChar(0x2026) << false << false;
        QTest::newRow("a name of 1 Mi characters, cut")
            << "<UL>" + entry(QString(1024 * 1024, 'x')) + "</UL>" << 1 << qsizetype(1) << QStringList()
            << QString(255, 'x') + QChar(0x2026) << false << false;
        QTest::newRow("markup in a name is its text")
            << "<UL>" + entry("&lt;b&gt;жирный&lt;/b&gt; <i>") + "</UL>" << 1 << qsizetype(1) << QStringList()
            << "<b>жирный</b> <i>" << false << false;
        const qsizetype bound = helpviewer::SitemapBounds::largestText;
        const QString last = "<UL>" + entry("last", "last.htm") + "</UL>";
        QTest::newRow("text up to the bound, all read") << QString(bound - last.size(), ' ') + last << 1 << qsizetype(1)
                                                        << QStringList() << "last" << false << false;
        QTest::newRow("text one past the bound: the rest unread")
            << QString(bound - last.size() + 1, ' ') + last << 1 << qsizetype(1) << QStringList() << "last" << false
            << true;
        QTest::newRow("an entry wholly past the bound")
            << QString(bound, ' ') + last << 0 << qsizetype(0) << QStringList() << "" << false << true;
    }
    void bounds()
    {
        QFETCH(QString, sitemap);
        QFETCH(int, depth);
        QFETCH(qsizetype, entries);
        QFETCH(QStringList, deepest);
        QFETCH(QString, last);
        QFETCH(bool, cutDeep);
        QFETCH(bool, cutShort);
        const helpviewer::Sitemap read = helpviewer::readSitemap(sitemap);
        QCOMPARE(depthOf(read.entries), depth);
        QCOMPARE(countOf(read.entries), entries);
        if (!deepest.isEmpty())
            QCOMPARE(deepestNames(read.entries), deepest);
        QCOMPARE(read.entries.isEmpty() ? QString() : read.entries.last().name, last);
        QCOMPARE(read.cutDeep, cutDeep);
        QCOMPARE(read.cutShort, cutShort);
    }
};

QTEST_APPLESS_MAIN(TestContents)
#include "tst_contents.moc"
