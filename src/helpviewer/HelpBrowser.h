// The page view: a text browser that takes every page, picture and style sheet out of the help file
// and nothing from anywhere else.
#pragma once

#include <QTextBrowser>

namespace helpviewer {

class HelpBook;

class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget *parent = nullptr);

    void setBook(const HelpBook *book) { m_book = book; }

    QVariant loadResource(int type, const QUrl &name) override;

private:
    const HelpBook *m_book = nullptr;
};

} // namespace helpviewer
