// The help file as the viewer reads it, without a window: which file and page a location names, the
// contents tree, the nine topics' pages read back exactly as written, pictures and style sheets, the
// start page when the file names none, where links lead, and why a file cannot be opened.
#include "Books.h"
#include "Child.h"
#include "Outline.h"
#include "Unprivileged.h"
#include "helpviewer/HelpBook.h"
#include "helpviewer/PageCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using helpviewer::HelpBook;

Q_DECLARE_METATYPE(HelpBook::Link::Kind)

namespace {

QString sourceText(const QString &path)
{
    return QString::fromUtf8(books::bytesOf(path));
}

QString repeated(const QString &text, qsizetype times)
{
    QString out;
    out.reserve(text.size() * times);
    for (qsizetype i = 0; i < times; ++i)
        out += text;
    return out;
}

QString inBody(const QString &text)
{
    return "<html><body>" + text + "</body></html>";
}

} // namespace

class TestHelpBook : public QObject
{
    Q_OBJECT

    // A program folder with blanks and Cyrillic letters, holding a copy of the real help file, and
    // inside it a folder whose name ends in the page mark's "::".
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_oddFolder;
    QString m_startDir;

    QString expand(QString text) const
    {
        text.replace(QStringLiteral("%odd"), m_oddFolder);
        text.replace(QStringLiteral("%dir"), m_folder);
        text.replace(QStringLiteral("%book"), books::book());
        return text;
    }

private slots:
    void initTestCase()
    {
        REQUIRE_BUILT(books::torkan());
        REQUIRE_BUILT(books::book());
        REQUIRE_BUILT(books::bare());
        m_startDir = QDir::currentPath();
        m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/Мои расчёты XXXXXX"));
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path();
        m_oddFolder = m_folder + QStringLiteral("/Расчёты::");
        QVERIFY(QDir().mkpath(m_oddFolder));
        QVERIFY(QFile::copy(books::torkan(), m_folder + QStringLiteral("/Torkan.chm")));
        QVERIFY(QFile::copy(books::torkan(), m_oddFolder + QStringLiteral("/Torkan.chm")));
    }
    void cleanup() { QDir::setCurrent(m_startDir); }

    void location_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("workingDir");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("start");
        QTest::newRow("one topic") << "mk:@MSITStore:%dir/Torkan.chm::/Kon_Geom.htm"
                                   << "/"
                                   << "%dir/Torkan.chm"
                                   << "chm:/Kon_Geom.htm";
        QTest::newRow("bare file name, from the working directory") << "Torkan.chm"
                                                                    << "%dir"
                                                                    << "%dir/Torkan.chm"
                                                                    << "chm:/index.htm";
        QTest::newRow("relative file of a topic, from the working directory")
            << "mk:@MSITStore:Torkan.chm::/Tab_Kon.htm"
            << "%dir"
            << "%dir/Torkan.chm"
            << "chm:/Tab_Kon.htm";
        QTest::newRow("a page with its anchor") << "mk:@MSITStore:%dir/Torkan.chm::/Proch_Common.htm#steel"
                                                << "/"
                                                << "%dir/Torkan.chm"
                                                << "chm:/Proch_Common.htm#steel";
        QTest::newRow("a folder ending in the page mark") << "mk:@MSITStore:%odd/Torkan.chm::/Wnu_Geom_Stand.htm"
                                                          << "/"
                                                          << "%odd/Torkan.chm"
                                                          << "chm:/Wnu_Geom_Stand.htm";
        QTest::newRow("the ms-its form") << "ms-its:%dir/Torkan.chm::/Tab_Cilindr.htm"
                                         << "/"
                                         << "%dir/Torkan.chm"
                                         << "chm:/Tab_Cilindr.htm";
        QTest::newRow("a location without a page") << "mk:@MSITStore:%dir/Torkan.chm"
                                                   << "/"
                                                   << "%dir/Torkan.chm"
                                                   << "chm:/index.htm";
        QTest::newRow("a page in a folder with Windows separators") << "mk:@MSITStore:%book::/sub\\page.htm"
                                                                    << "/"
                                                                    << "%book"
                                                                    << "chm:/sub/page.htm";
        QTest::newRow("a page with dot segments") << "mk:@MSITStore:%book::/sub/../sub/./page.htm"
                                                  << "/"
                                                  << "%book"
                                                  << "chm:/sub/page.htm";
    }
    void location()
    {
        QFETCH(QString, location);
        QFETCH(QString, workingDir);
        QFETCH(QString, file);
        QFETCH(QString, start);
        QVERIFY(QDir::setCurrent(expand(workingDir)));
        const HelpBook book(expand(location));
        QCOMPARE(book.filePath(), expand(file));
        QCOMPARE(book.startUrl().toString(), start);
        QVERIFY(book.contains(book.startUrl()));
    }

    void theProgramsFile()
    {
        const HelpBook book(books::torkan());
        QCOMPARE(book.title(), "Торкан");
        QCOMPARE(book.homeUrl().toString(), "chm:/index.htm");
        QCOMPARE(
            outline(book.contents()),
            "Торкан=index.htm; Геометрия{Проверочный расчет передачи внешнего зацепления=Nar_Geom_Proverka.htm; "
            "Проектный расчет передачи внешнего зацепления=Nar_Geom_Proekt.htm; Внутреннее зацепление: стандартный "
            "расчет (с долбяком)=Wnu_Geom_Stand.htm; Внутреннее зацепление: общий расчет=Wnu_Geom_Common.htm; "
            "Коническая передача=Kon_Geom.htm}; Прочность{Стандартный расчет на прочность=Proch_Stand.htm; "
            "Уточненный расчет на прочность, списки марок стали=Proch_Common.htm}; Таблицы для "
            "чертежа{Цилиндрическая передача=Tab_Cilindr.htm; Коническая передача=Tab_Kon.htm}; Программа "
            "просмотра справки=Help_Viewer.htm");
    }

    void topicPageReadsAsWritten_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *page :
             {"Nar_Geom_Proverka.htm", "Nar_Geom_Proekt.htm", "Wnu_Geom_Stand.htm", "Wnu_Geom_Common.htm",
              "Kon_Geom.htm", "Proch_Stand.htm", "Proch_Common.htm", "Tab_Cilindr.htm", "Tab_Kon.htm", "index.htm"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }
    void topicPageReadsAsWritten()
    {
        QFETCH(QString, page);
        const HelpBook book(QStringLiteral("mk:@MSITStore:") + books::torkan() + QStringLiteral("::/") + page);
        QVERIFY(book.contains(book.startUrl()));
        // Stored in code page 1251, read back through the file's language: the source's own text.
        QCOMPARE(book.page(book.startUrl()), sourceText(books::torkanSources() + QLatin1Char('/') + page));
    }

    void pageNamedInAnotherCase()
    {
        const HelpBook book(QStringLiteral("mk:@MSITStore:") + books::torkan() + QStringLiteral("::/kon_geom.HTM"));
        QCOMPARE(book.page(book.startUrl()), sourceText(books::torkanSources() + QStringLiteral("/Kon_Geom.htm")));
    }

    void missingPageSaysSoAndLeadsHome_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("named");
        QTest::newRow("a page the file lacks") << "chm:/Nar_Geom.htm"
                                               << "«Nar_Geom.htm»";
        QTest::newRow("a page in a folder the file lacks") << "chm:/sub/none.htm"
                                                           << "«sub/none.htm»";
        QTest::newRow("the file's root") << "chm:/"
                                         << "«»";
        QTest::newRow("a name to escape") << "chm:/a%3Cb%3E.htm"
                                          << "«a&lt;b&gt;.htm»";
    }
    void missingPageSaysSoAndLeadsHome()
    {
        QFETCH(QString, address);
        QFETCH(QString, named);
        const HelpBook book(books::torkan());
        const QUrl url(address);
        QVERIFY(!book.contains(url));
        const QString page = book.page(url);
        QVERIFY2(page.contains("<title>Страница не найдена</title>"), qPrintable(page));
        QVERIFY2(page.contains("В файле справки «" + books::torkan() + "» нет страницы " + named), qPrintable(page));
        QVERIFY2(page.contains("<a href=\"chm:/index.htm\">Начальная страница</a>"), qPrintable(page));
    }

    void damagedPageSaysSo()
    {
        const QString file = m_folder + "/Повреждённый.chm";
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray whole = books::bytesOf(books::torkan());
        f.write(whole.left(whole.size() / 4));
        f.close();
        const HelpBook book(file);
        QVERIFY(book.contains(QUrl("chm:/Kon_Geom.htm")));
        const QString page = book.page(QUrl("chm:/Kon_Geom.htm"));
        QVERIFY2(page.contains("<title>Страница не читается</title>"), qPrintable(page));
        QVERIFY2(page.contains("Страницу «Kon_Geom.htm» в файле справки «" + file +
                               "» не удалось прочитать: файл повреждён."),
                 qPrintable(page));
    }

    void picturesAndStyleSheetsAsStored()
    {
        const HelpBook book(books::book());
        QCOMPARE(book.data(QUrl("chm:/pictures/red.png")), books::bytesOf(books::bookSources() + "/pictures/red.png"));
        QCOMPARE(book.data(QUrl("chm:/sub/../pictures/red.png")),
                 books::bytesOf(books::bookSources() + "/pictures/red.png"));
        QCOMPARE(book.text(QUrl("chm:/book.css")), "h1 { color: #1f3a68; }\n");
        QVERIFY(book.data(QUrl("chm:/pictures/none.png")).isEmpty());
        QVERIFY(book.text(QUrl("chm:/none.css")).isEmpty());
        // a picture opened by itself is shown on a page of its own
        QCOMPARE(book.page(QUrl("chm:/pictures/red.png")),
                 "<html><body><img src=\"chm:/pictures/red.png\"></body></html>");
        QCOMPARE(book.page(QUrl("chm:/book.css")), "<html><body><pre>h1 { color: #1f3a68; }\n</pre></body></html>");
    }

    void smallBook()
    {
        const HelpBook book(books::book());
        QCOMPARE(book.title(), "Пробная справка");
        QCOMPARE(book.homeUrl().toString(), "chm:/index.htm");
        QCOMPARE(outline(book.contents()),
                 "Начало=index.htm; Раздел{Страница в папке=sub\\page.htm; Вторая часть=index.htm#part2}");
        QCOMPARE(book.urlOf(QStringLiteral("sub\\page.htm")).toString(), "chm:/sub/page.htm");
        QCOMPARE(book.urlOf(QStringLiteral("index.htm#part2")).toString(), "chm:/index.htm#part2");
        QCOMPARE(book.page(book.urlOf(QStringLiteral("sub\\page.htm"))),
                 sourceText(books::bookSources() + "/sub/page.htm"));
    }

    void withoutStartPageTitleOrContentsRecord()
    {
        const HelpBook book(books::bare());
        QCOMPARE(book.title(), "Bare");
        QCOMPARE(outline(book.contents()),
                 "Раздел{Страница, которой нет в файле=missing.htm; Единственная страница=bare/alone.htm}");
        // the first page of the contents that the file holds
        QCOMPARE(book.homeUrl().toString(), "chm:/bare/alone.htm");
        QCOMPARE(book.startUrl(), book.homeUrl());
    }

    void links_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<HelpBook::Link::Kind>("kind");
        QTest::addColumn<QString>("target");
        const auto page = HelpBook::Link::Page;
        QTest::newRow("a page of the file") << "chm:/sub/page.htm" << page << "chm:/sub/page.htm";
        QTest::newRow("an anchor of a page") << "chm:/index.htm#part2" << page << "chm:/index.htm#part2";
        QTest::newRow("the file's full address")
            << "mk:@MSITStore:Book.chm::/sub/page.htm" << page << "chm:/sub/page.htm";
        QTest::newRow("the file's full address, another case")
            << "MK:@MSITSTORE:book.CHM::/index.htm" << page << "chm:/index.htm";
        QTest::newRow("the file in a Windows folder")
            << "mk:@MSITStore:C:\\Calc\\Book.chm::/index.htm#part2" << page << "chm:/index.htm#part2";
        QTest::newRow("the file without a page") << "ms-its:Book.chm" << page << "chm:/index.htm";
        QTest::newRow("another file beside this one")
            << "mk:@MSITStore:Other.chm::/a.htm" << HelpBook::Link::OtherFile
            << "mk:@MSITStore:" + QFileInfo(books::book()).path() + "/Other.chm::/a.htm";
        QTest::newRow("another file in a Windows folder") << "ms-its:D:\\Help\\Other.chm" << HelpBook::Link::OtherFile
                                                          << QFileInfo(books::book()).path() + "/Other.chm";
        QTest::newRow("another file where it is named")
            << "mk:@MSITStore:%dir/Torkan.chm::/Tab_Kon.htm" << HelpBook::Link::OtherFile
            << "mk:@MSITStore:%dir/Torkan.chm::/Tab_Kon.htm";
        QTest::newRow("a web page") << "https://example.org/gears" << HelpBook::Link::External
                                    << "https://example.org/gears";
        QTest::newRow("an e-mail address")
            << "mailto:torkan@example.org" << HelpBook::Link::External << "mailto:torkan@example.org";
        QTest::newRow("a script") << "javascript:alert(1)" << HelpBook::Link::Ignored << "";
        QTest::newRow("a file outside") << "file:///etc/passwd" << HelpBook::Link::Ignored << "";
    }
    void links()
    {
        QFETCH(QString, address);
        QFETCH(HelpBook::Link::Kind, kind);
        QFETCH(QString, target);
        const HelpBook book(books::book());
        const HelpBook::Link link = book.follow(QUrl(expand(address)));
        QCOMPARE(link.kind, kind);
        if (kind == HelpBook::Link::OtherFile)
            QCOMPARE(link.location, expand(target));
        else
            QCOMPARE(link.url.toString(), target);
    }

    void fileCannotBeOpened_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("error");
        QTest::newRow("no such file") << "missing"
                                      << "Файл справки «%dir/Нет.chm» не найден";
        QTest::newRow("a folder") << "folder"
                                  << "Не удалось открыть файл справки «%dir/Папка.chm»: это папка, а не файл";
        QTest::newRow("a text file") << "text"
                                     << "Файл «%dir/Текст.chm» не является файлом справки (CHM) или повреждён";
        QTest::newRow("an empty file") << "empty"
                                       << "Файл «%dir/Пустой.chm» не является файлом справки (CHM) или повреждён";
        QTest::newRow("cut short in its header")
            << "cut 100"
            << "Файл «%dir/Обрывок.chm» не является файлом справки (CHM) или повреждён";
        QTest::newRow("cut short before its directory")
            << "cut 1000"
            << "Файл «%dir/Обрывок.chm» не является файлом справки (CHM) или повреждён";
        QTest::newRow("no right to read") << "unreadable"
                                          << "Не удалось открыть файл справки «%dir/Закрытый.chm»: нет прав доступа";
    }
    void fileCannotBeOpened()
    {
        QFETCH(QString, what);
        QFETCH(QString, error);
        TESTSUPPORT_UNPRIVILEGED(asUser, what == "unreadable", {m_folder});
        QString file;
        if (what == "missing") {
            file = m_folder + "/Нет.chm";
        } else if (what == "folder") {
            file = m_folder + "/Папка.chm";
            QVERIFY(QDir().mkpath(file));
        } else if (what.startsWith("cut ")) {
            file = m_folder + "/Обрывок.chm";
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(books::bytesOf(books::torkan()).left(what.mid(4).toInt()));
        } else {
            const QMap<QString, QString> names{
                {"text", "Текст.chm"}, {"empty", "Пустой.chm"}, {"unreadable", "Закрытый.chm"}};
            file = m_folder + "/" + names.value(what);
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (what != "empty")
                f.write(books::bytesOf(books::torkanSources() + "/index.htm"));
            f.close();
            if (what == "unreadable") {
                QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
            }
        }
        QCOMPARE(testsupport::errorOf([&] { HelpBook book(file); }), expand(error));
        QCOMPARE(testsupport::errorOf([&] { HelpBook book("mk:@MSITStore:" + file + "::/index.htm"); }), expand(error));
    }

    // What a page may hold before the browser gets it, each bound with a row at it and one past it,
    // and the pages that made the viewer spin or crash.
    void pageBounds_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("refusal");
        const QString nesting = "элементы вложены друг в друга глубже 256 уровней";
        const QString tables = "таблицы вложены друг в друга глубже 10 уровней";
        const QString word = "слово длиннее 300 знаков";
        const QString words = "больше 200000 слов";
        const QString elements = "больше 50000 элементов";
        const QString size = "слишком большая страница (%1 знаков, предел 1048576)";
        QTest::newRow("a page of the program's kind")
            << "<html><head><title>Т</title><link rel=stylesheet href=\"a.css\"></head><body><h1>Т</h1><p>Текст "
               "<b>жирный</b><br><img src=\"a.png\"/><table><tr><td>1<td>2</table></body></html>"
            << "";
        QTest::newRow("256 blocks inside each other")
            << inBody(repeated("<div>", 256) + "x" + repeated("</div>", 256)) << "";
        QTest::newRow("257 blocks inside each other")
            << inBody(repeated("<div>", 257) + "x" + repeated("</div>", 257)) << nesting;
        QTest::newRow("256 marks left open") << inBody(repeated("<b>x", 256)) << "";
        QTest::newRow("257 marks left open") << inBody(repeated("<b>x", 257)) << nesting;
        QTest::newRow("10,000 lists inside each other")
            << inBody(repeated("<ul><li>x", 10000) + repeated("</li></ul>", 10000)) << nesting;
        QTest::newRow("paragraphs and items left open are no nesting")
            << inBody(repeated("<p>x", 1000) + "<ul>" + repeated("<li>x", 1000) + "</ul>") << "";
        QTest::newRow("a stray end tag opens no room")
            << inBody(repeated("</div>", 100) + repeated("<div>", 257)) << nesting;
        QTest::newRow("10 tables inside each other")
            << inBody(repeated("<table><tr><td>x", 10) + repeated("</td></tr></table>", 10)) << "";
        QTest::newRow("11 tables inside each other")
            << inBody(repeated("<table><tr><td>x", 11) + repeated("</td></tr></table>", 11)) << tables;
        QTest::newRow("30 tables inside each other")
            << inBody(repeated("<TABLE><TR><TD>x", 30) + repeated("</TD></TR></TABLE>", 30)) << tables;
        // Inside three tables a word counts 8 times: the html and body elements, the first table 1
        // each, its row and cell 2, the second table 2, its row and cell 4, the third 4, its row
        // and cell 8 (37 in all), then 62,495 words of 8: 499,997; three breaks before make
        // 500,000.
        const QString threeTables =
            repeated("<table><tr><td>", 3) + repeated("ab ", 62495) + repeated("</td></tr></table>", 3);
        const QString inTables = "слишком много текста во вложенных таблицах (больше 500000 с учётом вложенности)";
        QTest::newRow("words inside three tables up to the bound") << inBody("<br><br><br>" + threeTables) << "";
        QTest::newRow("words inside three tables one past the bound")
            << inBody("<br><br><br><br>" + threeTables) << inTables;
        QTest::newRow("1,000 words inside 10 tables")
            << inBody(repeated("<table><tr><td>", 10) + repeated("ab ", 1000) + repeated("</td></tr></table>", 10))
            << inTables;
        QTest::newRow("tables one after another are no nesting")
            << inBody(repeated("<table><tr><td>x</td></tr></table>", 100)) << "";
        QTest::newRow("a word of 300 letters") << inBody(QString(300, 'a')) << "";
        QTest::newRow("a word of 301 letters") << inBody(QString(301, 'a')) << word;
        QTest::newRow("a page of words of 300 letters") << inBody(repeated(QString(300, 'a') + ' ', 3400)) << "";
        QTest::newRow("a word of 1,000,000 letters") << inBody(QString(1000000, 'a')) << word;
        QTest::newRow("a word of 3,000,000 letters") << inBody(QString(3000000, 'a')) << size.arg(3000026);
        QTest::newRow("a word goes on across marks")
            << inBody(QString(150, 'a') + "<b>" + QString(151, 'a') + "</b>") << word;
        QTest::newRow("a word goes on across a blank that does not break")
            << inBody(QString(150, 'a') + QChar(0xa0) + QString(150, 'a')) << word;
        QTest::newRow("a block ends a word") << inBody(QString(200, 'a') + "<br>" + QString(200, 'a')) << "";
        QTest::newRow("200,000 words") << inBody(repeated("ab ", 200000)) << "";
        QTest::newRow("200,001 words") << inBody(repeated("ab ", 200001)) << words;
        QTest::newRow("200,001 words of one letter") << inBody(repeated("a ", 200001)) << words;
        QTest::newRow("1,000,000 words") << inBody(repeated("a ", 1000000)) << size.arg(2000026);
        QTest::newRow("a style block and a script are no words")
            << "<html><head><style>" + QString(2000, 'a') + "</style><script>" + repeated("<div>", 300) +
                   "</script></head><body>x</body></html>"
            << "";
        QTest::newRow("a comment holds nothing") << inBody("<!--" + repeated("<div>", 300) + "-->") << "";
        QTest::newRow("1,000 pictures") << inBody(repeated("<img src=\"a.png\">", 1000)) << "";
        QTest::newRow("1,001 pictures") << inBody(repeated("<IMG src=\"a.png\">", 1001)) << "больше 1000 картинок";
        QTest::newRow("10,000 pictures the file lacks")
            << inBody(repeated("<img src=\"missing\">", 10000)) << "больше 1000 картинок";
        QTest::newRow("50,000 elements") << inBody(repeated("<br>", 49998)) << "";
        QTest::newRow("50,001 elements") << inBody(repeated("<br>", 49999)) << elements;
        const QString sized = inBody("");
        QTest::newRow("1 MiB of page") << inBody(QString(1048576 - sized.size(), ' ')) << "";
        QTest::newRow("one character more than 1 MiB")
            << inBody(QString(1048576 - sized.size() + 1, ' ')) << size.arg(1048576 + 1);
    }
    void pageBounds()
    {
        QFETCH(QString, html);
        QFETCH(QString, refusal);
        QCOMPARE(helpviewer::pageRefusal(html), refusal);
    }

    void pageSizeBound_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("1 MiB") << qint64(1048576) << "";
        QTest::newRow("1 MiB and a byte")
            << qint64(1048577) << "слишком большая страница (1048577 байт, предел 1048576 байт)";
        QTest::newRow("40 MB") << qint64(40000000) << "слишком большая страница (40000000 байт, предел 1048576 байт)";
    }
    void pageSizeBound()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, refusal);
        QCOMPARE(helpviewer::pageSizeRefusal(bytes), refusal);
    }

    // A book of 250 pages, compiled as the program's own is: its directory spans several chunks,
    // and every page, the compiler's record (title, start page) and the contents are found, the
    // first chunk's as the last's.
    void bookOfManyPages()
    {
        REQUIRE_BUILT(books::large());
        const HelpBook book(books::large());
        QCOMPARE(book.title(), "Large");
        QCOMPARE(book.homeUrl().toString(), "chm:/page1.htm");
        QCOMPARE(book.contents().size(), 250);
        for (int i = 1; i <= 250; ++i) {
            const QString page = book.page(book.urlOf(QStringLiteral("page%1.htm").arg(i)));
            QVERIFY2(page.contains(QStringLiteral("<p>Page %1 of 250.</p>").arg(i)), qPrintable(page));
        }
    }
};

QTEST_GUILESS_MAIN(TestHelpBook)
#include "tst_helpbook.moc"
