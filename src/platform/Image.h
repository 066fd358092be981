// The picture control: a fixed picture shown at its own size, drawn from its SVG source at the
// screen's pixel density, so that it stays sharp on high-density screens. Every picture is read
// once per run and drawn once per density, however many windows show it.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

namespace platform {

class Image : public QWidget
{
    Q_OBJECT
    // For the forms (.ui) to set; no binding watches it, so it announces no change.
    Q_PROPERTY(QString picture READ picture WRITE setPicture) // clazy:exclude=qproperty-without-notify
public:
    explicit Image(QWidget *parent = nullptr);

    QString picture() const { return m_picture; }
    void setPicture(const QString &resource);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize pictureSize() const;

    QString m_picture;
    mutable QSize m_size;
    mutable bool m_sizeKnown = true;
};

} // namespace platform
