#include "PageZoom.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>

namespace helpviewer {
namespace {

// The page's own sizes, kept in the formats the first time the page is zoomed.
enum OwnSize {
    OwnPointSize = QTextFormat::UserProperty + 1,
    OwnPixelSize,
    OwnWidth,
    OwnHeight,
    OwnKept,
};

QSizeF naturalSize(QTextDocument *document, const QTextImageFormat &image)
{
    const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(image.name()));
    if (resource.canConvert<QImage>() && resource.typeId() == QMetaType::QImage)
        return resource.value<QImage>().size();
    if (resource.typeId() == QMetaType::QPixmap)
        return resource.value<QPixmap>().size();
    if (resource.typeId() == QMetaType::QByteArray) {
        QImage image;
        image.loadFromData(resource.toByteArray());
        return image.size();
    }
    return {};
}

} // namespace

const QList<int> &zoomSteps()
{
    static const QList<int> steps = {50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
    return steps;
}

int zoomedIn(int percent)
{
    for (int step : zoomSteps())
        if (step > percent)
            return step;
    return zoomSteps().last();
}

int zoomedOut(int percent)
{
    for (auto it = zoomSteps().crbegin(); it != zoomSteps().crend(); ++it)
        if (*it < percent)
            return *it;
    return zoomSteps().first();
}

void applyZoom(QTextDocument *document, const QFont &font, int percent)
{
    const double factor = percent / 100.0;
    QFont scaled = font;
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, int(font.pixelSize() * factor + 0.5)));
    document->setDefaultFont(scaled);

    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    // Formats are collected first: setting one may merge fragments under a running iterator.
    struct Change
    {
        int position, length;
        QTextCharFormat format;
    };
    QList<Change> changes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(OwnKept)) {
                format.setProperty(OwnKept, true);
                if (format.hasProperty(QTextFormat::FontPointSize))
                    format.setProperty(OwnPointSize, format.fontPointSize());
                if (format.hasProperty(QTextFormat::FontPixelSize))
                    format.setProperty(OwnPixelSize, format.intProperty(QTextFormat::FontPixelSize));
                if (format.isImageFormat()) {
                    const QTextImageFormat image = format.toImageFormat();
                    QSizeF size(image.width(), image.height());
                    if (size.width() <= 0 || size.height() <= 0) {
                        const QSizeF natural = naturalSize(document, image);
                        if (size.width() <= 0 && size.height() > 0 && natural.height() > 0)
                            size.setWidth(natural.width() * size.height() / natural.height());
                        else if (size.height() <= 0 && size.width() > 0 && natural.width() > 0)
                            size.setHeight(natural.height() * size.width() / natural.width());
                        else if (size.width() <= 0 && size.height() <= 0)
                            size = natural;
                    }
                    if (size.width() > 0 && size.height() > 0) {
                        format.setProperty(OwnWidth, size.width());
                        format.setProperty(OwnHeight, size.height());
                    }
                }
            }
            if (format.hasProperty(OwnPointSize))
                format.setFontPointSize(format.doubleProperty(OwnPointSize) * factor);
            if (format.hasProperty(OwnPixelSize))
                format.setProperty(QTextFormat::FontPixelSize,
                                   std::max(1, int(format.intProperty(OwnPixelSize) * factor + 0.5)));
            if (format.hasProperty(OwnWidth)) {
                QTextImageFormat image = format.toImageFormat();
                image.setWidth(format.doubleProperty(OwnWidth) * factor);
                image.setHeight(format.doubleProperty(OwnHeight) * factor);
                format = image;
            }
            changes.append({fragment.position(), fragment.length(), format});
        }
    }
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const Change &change : changes) {
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
}

} // namespace helpviewer
