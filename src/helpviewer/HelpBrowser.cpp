#include "HelpBrowser.h"

#include "HelpBook.h"
#include "PageCheck.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>

namespace helpviewer {
namespace {

// What a picture the file lacks, or one that cannot be decoded within bounds, is shown as. It must
// be a picture: given none, Qt's image handler loads the name the page gave from the disk itself
// (beside the working folder, under each of its picture endings).
QImage missingPicture()
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The browser's document. Its own way of loading a resource that nobody answered reads a local file
// by whatever name the page gave (an absolute path, a "file:" address, a name beside the working
// folder), so every request goes to the browser, and an empty answer stays empty.
class HelpDocument : public QTextDocument
{
public:
    explicit HelpDocument(HelpBrowser *browser) : QTextDocument(browser), m_browser(browser) {}

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        const QVariant value = m_browser->loadResource(type, name);
        if (value.isValid())
            return value;
        return type == QTextDocument::ImageResource ? QVariant(missingPicture()) : QVariant(QString());
    }

private:
    HelpBrowser *m_browser;
};

} // namespace

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setDocument(new HelpDocument(this));
    // Links are followed by the window, which knows which of them leave the file.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void HelpBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    m_pictures.clear();
    m_picturesBytes = 0;
    QTextBrowser::doSetSource(name, type);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    if (!m_book || name.scheme() != pageScheme())
        return type == QTextDocument::ImageResource ? QVariant(missingPicture()) : QVariant(QString());
    switch (type) {
    case QTextDocument::HtmlResource:
        return m_book->page(name);
    case QTextDocument::StyleSheetResource: {
        const QString text = m_book->text(name);
        return text.size() > PageBounds::largestPage ? QString() : text;
    }
    default:
        return picture(name);
    }
}

QVariant HelpBrowser::picture(const QUrl &name)
{
    const auto known = m_pictures.constFind(name);
    if (known != m_pictures.cend())
        return *known;
    QByteArray data = m_book->data(name);
    if (data.isEmpty()) {
        // one image shared by every picture the file lacks
        static const QImage missing = missingPicture();
        m_pictures.insert(name, missing);
        return missing;
    }
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    QImage image;
    const QSize size = reader.size();
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (size.isValid() && bytes <= largestPictures - m_picturesBytes && reader.read(&image) && !image.isNull())
        m_picturesBytes += image.sizeInBytes();
    else
        image = missingPicture();
    m_pictures.insert(name, image);
    return image;
}

} // namespace helpviewer
