#include "Image.h"

#include <QPainter>
#include <QSvgRenderer>

namespace platform {

Image::Image(QWidget *parent) : QWidget(parent), m_renderer(new QSvgRenderer(this)) {}

void Image::setPicture(const QString &resource)
{
    m_picture = resource;
    m_renderer->load(resource);
    updateGeometry();
    update();
}

QSize Image::sizeHint() const
{
    return m_renderer->isValid() ? m_renderer->defaultSize() : QSize(16, 16);
}

void Image::paintEvent(QPaintEvent *)
{
    if (!m_renderer->isValid())
        return;
    QPainter painter(this);
    m_renderer->render(&painter, QRectF(QPointF(), QSizeF(m_renderer->defaultSize())));
}

} // namespace platform
