// The program's look over Qt's Fusion style, in one place for every window: a focused push button
// shows a frame that cannot be missed, the menu bar's title reached with the keyboard is lit, and an
// edit that takes no typing shows the window's background instead of the white of one that does
// (its text stays selectable and copyable).
#pragma once

#include <QProxyStyle>

namespace platform {

class Style : public QProxyStyle
{
    Q_OBJECT
public:
    Style();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

    // How far inside a push button's edge its focus frame lies, and how wide it is, in pixels.
    static constexpr int focusFrameInset = 3;
    static constexpr int focusFrameWidth = 2;
};

} // namespace platform
