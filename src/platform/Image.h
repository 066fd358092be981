// The picture control: a fixed picture shown at its own size, drawn from its SVG source so that it
// stays sharp on high-density screens.
#pragma once

#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace platform {

class Image : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
public:
    explicit Image(QWidget *parent = nullptr);

    QString picture() const { return m_picture; }
    void setPicture(const QString &resource);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_picture;
    QSvgRenderer *m_renderer;
};

} // namespace platform
