// The viewer's window: the contents tree beside the page, back, forward and the start page.
#pragma once

#include <QMainWindow>
#include <memory>

class QTreeWidgetItem;

namespace Ui {
class HelpWindow;
}

namespace helpviewer {

class HelpBook;
class HelpBrowser;

class HelpWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Shows the book's start page. The book must outlive the window.
    explicit HelpWindow(const HelpBook &book, QWidget *parent = nullptr);
    ~HelpWindow() override;

    HelpBrowser *pageView() const;

private:
    void fillContents();
    void openPage(const QUrl &url);
    void followLink(const QUrl &url);
    void pageShown(const QUrl &url);
    void itemChosen(QTreeWidgetItem *item);

    std::unique_ptr<Ui::HelpWindow> ui;
    const HelpBook &m_book;
};

} // namespace helpviewer
