// The viewer's window, offscreen: the requested page with its entry marked in the contents, the
// contents and the page's links leading on, back and forward, the start page, pictures and style
// sheets taken from inside the file, a page the file lacks, the keys that close it, and a clean layout.
#include "Books.h"
#include "Files.h"
#include "LayoutCheck.h"
#include "TestMain.h"
#include "helpviewer/HelpBook.h"
#include "helpviewer/HelpBrowser.h"
#include "helpviewer/HelpWindow.h"

#include <QAction>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

using helpviewer::HelpBook;
using helpviewer::HelpWindow;

namespace {

QString location(const QString &file, const QString &page)
{
    return QStringLiteral("mk:@MSITStore:") + file + QStringLiteral("::/") + page;
}

// The entry's names from the top of the tree down, joined by " / ".
QString pathOf(const QTreeWidgetItem *item)
{
    QStringList names;
    for (; item; item = item->parent())
        names.prepend(item->text(0));
    return names.join(QStringLiteral(" / "));
}

// The <title> of a page's source.
QString titleOf(const QString &page)
{
    const QString text = QString::fromUtf8(books::bytesOf(books::torkanSources() + QLatin1Char('/') + page));
    return QRegularExpression(QStringLiteral("<title>(.*)</title>")).match(text).captured(1);
}

// The names in `folder` opened since `watch` began, from inotify's events on it.
QStringList openedIn(int watch)
{
    QStringList names;
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(watch, buffer, sizeof buffer);
        if (got <= 0)
            return names;
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->len > 0 && (event->mask & IN_OPEN))
                names << QString::fromUtf8(event->name);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<HelpBook> m_book;
    std::unique_ptr<HelpWindow> m_window;

    bool open(const QString &where)
    {
        m_window.reset();
        m_book = std::make_unique<HelpBook>(where);
        m_window = std::make_unique<HelpWindow>(*m_book);
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get());
    }
    QTreeWidget *tree() const { return m_window->findChild<QTreeWidget *>(QStringLiteral("contentsTree")); }
    helpviewer::HelpBrowser *view() const { return m_window->pageView(); }
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    QString shown() const { return view()->source().toString(); }
    QString marked() const { return pathOf(tree()->currentItem()); }

    QTreeWidgetItem *entry(const QString &path) const
    {
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            if (pathOf(*it) == path)
                return *it;
        return nullptr;
    }
    void clickEntry(const QString &path)
    {
        QTreeWidgetItem *item = entry(path);
        QVERIFY2(item, qPrintable(path));
        tree()->scrollToItem(item);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(item).center());
    }
    // Clicks the first link of the shown page that goes to `href`, where the user would.
    void clickLink(const QString &href)
    {
        const QTextDocument *document = view()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.charFormat().isAnchor() || fragment.charFormat().anchorHref() != href)
                    continue;
                QTextCursor cursor(view()->document());
                cursor.setPosition(fragment.position() + 1);
                view()->setTextCursor(cursor);
                view()->ensureCursorVisible();
                const QRect at = view()->cursorRect(cursor);
                QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at.center() - QPoint(at.width() + 1, 0));
                return;
            }
        }
        QFAIL(qPrintable("no link to " + href));
    }

private slots:
    void initTestCase()
    {
        REQUIRE_BUILT(books::torkan());
        REQUIRE_BUILT(books::book());
    }
    void cleanup()
    {
        m_window.reset();
        m_book.reset();
    }

    void opensTheTopicMarkedInTheContents_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("entry");
        QTest::newRow("external check") << "Nar_Geom_Proverka.htm"
                                        << "Геометрия / Проверочный расчет передачи внешнего зацепления";
        QTest::newRow("external design") << "Nar_Geom_Proekt.htm"
                                         << "Геометрия / Проектный расчет передачи внешнего зацепления";
        QTest::newRow("internal standard") << "Wnu_Geom_Stand.htm"
                                           << "Геометрия / Внутреннее зацепление: стандартный расчет (с долбяком)";
        QTest::newRow("internal general") << "Wnu_Geom_Common.htm"
                                          << "Геометрия / Внутреннее зацепление: общий расчет";
        QTest::newRow("bevel") << "Kon_Geom.htm"
                               << "Геометрия / Коническая передача";
        QTest::newRow("strength standard") << "Proch_Stand.htm"
                                           << "Прочность / Стандартный расчет на прочность";
        QTest::newRow("strength refined") << "Proch_Common.htm"
                                          << "Прочность / Уточненный расчет на прочность, списки марок стали";
        QTest::newRow("table cylindrical") << "Tab_Cilindr.htm"
                                           << "Таблицы для чертежа / Цилиндрическая передача";
        QTest::newRow("table bevel") << "Tab_Kon.htm"
                                     << "Таблицы для чертежа / Коническая передача";
    }
    void opensTheTopicMarkedInTheContents()
    {
        QFETCH(QString, page);
        QFETCH(QString, entry);
        QVERIFY(open(location(books::torkan(), page)));
        QCOMPARE(shown(), "chm:/" + page);
        QCOMPARE(marked(), entry);
        QCOMPARE(view()->documentTitle(), titleOf(page));
        QCOMPARE(m_window->windowTitle(), titleOf(page) + " — Торкан");
        QVERIFY(!action("actionBack")->isEnabled());
        QVERIFY(!action("actionForward")->isEnabled());
    }

    void contentsHistoryAndStartPage()
    {
        QVERIFY(open(books::torkan()));
        QCOMPARE(shown(), "chm:/index.htm");
        QCOMPARE(marked(), "Торкан");
        QCOMPARE(action("actionBack")->text(), "Назад");
        QCOMPARE(action("actionForward")->text(), "Вперёд");
        QCOMPARE(action("actionHome")->text(), "Начальная страница");

        clickEntry("Прочность / Стандартный расчет на прочность");
        QTRY_COMPARE(shown(), "chm:/Proch_Stand.htm");
        QCOMPARE(view()->documentTitle(), titleOf("Proch_Stand.htm"));
        QVERIFY(action("actionBack")->isEnabled());
        QVERIFY(!action("actionForward")->isEnabled());

        // a heading opens nothing and leaves the history alone
        clickEntry("Геометрия");
        QCOMPARE(shown(), "chm:/Proch_Stand.htm");

        clickEntry("Таблицы для чертежа / Коническая передача");
        QTRY_COMPARE(shown(), "chm:/Tab_Kon.htm");

        action("actionBack")->trigger();
        QCOMPARE(shown(), "chm:/Proch_Stand.htm");
        QCOMPARE(marked(), "Прочность / Стандартный расчет на прочность");
        action("actionBack")->trigger();
        QCOMPARE(shown(), "chm:/index.htm");
        QVERIFY(!action("actionBack")->isEnabled());
        QVERIFY(action("actionForward")->isEnabled());
        action("actionForward")->trigger();
        action("actionForward")->trigger();
        QCOMPARE(shown(), "chm:/Tab_Kon.htm");
        QCOMPARE(marked(), "Таблицы для чертежа / Коническая передача");
        QVERIFY(!action("actionForward")->isEnabled());

        action("actionHome")->trigger();
        QCOMPARE(shown(), "chm:/index.htm");
        QCOMPARE(m_window->windowTitle(), "Торкан"); // the start page is titled as the file
    }

    void linksInsideThePage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("entry");
        QTest::newRow("back to the contents page") << "Kon_Geom.htm"
                                                   << "index.htm"
                                                   << "chm:/index.htm"
                                                   << "Торкан";
        QTest::newRow("to another topic") << "Nar_Geom_Proverka.htm"
                                          << "Tab_Cilindr.htm"
                                          << "chm:/Tab_Cilindr.htm"
                                          << "Таблицы для чертежа / Цилиндрическая передача";
        QTest::newRow("to an anchor of another topic")
            << "Proch_Stand.htm"
            << "Proch_Common.htm#steel"
            << "chm:/Proch_Common.htm#steel"
            << "Прочность / Уточненный расчет на прочность, списки марок стали";
    }
    void linksInsideThePage()
    {
        QFETCH(QString, page);
        QFETCH(QString, href);
        QFETCH(QString, target);
        QFETCH(QString, entry);
        QVERIFY(open(location(books::torkan(), page)));
        clickLink(href);
        QTRY_COMPARE(shown(), target);
        QCOMPARE(marked(), entry);
        QVERIFY(action("actionBack")->isEnabled());
        action("actionBack")->trigger();
        QCOMPARE(shown(), "chm:/" + page);
    }

    void pagesInFoldersWithPicturesAndStyleSheets()
    {
        QVERIFY(open(location(books::book(), "sub/page.htm")));
        QCOMPARE(marked(), "Раздел / Страница в папке");
        // the style sheet beside the folder colours the heading
        QCOMPARE(view()->document()->begin().charFormat().foreground().color(), QColor(0x1f, 0x3a, 0x68));
        // the picture from the folder beside it is drawn: 16 × 12 red pixels
        view()->verticalScrollBar()->setValue(0);
        const QImage shot = view()->viewport()->grab().toImage();
        int red = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                red += shot.pixelColor(x, y) == QColor(Qt::red);
        const qreal ratio = view()->viewport()->devicePixelRatioF();
        QCOMPARE(red, qRound(16 * ratio) * qRound(12 * ratio));

        clickLink("../index.htm");
        QTRY_COMPARE(shown(), "chm:/index.htm");
        QCOMPARE(marked(), "Начало");
    }

    void contentsEntryOfAnAnchor()
    {
        QVERIFY(open(books::book()));
        QCOMPARE(view()->verticalScrollBar()->value(), 0);
        clickEntry("Раздел / Вторая часть");
        QTRY_COMPARE(shown(), "chm:/index.htm#part2");
        QCOMPARE(marked(), "Раздел / Вторая часть");
        QTRY_VERIFY(view()->verticalScrollBar()->value() > 0);
    }

    void pageTheFileLacks()
    {
        QVERIFY(open(location(books::torkan(), "Nar_Geom.htm")));
        QCOMPARE(view()->documentTitle(), "Страница не найдена");
        QCOMPARE(m_window->windowTitle(), "Страница не найдена — Торкан");
        QVERIFY(
            view()->toPlainText().contains("В файле справки «" + books::torkan() + "» нет страницы «Nar_Geom.htm»."));
        QVERIFY(!tree()->currentItem());
        clickLink("chm:/index.htm");
        QTRY_COMPARE(shown(), "chm:/index.htm");
    }

    // Closed from the keyboard, through the window system, with the focus in the contents or the page.
    void keysCloseTheWindow_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Esc in the page") << "pageView" << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Esc in the contents") << "contentsTree" << QKeySequence(Qt::Key_Escape);
        QTest::newRow("Ctrl+W in the page") << "pageView" << QKeySequence(Qt::CTRL | Qt::Key_W);
        QTest::newRow("Ctrl+W in the contents") << "contentsTree" << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
    void keysCloseTheWindow()
    {
        QFETCH(QString, focus);
        QFETCH(QKeySequence, keys);
        QVERIFY(open(location(books::torkan(), "Kon_Geom.htm")));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_window->findChild<QWidget *>(focus)->setFocus(Qt::OtherFocusReason);
        QTest::keySequence(m_window->windowHandle(), keys);
        QTRY_VERIFY(!m_window->isVisible());
    }

    void laidOutCleanly()
    {
        QVERIFY(open(books::torkan()));
        const QStringList faults = testsupport::layoutFaults(m_window.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A page of the file names pictures, style sheets and backgrounds outside it: beside the working
    // folder, without an ending (Qt would try its picture endings), by absolute path, by "file:"
    // address, through "..". Each is a file the test makes in the working folder and watches: the
    // viewer opens none of them and shows the page. A plain text browser shown the same page opens
    // them, which shows that the watch sees what it is to see.
    void nothingOutsideTheFileIsOpened_data()
    {
        QTest::addColumn<bool>("viewer");
        QTest::newRow("the viewer") << true;
        QTest::newRow("a plain text browser") << false;
    }
    void nothingOutsideTheFileIsOpened()
    {
        REQUIRE_BUILT(books::hostile());
        QFETCH(bool, viewer);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const testsupport::KeepCurrentFolder keep;
        QVERIFY(QDir::setCurrent(dir.path()));
        QImage blue(8, 8, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        const QStringList pictures{"outside-a.png", "outside-b.png", "outside-c.png", "outside-d.png",
                                   "outside-e.png", "outside-f.png", "outside-g.png", "outside-h.png"};
        for (const QString &name : pictures)
            QVERIFY(blue.save(dir.filePath(name)));
        for (const QString &name : {"outside.css", "outside-2.css"})
            QVERIFY(testsupport::writeBytes(dir.filePath(name), "h1 { color: #00ff00 }"));
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_OPEN) >= 0);
        QStringList opened;
        if (viewer) {
            QVERIFY(open(location(books::hostile(), "hostile/outside.htm")));
            QCOMPARE(view()->documentTitle(), "Ссылки за пределы файла");
            view()->viewport()->grab();
            QCoreApplication::processEvents();
            opened = openedIn(watch);
            QCOMPARE(opened, QStringList());
            QVERIFY(view()->toPlainText().contains("Картинки и стили, которых в файле нет."));
        } else {
            QTextBrowser plain;
            plain.resize(600, 400);
            plain.setHtml(QString::fromUtf8(books::bytesOf(books::bookSources() + "/hostile/outside.htm")));
            plain.show();
            QVERIFY(QTest::qWaitForWindowExposed(&plain));
            plain.viewport()->grab();
            QCoreApplication::processEvents();
            opened = openedIn(watch);
            QVERIFY2(opened.contains("outside-a.png") && opened.contains("outside-c.png"),
                     qPrintable(opened.join(' ')));
        }
    }

    // A page beyond the page bounds is not laid out: its notice says which bound, and leads home.
    void pageBeyondTheBoundsShowsANotice()
    {
        REQUIRE_BUILT(books::hostile());
        QVERIFY(open(location(books::hostile(), "hostile/tables.htm")));
        QCOMPARE(view()->documentTitle(), "Страница не показана");
        QVERIFY2(view()->toPlainText().contains("Страницу «hostile/tables.htm» файла справки «" + books::hostile() +
                                                "» программа просмотра не показывает: таблицы вложены друг в друга "
                                                "глубже 10 уровней."),
                 qPrintable(view()->toPlainText()));
        QCOMPARE(marked(), "<b>Таблицы</b> в таблицах");
        clickLink("chm:/hostile/outside.htm");
        QTRY_COMPARE(shown(), "chm:/hostile/outside.htm");
    }

    // A contents name is text, in the tree and in its tool tip, whatever markup it holds.
    void contentsNamesArePlainText()
    {
        REQUIRE_BUILT(books::hostile());
        QVERIFY(open(books::hostile()));
        const QTreeWidgetItem *item = entry("<b>Таблицы</b> в таблицах");
        QVERIFY(item);
        QTextDocument shownTip;
        shownTip.setHtml(item->toolTip(0));
        QCOMPARE(shownTip.toPlainText(), "<b>Таблицы</b> в таблицах");
    }

    // Contents nested 70 levels deep: the tree holds 64 levels, the entries below the 64th listed
    // beside it in their order, and the entry after the deep part back at the top.
    void contentsCutAtTheirDepth()
    {
        REQUIRE_BUILT(books::hostile());
        QVERIFY(open(books::hostile()));
        QTreeWidgetItem *item = entry("Уровень 1");
        QVERIFY(item);
        int depth = 1;
        while (item->childCount() > 0 && item->child(0)->childCount() > 0) {
            item = item->child(0);
            ++depth;
        }
        QCOMPARE(depth, 63);
        QStringList deepest;
        for (int i = 0; i < item->childCount(); ++i)
            deepest << item->child(i)->text(0);
        QStringList expected;
        for (int level = 64; level <= 70; ++level)
            expected << QStringLiteral("Уровень %1").arg(level);
        QCOMPARE(deepest, expected);
        QCOMPARE(tree()->topLevelItem(tree()->topLevelItemCount() - 1)->text(0), "После глубины");
        // the tree shows the deepest level, laid out
        tree()->scrollToItem(item->child(6));
        QVERIFY(tree()->visualItemRect(item->child(6)).isValid());
    }
};

TORKAN_TEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
