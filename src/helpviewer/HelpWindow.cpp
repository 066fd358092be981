#include "HelpWindow.h"

#include "FindBar.h"
#include "HelpBook.h"
#include "HelpBrowser.h"
#include "PageText.h"
#include "PageZoom.h"
#include "Search.h"
#include "ui_HelpWindow.h"

#include "platform/Application.h"
#include "platform/CurrentPrinter.h"
#include "platform/PrintDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QThread>
#include <QToolTip>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdio>
#include <optional>
#include <utility>

namespace helpviewer {
namespace {

constexpr int pageRole = Qt::UserRole;
constexpr int entryRole = Qt::UserRole + 1;

// The pause after a key moves through the contents before the page is shown: holding a key down
// does not load every page on the way.
constexpr int treeFollowMs = 300;
// Hits marked in a page at most; a crafted page of one word repeated costs no more.
constexpr int mostHits = 5'000;

void noteOnStandardError(const QString &file, const QString &what, const QStringList &notes)
{
    for (const QString &note : notes)
        std::fprintf(stderr, "torkan-help: %s: %s: %s\n", qPrintable(file), qPrintable(what), qPrintable(note));
    if (!notes.isEmpty())
        std::fflush(stderr);
}

} // namespace

HelpWindow::HelpWindow(const HelpBook &book, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::HelpWindow>()), m_book(book)
{
    ui->setupUi(this);
    ui->actionBack->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    ui->actionForward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    ui->actionHome->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    ui->splitter->setStretchFactor(1, 1);
    ui->splitter->setSizes({320, 680});
    ui->pageView->setBook(&m_book);
    // Never larger than the screen's free area, at any scale; the frame's edges still fit.
    if (const QScreen *screen = this->screen()) {
        const QSize room = screen->availableGeometry().size() - QSize(8, 32);
        resize(size().boundedTo(room.expandedTo(QSize(320, 240))));
    }
    m_findBar = new FindBar(ui->pageView, ui->pagePane);
    ui->pageLayout->addWidget(m_findBar);
    m_findBar->hide();
    m_pageFont = ui->pageView->document()->defaultFont();
    fillContents();
    fillIndex();

    platform::connectHandler(ui->actionBack, &QAction::triggered, this, [this] { ui->pageView->backward(); });
    platform::connectHandler(ui->actionForward, &QAction::triggered, this, [this] { ui->pageView->forward(); });
    platform::connectHandler(ui->actionHome, &QAction::triggered, this, [this] { openPage(m_book.homeUrl()); });
    // straight to Qt's own slots: no code of ours runs there, so no handler is needed
    connect(ui->pageView, &QTextBrowser::backwardAvailable, ui->actionBack, &QAction::setEnabled);
    connect(ui->pageView, &QTextBrowser::forwardAvailable, ui->actionForward, &QAction::setEnabled);
    platform::connectHandler(ui->pageView, &QTextBrowser::sourceChanged, this,
                             [this](const QUrl &url) { pageShown(url); });
    platform::connectHandler(ui->pageView, &QTextBrowser::anchorClicked, this,
                             [this](const QUrl &url) { followLink(url); });
    platform::connectHandler(ui->contentsTree, &QTreeWidget::itemClicked, this,
                             [this](QTreeWidgetItem *item) { itemChosen(item); });
    platform::connectHandler(ui->contentsTree, &QTreeWidget::itemActivated, this,
                             [this](QTreeWidgetItem *item) { itemChosen(item); });

    // Closed from the keyboard as the program's own windows are: Esc as a dialog (the find bar first,
    // when it is open), Ctrl+W as a document.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    platform::connectHandler(escape, &QShortcut::activated, this, [this] { closeFindBarOrWindow(); });
    auto *closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    // The contents follow the keys after a pause; a click opens at once, as before.
    m_treeFollow.setSingleShot(true);
    m_treeFollow.setInterval(treeFollowMs);
    platform::connectHandler(&m_treeFollow, &QTimer::timeout, this, [this] {
        if (QTreeWidgetItem *item = ui->contentsTree->currentItem())
            itemChosen(item);
    });
    platform::connectHandler(ui->contentsTree, &QTreeWidget::currentItemChanged, this, [this] {
        if (ui->contentsTree->hasFocus())
            m_treeFollow.start();
    });
    ui->contentsTree->viewport()->installEventFilter(this);
    ui->indexList->viewport()->installEventFilter(this);

    // The tabs.
    const struct
    {
        QKeySequence keys;
        QWidget *tab;
        QWidget *focus;
    } tabs[] = {{QKeySequence(Qt::ALT | Qt::Key_1), ui->contentsTab, ui->contentsTree},
                {QKeySequence(Qt::ALT | Qt::Key_2), ui->indexTab, ui->indexEdit},
                {QKeySequence(Qt::ALT | Qt::Key_3), ui->searchTab, ui->searchEdit}};
    for (const auto &tab : tabs) {
        auto *key = new QShortcut(tab.keys, this);
        QWidget *page = tab.tab;
        QWidget *focus = tab.focus;
        platform::connectHandler(key, &QShortcut::activated, this, [this, page, focus] {
            ui->navigationTabs->setCurrentWidget(page);
            focus->setFocus();
        });
    }

    // The index.
    platform::connectHandler(ui->indexEdit, &QLineEdit::textChanged, this,
                             [this](const QString &text) { filterIndex(text); });
    platform::connectHandler(ui->indexEdit, &QLineEdit::returnPressed, this, [this] { keywordChosen(); });
    platform::connectHandler(ui->indexList, &QTreeWidget::itemActivated, this, [this] { keywordChosen(); });
    platform::connectHandler(ui->indexShow, &QPushButton::clicked, this, [this] { keywordChosen(); });
    ui->indexEdit->installEventFilter(this);

    // The search; its index is begun as soon as the reader turns to it.
    platform::connectHandler(ui->navigationTabs, &QTabWidget::currentChanged, this, [this] {
        if (ui->navigationTabs->currentWidget() == ui->searchTab)
            startSearchIndex();
    });
    platform::connectHandler(ui->searchEdit, &QLineEdit::returnPressed, this, [this] { runSearch(); });
    platform::connectHandler(ui->searchButton, &QPushButton::clicked, this, [this] { runSearch(); });
    platform::connectHandler(ui->searchResults, &QListWidget::itemActivated, this, [this] { resultChosen(); });
    platform::connectHandler(ui->searchShow, &QPushButton::clicked, this, [this] { resultChosen(); });

    // Find in page, its keys also after the search's hits.
    platform::connectHandler(ui->actionFind, &QAction::triggered, this, [this] { m_findBar->open(); });
    auto *next = new QShortcut(QKeySequence(Qt::Key_F3), this);
    platform::connectHandler(next, &QShortcut::activated, this, [this] { findAgain(false); });
    auto *previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    platform::connectHandler(previous, &QShortcut::activated, this, [this] { findAgain(true); });

    // Zoom: Ctrl++ (and Ctrl+=, where + needs Shift), Ctrl+−, Ctrl+0, Ctrl+wheel.
    ui->actionZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ui->actionZoomOut->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::Key_Underscore)});
    platform::connectHandler(ui->actionZoomIn, &QAction::triggered, this, [this] { setZoom(zoomedIn(m_zoom)); });
    platform::connectHandler(ui->actionZoomOut, &QAction::triggered, this, [this] { setZoom(zoomedOut(m_zoom)); });
    platform::connectHandler(ui->actionZoomReset, &QAction::triggered, this, [this] { setZoom(100); });
    ui->pageView->viewport()->installEventFilter(this);

    platform::connectHandler(ui->actionPrint, &QAction::triggered, this, [this] { printPage(); });

    ui->actionBack->setEnabled(false);
    ui->actionForward->setEnabled(false);
    openPage(m_book.startUrl());
}

HelpWindow::~HelpWindow()
{
    // The thread reads the book and writes into this window; it ends within the search's bounds.
    if (m_indexing)
        m_indexing->wait();
}

HelpBrowser *HelpWindow::pageView() const
{
    return ui->pageView;
}

void HelpWindow::fillContents()
{
    // With a stack of its own, as deep as the sitemap's bounds let the tree be. Names are plain
    // text, in the tool tip too (escaped, since a tool tip would render markup as rich text); the
    // window shows the tool tip only for a name too long for the tree.
    QList<std::pair<const QList<ContentsEntry> *, QTreeWidgetItem *>> pending{{&m_book.contents(), nullptr}};
    while (!pending.isEmpty()) {
        const auto [entries, parent] = pending.takeLast();
        for (const ContentsEntry &entry : *entries) {
            auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(ui->contentsTree);
            item->setText(0, entry.name);
            item->setToolTip(0, QStringLiteral("<p>%1</p>").arg(entry.name.toHtmlEscaped()));
            if (!entry.local.isEmpty())
                item->setData(0, pageRole, m_book.urlOf(entry.local));
            if (!entry.children.isEmpty())
                pending.append({&entry.children, item});
        }
    }
    ui->contentsTree->expandAll();
}

void HelpWindow::openPage(const QUrl &url)
{
    ui->pageView->setSource(url, QTextDocument::HtmlResource);
}

void HelpWindow::followLink(const QUrl &url)
{
    const HelpBook::Link link = m_book.follow(url);
    switch (link.kind) {
    case HelpBook::Link::Page:
        openPage(link.url);
        break;
    case HelpBook::Link::External:
        QDesktopServices::openUrl(link.url);
        break;
    case HelpBook::Link::OtherFile:
        // Another file gets a viewer of its own, as the program starts one: no shell, forgotten.
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {link.location});
        break;
    case HelpBook::Link::Ignored:
        break;
    }
}

void HelpWindow::pageShown(const QUrl &url)
{
    if (m_zoom != 100)
        applyZoom(ui->pageView->document(), m_pageFont, m_zoom);
    if (!m_hitPage.isEmpty() && url.path().compare(m_hitPage.path(), Qt::CaseInsensitive) == 0) {
        markHits();
    } else {
        m_hitPage.clear();
        m_hitTerms.clear();
        markHits();
    }

    const QString page = ui->pageView->documentTitle();
    setWindowTitle(page.isEmpty() || page == m_book.title() ? m_book.title()
                                                            : page + QStringLiteral(" — ") + m_book.title());

    // The tree follows the page without opening it again: the entry of this very anchor, else one
    // of the same page.
    const QSignalBlocker blocker(ui->contentsTree);
    QTreeWidgetItem *exact = nullptr;
    QTreeWidgetItem *samePage = nullptr;
    for (QTreeWidgetItemIterator it(ui->contentsTree); *it && !exact; ++it) {
        const QUrl local = (*it)->data(0, pageRole).toUrl();
        if (local.isEmpty() || local.path().compare(url.path(), Qt::CaseInsensitive) != 0)
            continue;
        if (local.fragment() == url.fragment())
            exact = *it;
        else if (!samePage)
            samePage = *it;
    }
    if (QTreeWidgetItem *match = exact ? exact : samePage) {
        ui->contentsTree->setCurrentItem(match);
        ui->contentsTree->scrollToItem(match);
    } else {
        ui->contentsTree->setCurrentItem(nullptr);
    }
}

void HelpWindow::itemChosen(QTreeWidgetItem *item)
{
    const QUrl url = item->data(0, pageRole).toUrl();
    // A heading opens nothing; its arrow or a double click folds it.
    if (!url.isEmpty() && url != ui->pageView->source())
        openPage(url);
}

void HelpWindow::fillIndex()
{
    m_index = readKeywordIndex(m_book);
    noteOnStandardError(m_book.filePath(), QStringLiteral("указатель"), m_index.notes);
    QList<QTreeWidgetItem *> above;
    QList<QTreeWidgetItem *> top;
    for (qsizetype i = 0; i < m_index.entries.size(); ++i) {
        const IndexEntry &entry = m_index.entries.at(i);
        above.resize(std::min<qsizetype>(above.size(), entry.level));
        auto *item = new QTreeWidgetItem;
        item->setText(0, entry.keyword);
        item->setData(0, entryRole, int(i));
        if (above.isEmpty())
            top.append(item);
        else
            above.last()->addChild(item);
        above.append(item);
    }
    ui->indexList->addTopLevelItems(top);
    ui->indexList->expandAll();
    if (ui->indexList->topLevelItemCount() > 0)
        ui->indexList->setCurrentItem(ui->indexList->topLevelItem(0));
    // What the list cannot show by itself: that nothing starts with what was typed.
    m_indexStatus = new QLabel(ui->indexTab);
    m_indexStatus->setObjectName(QStringLiteral("indexStatus"));
    m_indexStatus->setAccessibleName(QStringLiteral("Итог поиска в указателе"));
    m_indexStatus->setWordWrap(true);
    m_indexStatus->setTextFormat(Qt::PlainText);
    m_indexStatus->hide();
    ui->indexLayout->insertWidget(ui->indexLayout->indexOf(ui->indexList), m_indexStatus);
    const bool any = !m_index.entries.isEmpty();
    ui->indexShow->setEnabled(any);
    ui->indexEdit->setEnabled(any);
    if (!any)
        ui->indexEdit->setPlaceholderText(QStringLiteral("В файле нет указателя"));
}

void HelpWindow::filterIndex(const QString &typed)
{
    const QList<bool> shown = shownEntries(m_index.entries, typed);
    const int first = firstEntry(m_index.entries, typed);
    QTreeWidgetItem *current = nullptr;
    for (QTreeWidgetItemIterator it(ui->indexList); *it; ++it) {
        const int entry = (*it)->data(0, entryRole).toInt();
        (*it)->setHidden(!shown.value(entry));
        if (entry == first)
            current = *it;
    }
    ui->indexList->setCurrentItem(current);
    if (current)
        ui->indexList->scrollToItem(current, QAbstractItemView::PositionAtTop);
    ui->indexShow->setEnabled(current != nullptr);
    m_indexStatus->setText(QStringLiteral("Нет ключевых слов, начинающихся с «%1»").arg(typed.trimmed().left(100)));
    m_indexStatus->setVisible(!current && !typed.trimmed().isEmpty());
}

void HelpWindow::keywordChosen()
{
    QTreeWidgetItem *item = ui->indexList->currentItem();
    if (!item || item->isHidden())
        return;
    const IndexEntry &entry = m_index.entries.at(item->data(0, entryRole).toInt());
    if (entry.pages.isEmpty()) {
        // "See Also" leads to another keyword of the list, never further: no chain to follow.
        if (!entry.seeAlso.isEmpty())
            ui->indexEdit->setText(entry.seeAlso);
        else if (item->childCount() > 0)
            ui->indexList->setCurrentItem(item->child(0));
        return;
    }
    if (entry.pages.size() == 1) {
        openPage(m_book.urlOf(entry.pages.first().local));
        return;
    }
    // Several pages: the reader picks one, as in every help viewer.
    auto *dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("topicChooser"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Найденные разделы"));
    auto *layout = new QVBoxLayout(dialog);
    auto *label = new QLabel(QStringLiteral("Ключевое слово «%1» есть в разделах:").arg(entry.keyword), dialog);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    auto *list = new QListWidget(dialog);
    list->setObjectName(QStringLiteral("topicList"));
    list->setAccessibleName(QStringLiteral("Разделы"));
    label->setBuddy(list);
    for (const IndexPage &page : entry.pages) {
        QString title = page.title;
        if (title.isEmpty()) {
            const QString html = m_book.page(m_book.urlOf(page.local));
            title = extractText(html, 0).title;
        }
        auto *row = new QListWidgetItem(title.isEmpty() ? page.local : title, list);
        row->setData(Qt::UserRole, m_book.urlOf(page.local));
    }
    list->setCurrentRow(0);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Показать"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(list, &QListWidget::itemActivated, dialog, &QDialog::accept);
    platform::connectHandler(dialog, &QDialog::accepted, this, [this, list] {
        if (const QListWidgetItem *row = list->currentItem())
            openPage(row->data(Qt::UserRole).toUrl());
    });
    dialog->open();
}

void HelpWindow::startSearchIndex()
{
    if (m_search || m_indexing)
        return;
    // Off the interface thread: a large file's pages take a while to read, and the window stays
    // usable meanwhile (the reader is still typing the words).
    m_indexing.reset(QThread::create([this] { m_built = buildSearchIndex(m_book); }));
    platform::connectHandler(m_indexing.get(), &QThread::finished, this, [this] {
        m_search = std::move(m_built);
        noteOnStandardError(m_book.filePath(), QStringLiteral("поиск"), m_search->notes());
        if (std::exchange(m_searchWaiting, false))
            runSearch();
    });
    m_indexing->start(QThread::LowPriority);
}

void HelpWindow::runSearch()
{
    const QString query = ui->searchEdit->text();
    ui->searchResults->clear();
    if (!m_search) {
        m_searchWaiting = true;
        ui->searchStatus->setText(QStringLiteral("Идёт чтение страниц для поиска…"));
        startSearchIndex();
        return;
    }
    const SearchIndex &index = *m_search;
    if (index.termsOf(query).isEmpty()) {
        ui->searchStatus->setText(QStringLiteral("Введите слова для поиска"));
        return;
    }
    const QList<SearchIndex::Result> results = index.search(query);
    const int terms = int(index.termsOf(query).size());
    for (const SearchIndex::Result &result : results) {
        auto *item = new QListWidgetItem(result.title + QLatin1Char('\n') + result.context, ui->searchResults);
        item->setData(Qt::UserRole, result.url);
        item->setToolTip(QStringLiteral("<p>") + result.context.toHtmlEscaped() + QStringLiteral("</p>"));
        if (result.matched == terms) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    if (results.isEmpty()) {
        ui->searchStatus->setText(QStringLiteral("Ничего не найдено"));
    } else {
        ui->searchStatus->setText(QStringLiteral("Найдено страниц: %1").arg(results.size()));
        ui->searchResults->setCurrentRow(0);
    }
}

void HelpWindow::resultChosen()
{
    const QListWidgetItem *item = ui->searchResults->currentItem();
    if (!item)
        return;
    const QUrl url = item->data(Qt::UserRole).toUrl();
    m_hitPage = url;
    m_hitTerms = m_search ? m_search->termsOf(ui->searchEdit->text()) : QStringList();
    if (url.path().compare(ui->pageView->source().path(), Qt::CaseInsensitive) == 0)
        markHits();
    else
        openPage(url);
}

void HelpWindow::markHits()
{
    m_hits.clear();
    m_hit = -1;
    QList<QTextEdit::ExtraSelection> marks;
    if (!m_hitTerms.isEmpty()) {
        Stemmer stemmer;
        QTextCharFormat marked;
        marked.setBackground(QColor(255, 230, 80));
        marked.setForeground(Qt::black);
        const QTextDocument *document = ui->pageView->document();
        for (QTextBlock block = document->begin(); block.isValid() && m_hits.size() < mostHits; block = block.next()) {
            const QString text = block.text();
            forEachWord(text, [&](const Word &word) {
                if (!m_hitTerms.contains(stemmer.term(QStringView(text).mid(word.start, word.length))))
                    return true;
                QTextCursor cursor(block);
                cursor.setPosition(block.position() + int(word.start));
                cursor.setPosition(block.position() + int(word.start + word.length), QTextCursor::KeepAnchor);
                m_hits.append(cursor);
                marks.append({cursor, marked});
                return m_hits.size() < mostHits;
            });
        }
    }
    ui->pageView->setExtraSelections(marks);
    if (!m_hits.isEmpty())
        goToHit(1);
}

void HelpWindow::goToHit(int step)
{
    if (m_hits.isEmpty())
        return;
    const int count = int(m_hits.size());
    m_hit = m_hit < 0 ? (step > 0 ? 0 : count - 1) : ((m_hit + step) % count + count) % count;
    ui->pageView->setTextCursor(m_hits.at(m_hit));
    ui->pageView->ensureCursorVisible();
}

void HelpWindow::findAgain(bool backward)
{
    // The find bar's text when it is open or was used; else the search's hits.
    if (m_findBar->isVisible() || (m_hits.isEmpty() && !m_findBar->edit()->text().isEmpty())) {
        if (m_findBar->edit()->text().isEmpty())
            m_findBar->open();
        else if (backward)
            m_findBar->findPrevious();
        else
            m_findBar->findNext();
        return;
    }
    goToHit(backward ? -1 : 1);
}

void HelpWindow::closeFindBarOrWindow()
{
    if (m_findBar->isVisible()) {
        m_findBar->hide();
        ui->pageView->setFocus();
        return;
    }
    close();
}

void HelpWindow::setZoom(int percent)
{
    percent = std::clamp(percent, zoomSteps().first(), zoomSteps().last());
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    applyZoom(ui->pageView->document(), m_pageFont, m_zoom);
    ui->actionZoomReset->setText(QStringLiteral("%1 %").arg(m_zoom));
    ui->actionZoomIn->setEnabled(m_zoom < zoomSteps().last());
    ui->actionZoomOut->setEnabled(m_zoom > zoomSteps().first());
}

void HelpWindow::printPage()
{
    // A run that failed, or a queue that is gone, is not what this dialog is to propose.
    platform::readyCurrentPrinter();
    platform::PrintDialog dialog;
    dialog.offerPrintToFile = false; // that box means RTF, which is for reports
    // The PDF printer proposes a file named after the page, in the home folder as the reports'.
    const QString page = QFileInfo(ui->pageView->source().path()).completeBaseName();
    dialog.pdfFileName = QDir::homePath() + QLatin1Char('/') + (page.isEmpty() ? QStringLiteral("Справка") : page) +
                         QStringLiteral(".pdf");
    if (!dialog.execute(this))
        return;
    QPrinter &printer = platform::currentPrinter();
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    const QString title = ui->pageView->documentTitle();
    printer.setDocName(title.isEmpty() ? m_book.title() : title);
    // A copy at the page's own size, given the pictures the page shows (a copy would look them up
    // by their names alone, without the page's address).
    const QTextDocument *shownPage = ui->pageView->document();
    std::unique_ptr<QTextDocument> copy(shownPage->clone());
    copy->setBaseUrl(shownPage->baseUrl());
    copy->setMetaInformation(QTextDocument::DocumentUrl, shownPage->metaInformation(QTextDocument::DocumentUrl));
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat format = it.fragment().charFormat(); format.isImageFormat()) {
                const QUrl name(format.toImageFormat().name());
                copy->addResource(QTextDocument::ImageResource, name,
                                  shownPage->resource(QTextDocument::ImageResource, name));
            }
    applyZoom(copy.get(), m_pageFont, 100);
    // Into a PDF file as saving writes one: whole or not at all (an error names the file).
    std::optional<platform::PdfFileOutput> file;
    if (platform::currentIsPdfPrinter())
        file.emplace(printer);
    copy->print(&printer);
    if (file)
        file->commit();
}

bool HelpWindow::showWholeText(QTreeWidget *tree, QEvent *event)
{
    const auto *help = static_cast<QHelpEvent *>(event);
    const QTreeWidgetItem *item = tree->itemAt(help->pos());
    if (!item) {
        QToolTip::hideText();
        return true;
    }
    const QRect rect = tree->visualItemRect(item);
    const int visible = std::min(rect.right(), tree->viewport()->width()) - rect.left();
    const QString text = item->text(0);
    if (tree->fontMetrics().horizontalAdvance(text) + 8 <= visible) {
        QToolTip::hideText();
        return true;
    }
    // Plain text however it looks: a name holding markup is shown as written, never rendered.
    QToolTip::showText(help->globalPos(),
                       QStringLiteral("<p>") + text.left(2000).toHtmlEscaped() +
                           (text.size() > 2000 ? QStringLiteral("…") : QString()) + QStringLiteral("</p>"),
                       tree->viewport(), rect);
    return true;
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        if (watched == ui->contentsTree->viewport())
            return showWholeText(ui->contentsTree, event);
        if (watched == ui->indexList->viewport())
            return showWholeText(ui->indexList, event);
    }
    if (watched == ui->pageView->viewport() && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            if (wheel->angleDelta().y() > 0)
                setZoom(zoomedIn(m_zoom));
            else if (wheel->angleDelta().y() < 0)
                setZoom(zoomedOut(m_zoom));
            return true;
        }
    }
    if (watched == ui->indexEdit && event->type() == QEvent::KeyPress) {
        // The arrows move through the list while the keyboard stays in the edit.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp ||
            key->key() == Qt::Key_PageDown) {
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(ui->indexList, &copy);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace helpviewer
