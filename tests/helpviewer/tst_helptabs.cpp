// The viewer's tabs and page tools through the real window, offscreen: the index and the search
// leading to pages, the search's hits marked and stepped through, find in page, zoom with the
// pictures, printing the page, the contents following the keys after a pause, whole names of long
// entries as plain tool tips, a first size that fits the screen, and a name for every new control.
#include "Books.h"
#include "CraftedBook.h"
#include "ModalAnswer.h"
#include "TestMain.h"
#include "helpviewer/FindBar.h"
#include "helpviewer/HelpBook.h"
#include "helpviewer/HelpBrowser.h"
#include "helpviewer/HelpWindow.h"
#include "helpviewer/Search.h"

#include "platform/CurrentPrinter.h"
#include "platform/PrintDialog.h"
#include "platform/testing/DialogAnswers.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>
#include <QTreeWidget>

using helpviewer::HelpBook;
using helpviewer::HelpWindow;

namespace {

// Builds the address that starts the viewer at a chosen page: with "keys/tree.htm" the end of it
// reads "::/keys/tree.htm". Tests that begin on the start page hand open() the book's path alone.
QString location(const QString &file, const QString &page)
{
    return QStringLiteral("mk:@MSITStore:") + file + QStringLiteral("::/") + page;
}

// Turns the view's address back into the form the tests name pages in: "chm:/keys/teeth.htm" has
// the path "/keys/teeth.htm", and dropping the first character leaves "keys/teeth.htm". The
// fragment is no part of QUrl's path, so it is put back after a '#'.
QString pageOf(const QUrl &url)
{
    QString path = url.path().mid(1);
    if (url.hasFragment())
        path += '#' + url.fragment();
    return path;
}

// The first picture of a document and the size it is laid out at.
QSizeF pictureSize(const QTextDocument *document)
{
    // A picture in a QTextDocument is a fragment of text whose character format is an image
    // format, so the search goes block by block and fragment by fragment and stops at the first
    // such format.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
                return {image.width(), image.height()};
            }
    // Without a picture the size is the default QSizeF, -1 × -1, which equals none of the sizes
    // the tests expect, so a lost picture fails the comparison.
    return {};
}

// The point size the first heading's letters are laid out at.
double headingSize(const QTextDocument *document)
{
    // Takes the first block as the heading and reads its first fragment. pointSizeF() is -1 for a
    // font sized in pixels, which is why zoom() checks that the size is above 0 before it scales
    // it.
    const QTextBlock block = document->findBlockByNumber(0);
    return block.begin().fragment().charFormat().font().pointSizeF();
}

// Types `text` into `widget` one key at a time, Cyrillic letters too (QTest's own only knows ASCII).
void type(QWidget *widget, const QString &text)
{
    // The key code is unknown, so the letter reaches the widget only as the event's text.
    // sendEvent returns after the widget has handled the event, so what follows the typing can be
    // checked at once, and the events reach `widget` whether or not it has the focus.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Returns what the program printed, or an empty string if it could not be started or ran longer
// than 30 seconds. The print tests take an empty string to mean that the tool is not there and
// skip the rest of their checks.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Holds one book and one window at a time: a test makes them with open(), drives the window by
// keys, finds its parts by object name, and cleanup() takes both down again. Widgets, hits and
// documents read from the window are valid only until the next open() or the end of the test.
class TestHelpTabs : public QObject
{
    Q_OBJECT

    std::unique_ptr<HelpBook> m_book;
    // Built on a reference to the book, so it must go first. Being declared after m_book gives
    // that order on destruction, and open() and cleanup() keep to it by hand.
    std::unique_ptr<HelpWindow> m_window;

    // Gives the test a new book and a window shown on it; `where` is a path or an address from
    // location(). It waits until the window is active, because keys() relies on a focus widget,
    // which Qt has only in an active window. False means the wait ran out, so callers wrap it in
    // QVERIFY.
    bool open(const QString &where)
    {
        // The old window goes before the assignment below destroys the book it refers to.
        m_window.reset();
        m_book = std::make_unique<HelpBook>(where);
        m_window = std::make_unique<HelpWindow>(*m_book);
        m_window->show();
        m_window->activateWindow();
        return QTest::qWaitForWindowActive(m_window.get());
    }
    // Finds a part of the window by type and object name together; the result is null if no child
    // has both. The object names in the window are therefore part of what these tests depend on.
    template <class T> T *child(const char *name) const { return m_window->findChild<T *>(QLatin1String(name)); }
    helpviewer::HelpBrowser *view() const { return m_window->pageView(); }
    QString shown() const { return pageOf(view()->source()); }
    // Find in page leaves its match as the selection of the view's text cursor, so this is the
    // text found, spelled as in the page, or an empty string.
    QString selected() const { return view()->textCursor().selectedText(); }
    // Sends the keys to the widget that has the focus, as a keyboard would, so a shortcut is tried
    // with that widget having its chance at the key first. The window itself gets them if nothing
    // has the focus.
    void keys(QKeySequence sequence)
    {
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(), sequence);
    }

private slots:
    void initTestCase() { REQUIRE_BUILT(books::keys()); }
    // Runs after each test function and each data row, a failed one too. The empty answer replaces
    // the one a print test gave, whose lambda refers to local variables of that test, gone by now.
    void cleanup()
    {
        platform::testing::answerPrintDialog({});
        m_window.reset();
        m_book.reset();
    }

    // Alt+1 to Alt+3 choose the tabs in their order. The tab is compared at once, but the focus is
    // waited for, so the edit may take it a little after the tab has changed.
    void threeTabsNamedAsViewersDo()
    {
        QVERIFY(open(books::keys()));
        auto *tabs = child<QTabWidget>("navigationTabs");
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), "Содержание");
        QCOMPARE(tabs->tabText(1), "Указатель");
        QCOMPARE(tabs->tabText(2), "Поиск");
        QCOMPARE(tabs->currentIndex(), 0);
        keys(QKeySequence(Qt::ALT | Qt::Key_2));
        QCOMPARE(tabs->currentIndex(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>("indexEdit"));
        keys(QKeySequence(Qt::ALT | Qt::Key_3));
        QCOMPARE(tabs->currentIndex(), 2);
        QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>("searchEdit"));
        keys(QKeySequence(Qt::ALT | Qt::Key_1));
        QCOMPARE(tabs->currentIndex(), 0);
    }

    void everyControlHasAName()
    {
        QVERIFY(open(books::keys()));
        // Goes over the whole widget tree, tabs not in front included, so a control added later is
        // checked without a change here as long as it has an object name.
        for (QWidget *widget : m_window->findChildren<QWidget *>()) {
            const bool control = qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractButton *>(widget) ||
                                 qobject_cast<QAbstractItemView *>(widget) || qobject_cast<QTabWidget *>(widget);
            // Widgets that Qt makes for its own use carry names starting with "qt_" or none. A
            // control of the viewer without an object name is passed over along with them.
            if (!control || widget->objectName().startsWith("qt_") || widget->objectName().isEmpty())
                continue;
            // A button may go without an accessible name if it has a text to be called by; an
            // edit, a view or a tab widget has to have one set.
            const QString name = widget->accessibleName().isEmpty() && qobject_cast<QAbstractButton *>(widget)
                                     ? static_cast<QAbstractButton *>(widget)->text()
                                     : widget->accessibleName();
            QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
        }
    }

    void indexLeadsToPages_data()
    {
        // Each row types the start of a keyword and presses Enter. A row runs on a window of its
        // own, so no row sees the page or the text another one left.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("edit"); // what the edit holds after Enter
        QTest::newRow("one page") << "пере"
                                  << "keys/gears.htm"
                                  << "пере";
        QTest::newRow("a sub-keyword") << "выс"
                                       << "keys/teeth.htm"
                                       << "выс";
        // The typed е has to match a keyword spelled with ё, and the edit keeps the letters as
        // they were typed.
        QTest::newRow("Е for Ё") << "елоч"
                                 << "keys/teeth.htm"
                                 << "елоч";
        // Enter on this entry opens no page. It puts the keyword referred to, "Зуб", into the edit
        // and leaves the start page showing.
        QTest::newRow("see also: to the other keyword, no page") << "шест"
                                                                 << "keys/start.htm"
                                                                 << "Зуб";
    }
    void indexLeadsToPages()
    {
        QFETCH(QString, typed);
        QFETCH(QString, page);
        QFETCH(QString, edit);
        QVERIFY(open(books::keys()));
        // Fixes the page the test starts from, so that the expected page of the "see also" row,
        // the same one, stands for a page that did not change.
        QCOMPARE(shown(), "keys/start.htm");
        keys(QKeySequence(Qt::ALT | Qt::Key_2));
        auto *indexEdit = child<QLineEdit>("indexEdit");
        QTRY_COMPARE(QApplication::focusWidget(), indexEdit);
        type(indexEdit, typed);
        QTest::keyClick(indexEdit, Qt::Key_Return);
        // For the "see also" row this holds from the start and passes at once; there the edit's
        // text below is what shows that Enter did something.
        QTRY_COMPARE(shown(), page);
        QCOMPARE(indexEdit->text(), edit);
    }

    // Nothing starting with what was typed: said above the empty list, gone once something matches.
    void indexSaysWhenNothingMatches()
    {
        QVERIFY(open(books::keys()));
        keys(QKeySequence(Qt::ALT | Qt::Key_2));
        auto *indexEdit = child<QLineEdit>("indexEdit");
        QTRY_COMPARE(QApplication::focusWidget(), indexEdit);
        auto *status = child<QLabel>("indexStatus");
        // isVisible() is false for a widget on a tab that is not in front, so this says something
        // about the label only because Alt+2 has brought the index forward first.
        QVERIFY(!status->isVisible());
        type(indexEdit, "червяк");
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), "Нет ключевых слов, начинающихся с «червяк»");
        QVERIFY(!child<QPushButton>("indexShow")->isEnabled());
        // type() adds to what the edit holds, so the old word is cleared first. "зу" is the start
        // of a keyword again, which must both hide the message and enable the button.
        indexEdit->clear();
        type(indexEdit, "зу");
        QVERIFY(!status->isVisible());
        QVERIFY(child<QPushButton>("indexShow")->isEnabled());
    }

    // A keyword of two pages asks which one, with the pages' titles; the one picked is shown.
    void severalPagesAsk()
    {
        QVERIFY(open(books::keys()));
        keys(QKeySequence(Qt::ALT | Qt::Key_2));
        auto *indexEdit = child<QLineEdit>("indexEdit");
        QTRY_COMPARE(QApplication::focusWidget(), indexEdit);
        type(indexEdit, "зуб");
        QStringList offered;
        // Arranged before the Enter that brings the chooser up, because a modal dialog holds the
        // test inside that key click. The first function picks the dialog by its object name; the
        // second notes the titles offered, then takes the first row with Enter.
        testsupport::answerModalWidget([](QWidget *w) { return w->objectName() == "topicChooser"; },
                                       [&](QWidget *dialog) {
                                           auto *list = dialog->findChild<QListWidget *>("topicList");
                                           for (int i = 0; i < list->count(); ++i)
                                               offered << list->item(i)->text();
                                           list->setCurrentRow(0);
                                           QTest::keyClick(list, Qt::Key_Return);
                                       });
        QTest::keyClick(indexEdit, Qt::Key_Return);
        QTRY_COMPARE(shown(), "keys/teeth.htm");
        QCOMPARE(offered, QStringList({"Число зубьев", "Начало"}));
        // The arrows move in the list while the keyboard stays in the edit.
        indexEdit->clear();
        auto *list = child<QTreeWidget>("indexList");
        // With the edit empty the list stands at its first keyword, "Gh", so one step down has a
        // known result, "Единица".
        QCOMPARE(list->currentItem()->text(0), "Gh");
        // The chooser was the active window until it closed, so the main window is made active
        // again; without that the edit would not get the focus the next keys need.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        indexEdit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), indexEdit);
        QTest::keyClick(indexEdit, Qt::Key_Down);
        QCOMPARE(list->currentItem()->text(0), "Единица");
        QCOMPARE(QApplication::focusWidget(), indexEdit);
        // The edit is still empty here, so Enter can only have gone by the entry the arrow key
        // made current in the list.
        QTest::keyClick(indexEdit, Qt::Key_Return);
        QTRY_COMPARE(shown(), "keys/start.htm");
    }

    void searchMarksTheHits()
    {
        QVERIFY(open(books::keys()));
        keys(QKeySequence(Qt::ALT | Qt::Key_3));
        auto *searchEdit = child<QLineEdit>("searchEdit");
        QTRY_COMPARE(QApplication::focusWidget(), searchEdit);
        // The word typed is "зуба", but the marked hits include "зубьев": the search goes by the
        // word and not by its exact letters.
        type(searchEdit, "зуба");
        QTest::keyClick(searchEdit, Qt::Key_Return);
        auto *results = child<QListWidget>("searchResults");
        // The pages are read on a thread of their own; the search runs once they are.
        QTRY_COMPARE(results->count(), 3);
        QVERIFY(m_window->searchReady());
        QCOMPARE(child<QLabel>("searchStatus")->text(), "Найдено страниц: 3");
        // A result's text is the page's title on the first line and an excerpt after it, which
        // must not be empty. The first result being "Число зубьев" is also what makes the Enter
        // below lead to keys/teeth.htm.
        QCOMPARE(results->item(0)->text().section('\n', 0, 0), "Число зубьев");
        QVERIFY(!results->item(0)->text().section('\n', 1).isEmpty());
        results->setFocus();
        QTest::keyClick(results, Qt::Key_Return);
        QTRY_COMPARE(shown(), "keys/teeth.htm");
        // Every form of the word is marked, in the page's order: the heading's, the text's, the
        // sub-heading's, the text's again.
        QStringList marked;
        for (const QTextCursor &hit : m_window->hits())
            marked << hit.selectedText();
        QCOMPARE(marked, QStringList({"зубьев", "зубьев", "зуба", "зуба"}));
        // One extra selection for each hit: the marks are drawn over the page and do not use up
        // the cursor's own selection, which shows the current hit.
        QCOMPARE(view()->extraSelections().size(), 4);
        QCOMPARE(m_window->currentHit(), 0);
        keys(QKeySequence(Qt::Key_F3));
        QCOMPARE(m_window->currentHit(), 1);
        QCOMPARE(view()->textCursor().position(), m_window->hits().at(1).position());
        // Two steps back from hit 1: the first goes to 0, the second past the page's start to the
        // last of the four, 3.
        keys(QKeySequence(Qt::SHIFT | Qt::Key_F3));
        keys(QKeySequence(Qt::SHIFT | Qt::Key_F3));
        QCOMPARE(m_window->currentHit(), 3); // round the page's start
        keys(QKeySequence(Qt::Key_F3));
        QCOMPARE(m_window->currentHit(), 0); // and round its end

        // Another page not from the results: nothing marked.
        m_window->findChild<QAction *>("actionHome")->trigger();
        QTRY_COMPARE(shown(), "keys/start.htm");
        QVERIFY(m_window->hits().isEmpty());
        QVERIFY(view()->extraSelections().isEmpty());

        // Nothing found says so.
        searchEdit->setFocus();
        searchEdit->setText("червяк");
        QTest::keyClick(searchEdit, Qt::Key_Return);
        // Compared without waiting, unlike the first search: the pages have been read by now, so
        // the answer is there when the key click returns.
        QCOMPARE(results->count(), 0);
        QCOMPARE(child<QLabel>("searchStatus")->text(), "Ничего не найдено");
    }

    void findInPage_data()
    {
        // `found` is the text as the page spells it, so the rows show both that case and ё are
        // overlooked in matching and that the selection covers the page's own letters. An empty
        // `found` means that nothing is selected.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("status");
        QTest::newRow("a word") << "колес"
                                << "колес"
                                << "";
        QTest::newRow("without case") << "ЧИСЛО"
                                      << "Число"
                                      << "";
        QTest::newRow("Е for Ё") << "елочное"
                                 << "ёлочное"
                                 << "";
        QTest::newRow("Ё for Е") << "шёстер"
                                 << "шестер"
                                 << "";
        QTest::newRow("nothing") << "червяк"
                                 << ""
                                 << "не найдено";
    }
    void findInPage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        QFETCH(QString, status);
        QVERIFY(open(location(books::keys(), "keys/teeth.htm")));
        view()->setFocus();
        keys(QKeySequence(Qt::CTRL | Qt::Key_F));
        auto *bar = m_window->findBar();
        QVERIFY(bar->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), bar->edit());
        type(bar->edit(), typed);
        // Compared straight after typing, with no Enter pressed: the find bar searches on each
        // change of its text.
        QCOMPARE(selected(), found);
        QCOMPARE(bar->status(), status);
        // Esc goes to the bar's edit and must close only the bar; the same key closes the window
        // when the bar is hidden.
        QTest::keyClick(bar->edit(), Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QVERIFY(m_window->isVisible());
    }

    // Found as it is typed, on with F3 and Enter, back with Shift+F3, round the ends.
    void findGoesOnAndRound()
    {
        QVERIFY(open(location(books::keys(), "keys/teeth.htm")));
        keys(QKeySequence(Qt::CTRL | Qt::Key_F));
        auto *bar = m_window->findBar();
        QTRY_COMPARE(QApplication::focusWidget(), bar->edit());
        // The plain text has one character for each position in the document, so an index into it
        // can be compared with the cursor's selectionStart().
        const QString text = view()->document()->toPlainText();
        QList<int> places;
        // Steps one character on after a hit and searches from there; indexOf gives -1 after the
        // last one, which ends the loop.
        for (qsizetype at = 0; (at = text.indexOf("колес", at, Qt::CaseInsensitive)) >= 0; ++at)
            places << int(at);
        // The steps below count on exactly four places: 0 on typing, 1, 2 and 3 going on, then 0
        // again round the end and 3 again round the start.
        QCOMPARE(places.size(), 4);
        // Typed in two parts to show that a longer word is looked for from where the match stands.
        // If each change searched on from the end of the last match, "колес" could be found at a
        // later place than the first.
        type(bar->edit(), "к");
        type(bar->edit(), "олес");
        QCOMPARE(view()->textCursor().selectionStart(), places.at(0)); // grown in place, not moved on
        keys(QKeySequence(Qt::Key_F3));
        QCOMPARE(view()->textCursor().selectionStart(), places.at(1));
        QTest::keyClick(bar->edit(), Qt::Key_Return);
        QCOMPARE(view()->textCursor().selectionStart(), places.at(2));
        keys(QKeySequence(Qt::Key_F3));
        QCOMPARE(view()->textCursor().selectionStart(), places.at(3));
        // The status stays empty while the search moves within the page; only a step round an end
        // puts a message there.
        QCOMPARE(bar->status(), "");
        keys(QKeySequence(Qt::Key_F3));
        QCOMPARE(view()->textCursor().selectionStart(), places.at(0));
        QCOMPARE(bar->status(), "продолжено с начала страницы");
        keys(QKeySequence(Qt::SHIFT | Qt::Key_F3));
        QCOMPARE(view()->textCursor().selectionStart(), places.at(3));
        QCOMPARE(bar->status(), "продолжено с конца страницы");
        // Esc closes the bar first and only then the window.
        view()->setFocus();
        keys(QKeySequence(Qt::Key_Escape));
        QVERIFY(!bar->isVisible());
        QVERIFY(m_window->isVisible());
        keys(QKeySequence(Qt::Key_Escape));
        QTRY_VERIFY(!m_window->isVisible());
    }

    void zoom_data()
    {
        // Each row gives the keys pressed in turn and the zoom they end at. Zoom moves along fixed
        // steps and is not multiplied: one step in is 110, two are 125, and one in and one out is
        // exactly 100.
        QTest::addColumn<QList<QKeySequence>>("steps");
        QTest::addColumn<int>("percent");
        const QKeySequence in(Qt::CTRL | Qt::Key_Plus), out(Qt::CTRL | Qt::Key_Minus), reset(Qt::CTRL | Qt::Key_0);
        QTest::newRow("in") << QList<QKeySequence>{in} << 110;
        QTest::newRow("Ctrl+= where + needs Shift")
            << QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Equal)} << 110;
        QTest::newRow("in twice") << QList<QKeySequence>{in, in} << 125;
        QTest::newRow("out") << QList<QKeySequence>{out} << 90;
        QTest::newRow("in, out") << QList<QKeySequence>{in, out} << 100;
        QTest::newRow("back to its size") << QList<QKeySequence>{in, in, in, reset} << 100;
        // Round brackets make a list of eleven copies of `in`. Eleven steps reach 300 and a
        // twelfth changes nothing; going down, four steps reach 50 and a fifth changes nothing.
        QTest::newRow("at the largest") << QList<QKeySequence>(11, in) << 300;
        QTest::newRow("past the largest") << QList<QKeySequence>(12, in) << 300;
        QTest::newRow("at the smallest") << QList<QKeySequence>(4, out) << 50;
        QTest::newRow("past the smallest") << QList<QKeySequence>(5, out) << 50;
    }
    void zoom()
    {
        QFETCH(QList<QKeySequence>, steps);
        QFETCH(int, percent);
        QVERIFY(open(location(books::keys(), "keys/tree.htm")));
        const QSizeF picture = pictureSize(view()->document());
        // The size at 100 percent is fixed as a number, so the products below have a known base:
        // 110 percent gives 44 × 33, 300 percent gives 120 × 90.
        QCOMPARE(picture, QSizeF(40, 30));
        const double heading = headingSize(view()->document());
        QVERIFY(heading > 0);
        view()->setFocus();
        for (const QKeySequence &step : steps)
            keys(step);
        QCOMPARE(m_window->zoom(), percent);
        QCOMPARE(pictureSize(view()->document()), picture * percent / 100.0);
        // The letters are compared within a hundredth of a point, as font sizes in fractions of a
        // point need not come out as the exact product.
        QVERIFY(qAbs(headingSize(view()->document()) - heading * percent / 100.0) < 0.01);
        // A page opened next is shown at the same zoom.
        view()->setSource(m_book->urlOf("keys/teeth.htm"));
        view()->setSource(m_book->urlOf("keys/tree.htm"));
        QCOMPARE(pictureSize(view()->document()), picture * percent / 100.0);
    }

    void zoomWithTheWheel()
    {
        QVERIFY(open(location(books::keys(), "keys/tree.htm")));
        // Sends one wheel event to the middle of the viewport. Only the angle is given and the
        // pixel distance is left empty, as from an ordinary mouse, where 120 is one notch.
        auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
            QWidget *viewport = view()->viewport();
            const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
            QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &event);
        };
        wheel(120, Qt::ControlModifier);
        QCOMPARE(m_window->zoom(), 110);
        // From 110, two notches back pass 100 and end at 90.
        wheel(-120, Qt::ControlModifier);
        wheel(-120, Qt::ControlModifier);
        QCOMPARE(m_window->zoom(), 90);
        wheel(120, Qt::NoModifier); // a plain wheel scrolls
        QCOMPARE(m_window->zoom(), 90);
        // The plain notch changed nothing: 90 percent of 40 × 30 is 36 × 27.
        QCOMPARE(pictureSize(view()->document()), QSizeF(36, 27));
    }

    // Through the program's print dialog without its print-to-file box, on A4 with its margins, the
    // page's title as the job's, its picture in it, and at the page's own size whatever the zoom.
    void printsThePage()
    {
        QVERIFY(open(location(books::keys(), "keys/tree.htm")));
        QTemporaryDir dir;
        const QString pdf = dir.filePath("page.pdf");
        // Starts as true so that the check below fails as well if the dialog was never asked for.
        bool offered = true;
        // Stands in for the user at the print dialog: it notes what the dialog offers, directs the
        // printer into a PDF file and returns true, which accepts. It has to be in place before
        // Ctrl+P.
        platform::testing::answerPrintDialog([&](platform::PrintDialog &dialog, QPrinter &printer) {
            offered = dialog.offerPrintToFile;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        // Twice the size on screen, so that printing by the zoom would show up in the picture's
        // resolution below: 16 pixels over 80/96 inch would be 19 per inch, not 38.
        m_window->setZoom(200);
        keys(QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(!offered);
        QVERIFY(QFile::exists(pdf));
        QPrinter &printer = platform::currentPrinter();
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
        const QString info = run("pdfinfo", {pdf});
        // What needs no outside tool has been checked by now; the rest reads the PDF with
        // poppler's programs and is skipped without them.
        if (info.isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        QVERIFY2(info.contains(QRegularExpression("Title: +Длинное название\n")), qPrintable(info));
        // A4 is 210 × 297 mm, about 595 × 842 points; the pattern allows for digits after the
        // point.
        QVERIFY2(info.contains(QRegularExpression("Page size: +595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)")),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Pages: +1\n")), qPrintable(info));
        const QStringList images = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
        // Below the two heading lines, the one picture of 16 × 12 pixels (and its mask, if any), at
        // the page's own 40 × 30 pixels of 1/96 inch, not at the zoom's: 16 pixels over 40/96 inch
        // are 38 per inch, 12 over 30/96 inch too.
        QVERIFY2(images.size() >= 3, qPrintable(images.join('\n')));
        // Runs of spaces become one, so the columns can be counted from 0: 2 is the kind, 3 and 4
        // the width and height in pixels, 12 and 13 the pixels per inch across and down. value()
        // gives an empty string for a column that is not there, so a short line fails the check.
        const QStringList picture = images.at(2).simplified().split(' ');
        QVERIFY2(picture.value(2) == "image" && picture.value(3) == "16" && picture.value(4) == "12" &&
                     picture.value(12) == "38" && picture.value(13) == "38",
                 qPrintable(images.join('\n')));
        // Any further line has to be a mask. A second picture, or the same one repeated on the
        // page, would fail here.
        for (const QString &line : images.mid(3))
            QVERIFY2(line.simplified().section(' ', 2, 2) == "smask", qPrintable(images.join('\n')));
        // The zoom on screen is left as it was.
        QCOMPARE(m_window->zoom(), 200);
        QCOMPARE(pictureSize(view()->document()), QSizeF(80, 60));
    }

    // The print dialog's PDF printer: the page goes whole into the file it names, proposed after the page.
    void printsToThePdfPrinter()
    {
        QVERIFY(open(location(books::keys(), "keys/tree.htm")));
        QTemporaryDir dir;
        const QString pdf = dir.filePath("страница.pdf");
        QString proposed;
        platform::testing::answerPrintDialog([&](platform::PrintDialog &dialog, QPrinter &) {
            proposed = dialog.pdfFileName;
            // Does what choosing the PDF printer and a file name would do in the dialog. The
            // printer handed to the lambda is left alone, so the page has to go to the one made
            // current here.
            platform::setCurrentPdfPrinter(pdf);
            return true;
        });
        keys(QKeySequence(Qt::CTRL | Qt::Key_P));
        // The proposal takes the page's file name without its folder, keys/tree.htm giving
        // tree.pdf, and puts it in the home folder.
        QCOMPARE(proposed, QDir::homePath() + "/tree.pdf");
        QVERIFY(QFile::exists(pdf));
        const QString info = run("pdfinfo", {pdf});
        if (info.isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        QVERIFY2(info.contains(QRegularExpression("Title: +Длинное название\n")), qPrintable(info));
        // Nothing but the file is left in its folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"страница.pdf"}));
        // The current printer belongs to the program and not to the window, so it outlives
        // cleanup(). A new one takes the place of the one that writes to this test's file.
        platform::setCurrentPrinter(platform::newPrinter(QString()));
    }

    void printCancelled()
    {
        QVERIFY(open(location(books::keys(), "keys/tree.htm")));
        QTemporaryDir dir;
        const QString pdf = dir.filePath("page.pdf");
        // Directs the printer to a file just as an accepted dialog would and then returns false,
        // so a missing file shows that the refusal was heeded and not that the printer had nowhere
        // to write.
        platform::testing::answerPrintDialog([&](platform::PrintDialog &, QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return false;
        });
        keys(QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(!QFile::exists(pdf));
    }

    // The keys move through the contents and the page follows after a pause, not at every step.
    void contentsFollowTheKeys()
    {
        QVERIFY(open(books::keys()));
        auto *tree = child<QTreeWidget>("contentsTree");
        tree->setFocus();
        QTRY_VERIFY(tree->hasFocus());
        QCOMPARE(tree->currentItem()->text(0), "Начало");
        // Two steps one right after the other, so the second comes before the pause after the
        // first is over. The page of the entry between them must not open.
        QTest::keyClick(tree, Qt::Key_Down);
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(tree->currentItem()->text(0), "Передачи");
        QCOMPARE(shown(), "keys/start.htm"); // not yet, and the page passed over never
        QTRY_COMPARE(shown(), "keys/gears.htm");
        // If there is a way back it leads to the start page, so the entry passed over has left no
        // page in the history.
        QVERIFY(!view()->isBackwardAvailable() || view()->historyUrl(-1).path() == "/keys/start.htm");
    }

    // An entry too long for the tree shows whole as a tool tip, as plain text; one that fits, none.
    void longEntriesShowWhole_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("tip");
        QTest::newRow("too long") << "Длинное название раздела, которое не помещается в ширину дерева содержания ни "
                                     "при каком разумном размере окна"
                                  << true;
        QTest::newRow("fits") << "Начало" << false;
    }
    void longEntriesShowWhole()
    {
        QFETCH(QString, entry);
        QFETCH(bool, tip);
        QVERIFY(open(books::keys()));
        auto *tree = child<QTreeWidget>("contentsTree");
        // Without the recursive flag only the top level is searched, and exactly one entry there
        // has to have this name.
        const QList<QTreeWidgetItem *> items = tree->findItems(entry, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        // The rectangle is in the viewport's coordinates, so the event goes to the viewport and
        // not to the tree; the tip's place on the screen is given separately.
        const QPoint at = tree->visualItemRect(items.first()).center();
        QHelpEvent event(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &event);
        if (tip) {
            QTRY_VERIFY(QToolTip::isVisible());
            // The paragraph tags make Qt take the tip as rich text, which wraps long lines. These
            // entries hold no characters that need escaping, so the name stands between the tags
            // unchanged.
            QCOMPARE(QToolTip::text(), "<p>" + entry + "</p>");
        } else {
            QVERIFY(!QToolTip::isVisible());
        }
        // The tool tip is shared by the whole program. Left showing after the long entry, it would
        // fail the next row, which expects none.
        QToolTip::hideText();
    }

    // A crafted index of 100,000 keywords: the window opens with the first 20,000 and narrows them
    // as the reader types, and a keyword leads to its page.
    void craftedIndexInTheWindow()
    {
        QString index;
        // The numbers are padded to six digits, 19990 becoming "слово 019990", so that the order
        // of the letters is also the order of the numbers and a typed start picks out a run of
        // neighbours.
        for (int i = 0; i < 100'000; ++i)
            index += QStringLiteral("<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"слово %1\">"
                                    "<param name=\"Local\" value=\"odd.htm\"></OBJECT>\n")
                         .arg(i, 6, 10, QLatin1Char('0'));
        const books::CraftedBook crafted(
            {{"index.htm", books::page("Начало", books::cp1251("<p>начало</p>"))},
             {"odd.htm", books::page("Страница слов", books::cp1251("<p>слова</p>"))},
             {"Crafted.hhk", books::cp1251("<HTML><BODY><UL>\n" + index + "</UL></BODY></HTML>\n")}});
        QVERIFY(open(crafted.path()));
        auto *list = child<QTreeWidget>("indexList");
        QCOMPARE(list->topLevelItemCount(), 20'000);
        keys(QKeySequence(Qt::ALT | Qt::Key_2));
        auto *indexEdit = child<QLineEdit>("indexEdit");
        QTRY_COMPARE(QApplication::focusWidget(), indexEdit);
        // Eleven characters leave one digit open, so ten keywords match. They are the last ten of
        // the 20,000 in the list, which runs from 000000 to 019999.
        type(indexEdit, "слово 01999");
        // Entries that do not match stay in the list and are only hidden, so topLevelItemCount()
        // would not change; the ones not hidden are counted instead.
        int visible = 0;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            visible += list->topLevelItem(i)->isHidden() ? 0 : 1;
        QCOMPARE(visible, 10); // слово 019990 … слово 019999
        QCOMPARE(list->currentItem()->text(0), "слово 019990");
        QTest::keyClick(indexEdit, Qt::Key_Return);
        QTRY_COMPARE(shown(), "odd.htm");
    }

    // The first size: as before where there is room, never larger than the screen's free area.
    void fitsTheScreen()
    {
        QVERIFY(open(books::keys()));
        const QRect room = m_window->screen()->availableGeometry();
        QVERIFY2(m_window->width() <= room.width() && m_window->height() <= room.height(),
                 qPrintable(QStringLiteral("%1×%2 on %3×%4")
                                .arg(m_window->width())
                                .arg(m_window->height())
                                .arg(room.width())
                                .arg(room.height())));
        // Room is left for the window's frame: 8 pixels across and 32 down. A free area of 800 ×
        // 600 gives a window of 792 × 568, one of 1920 × 1080 the full 1000 × 700.
        QCOMPARE(m_window->width(), std::min(1000, room.width() - 8));
        QCOMPARE(m_window->height(), std::min(700, room.height() - 32));
    }
};

// The class with Q_OBJECT stands in a source file and not in a header, so moc's output for it is
// included at the end, after the class is complete.
TORKAN_TEST_MAIN(TestHelpTabs)
#include "tst_helptabs.moc"
