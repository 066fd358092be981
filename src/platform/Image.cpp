#include "Image.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

namespace platform {
namespace {

struct Picture
{
    std::unique_ptr<QSvgRenderer> renderer;
    QHash<qreal, QPixmap> drawn; // by device pixel ratio
};

Picture &loaded(const QString &resource)
{
    static QHash<QString, std::shared_ptr<Picture>> pictures;
    std::shared_ptr<Picture> &p = pictures[resource];
    if (!p) {
        p = std::make_shared<Picture>();
        p->renderer = std::make_unique<QSvgRenderer>(resource);
    }
    return *p;
}

} // namespace

Image::Image(QWidget *parent) : QWidget(parent) {}

// The picture is read when it is first needed (its size asked or the control painted), not when
// the form that holds it is built: a dialog made at start-up and not yet shown costs no parsing.
void Image::setPicture(const QString &resource)
{
    m_picture = resource;
    m_sizeKnown = false;
    updateGeometry();
    update();
}

QSize Image::pictureSize() const
{
    if (!m_sizeKnown) {
        const QSvgRenderer &renderer = *loaded(m_picture).renderer;
        m_size = renderer.isValid() ? renderer.defaultSize() : QSize();
        m_sizeKnown = true;
    }
    return m_size;
}

QSize Image::sizeHint() const
{
    const QSize size = pictureSize();
    return size.isValid() ? size : QSize(16, 16);
}

void Image::paintEvent(QPaintEvent *)
{
    if (!pictureSize().isValid())
        return;
    Picture &p = loaded(m_picture);
    const qreal ratio = devicePixelRatioF();
    QPixmap &pixmap = p.drawn[ratio];
    if (pixmap.isNull()) {
        pixmap = QPixmap(m_size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        p.renderer->render(&painter, QRectF(QPointF(), QSizeF(m_size)));
    }
    QPainter(this).drawPixmap(0, 0, pixmap);
}

} // namespace platform
