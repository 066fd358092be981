// The viewer's window: the contents, the keyword index and the full-text search in tabs beside the
// page; back, forward and the start page; find in page, zoom and print.
#pragma once

#include "Index.h"

#include <QFont>
#include <QMainWindow>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <memory>

class QTreeWidgetItem;
class QTreeWidget;
class QThread;
class QLabel;

namespace Ui {
class HelpWindow;
}

namespace helpviewer {

class HelpBook;
class HelpBrowser;
class FindBar;
class SearchIndex;

class HelpWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Shows the book's start page. The book must outlive the window.
    explicit HelpWindow(const HelpBook &book, QWidget *parent = nullptr);
    ~HelpWindow() override;

    HelpBrowser *pageView() const;
    FindBar *findBar() const { return m_findBar; }
    // The zoom of the page, in per cent.
    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    // The hits of the last search chosen in the page shown, in order, and the one at the cursor.
    const QList<QTextCursor> &hits() const { return m_hits; }
    int currentHit() const { return m_hit; }
    // Whether the full-text index is built: on a thread of its own, once the search tab is first
    // shown or a search first asked for.
    bool searchReady() const { return m_search != nullptr; }
    const KeywordIndex &keywordIndex() const { return m_index; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillContents();
    void openPage(const QUrl &url);
    void followLink(const QUrl &url);
    void pageShown(const QUrl &url);
    void itemChosen(QTreeWidgetItem *item);

    void fillIndex();
    void filterIndex(const QString &typed);
    void keywordChosen();
    void startSearchIndex();
    void runSearch();
    void resultChosen();
    void markHits();
    void goToHit(int step);
    void findAgain(bool backward);
    void printPage();
    void closeFindBarOrWindow();
    bool showWholeText(QTreeWidget *tree, QEvent *event);

    std::unique_ptr<Ui::HelpWindow> ui;
    const HelpBook &m_book;
    KeywordIndex m_index;
    std::unique_ptr<SearchIndex> m_search;
    // The thread building it, and what it built, taken over once it has finished.
    std::unique_ptr<QThread> m_indexing;
    std::unique_ptr<SearchIndex> m_built;
    bool m_searchWaiting = false;
    FindBar *m_findBar = nullptr;
    QLabel *m_indexStatus = nullptr;
    QFont m_pageFont;
    int m_zoom = 100;
    // The page whose hits are to be marked when it is shown, and the words marked.
    QUrl m_hitPage;
    QStringList m_hitTerms;
    QList<QTextCursor> m_hits;
    int m_hit = -1;
    // Moving through the contents with the keys shows each page after this pause.
    QTimer m_treeFollow;
};

} // namespace helpviewer
