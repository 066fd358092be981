#include "Style.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace platform {

Style::Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                          const QWidget *widget) const
{
    const auto *edit = qobject_cast<const QLineEdit *>(widget);
    if (element == PE_PanelLineEdit && edit && edit->isReadOnly()) {
        QStyleOptionFrame readOnly;
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option))
            readOnly = *frame;
        else
            readOnly.QStyleOption::operator=(*option);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            readOnly.palette.setBrush(group, QPalette::Base, option->palette.brush(group, QPalette::Window));
        QProxyStyle::drawPrimitive(element, &readOnly, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void Style::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                        const QWidget *widget) const
{
    // Fusion lights a menu bar title only while its menu is open. In the keyboard mode that Alt or F10
    // gives (the menu bar has the focus, no menu is open) the title the arrows have reached is lit
    // the same way, so the user sees where Enter or Down will open a menu.
    if (element == CE_MenuBarItem && (option->state & State_Selected) && !(option->state & State_Sunken) &&
        qobject_cast<const QMenuBar *>(widget) && widget->hasFocus()) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem lit = *item;
            lit.state |= State_Sunken;
            QProxyStyle::drawControl(element, &lit, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // Fusion's own hint of focus on a button is a faint tint of its border; Space and Enter go to the
    // focused button, so the user must see at once which one that is.
    if (element == CE_PushButton && (option->state & State_HasFocus) && (option->state & State_Enabled)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        QPen pen(option->palette.color(QPalette::Active, QPalette::Highlight), focusFrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        const int half = focusFrameWidth / 2;
        painter->drawRect(option->rect.adjusted(focusFrameInset + half - 1, focusFrameInset + half - 1,
                                                -(focusFrameInset + half), -(focusFrameInset + half)));
        painter->restore();
    }
}

} // namespace platform
