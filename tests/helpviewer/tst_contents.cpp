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
};

QTEST_APPLESS_MAIN(TestContents)
#include "tst_contents.moc"
