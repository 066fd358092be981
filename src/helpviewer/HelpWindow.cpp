#include "HelpWindow.h"

#include "HelpBook.h"
#include "HelpBrowser.h"
#include "ui_HelpWindow.h"

#include "platform/Application.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidgetItemIterator>

namespace helpviewer {
namespace {

constexpr int pageRole = Qt::UserRole;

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
    fillContents();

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

    // Closed from the keyboard as the program's own windows are: Esc as a dialog, Ctrl+W as a document.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto *closeKey = new QShortcut(keys, this);
        connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    }

    ui->actionBack->setEnabled(false);
    ui->actionForward->setEnabled(false);
    openPage(m_book.startUrl());
}

HelpWindow::~HelpWindow() = default;

HelpBrowser *HelpWindow::pageView() const
{
    return ui->pageView;
}

void HelpWindow::fillContents()
{
    // With a stack of its own, as deep as the sitemap's bounds let the tree be. Names are plain
    // text, in the tool tip too (escaped, since a tool tip would render markup as rich text).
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

} // namespace helpviewer
