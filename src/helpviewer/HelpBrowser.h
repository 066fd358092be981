// The page view: a text browser that takes every page, picture and style sheet out of the help file
// and nothing from anywhere else.
#pragma once

#include <QHash>
#include <QTextBrowser>
#include <QUrl>

namespace helpviewer {

class HelpBook;

class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    // Decoded pictures one page may show, in bytes; a picture beyond it is shown as a missing one.
    static constexpr qint64 largestPictures = 128 * 1024 * 1024;

    explicit HelpBrowser(QWidget *parent = nullptr);

    void setBook(const HelpBook *book) { m_book = book; }

    // Everything the browser and its document ask for, under any scheme and any path, is answered
    // from the book or with nothing: a page the book lacks is its notice page, a missing picture an
    // empty one, a missing style sheet an empty text. Nothing is ever looked for on the disk.
    QVariant loadResource(int type, const QUrl &name) override;

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    QVariant picture(const QUrl &name);

    const HelpBook *m_book = nullptr;
    QHash<QUrl, QVariant> m_pictures; // of the page shown
    qint64 m_picturesBytes = 0;
};

} // namespace helpviewer
