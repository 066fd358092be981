#include "Dialog.h"

#include "Fonts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace platform {
namespace {

Qt::WindowFlags flagsFor(Border border)
{
    const Qt::WindowFlags common = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (border) {
    case Border::Single:
        return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | common;
    case Border::ToolWindow:
        return Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | common;
    case Border::Sizeable:
        return Qt::Dialog | Qt::WindowSystemMenuHint | common;
    }
    return Qt::Dialog;
}

QMargins frameOf(const QWidget *w)
{
    const QRect frame = w->frameGeometry();
    const QRect client = w->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace

Dialog::Dialog(QWidget *mainWindow, Border border, Position position)
    : QDialog(mainWindow, flagsFor(border)), m_position(position), m_fixedSize(border != Border::Sizeable)
{}

bool Dialog::event(QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        applyPixelFonts(this);
        // Enter clicks the focused button and nothing else: no button stands in as the default.
        for (QPushButton *button : findChildren<QPushButton *>())
            button->setAutoDefault(false);
    }
    return QDialog::event(event);
}

QRect Dialog::openingArea() const
{
    if (m_position == Position::MainWindowCenter && parentWidget())
        return parentWidget()->window()->frameGeometry();
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QMargins Dialog::expectedFrame() const
{
    // Before its first showing the window manager has not framed the dialog yet; its frame will be
    // the one the main window already has.
    if (testAttribute(Qt::WA_WState_Created) && frameGeometry() != geometry())
        return frameOf(this);
    if (parentWidget() && parentWidget()->window()->isVisible())
        return frameOf(parentWidget()->window());
    return {};
}

void Dialog::setVisible(bool visible)
{
    // The form's own size, set up by its .ui after this constructor ran, is the client size.
    if (visible && m_fixedSize && minimumSize() != maximumSize())
        setFixedSize(size());
    if (visible && !isVisible() && m_position != Position::Default) {
        const QRect area = openingArea();
        if (area.isValid()) {
            QRect outer(QPoint(), size().grownBy(expectedFrame()));
            outer.moveCenter(area.center());
            move(outer.topLeft());
        }
    }
    QDialog::setVisible(visible);
}

void Dialog::leadTo(QDialog *next)
{
    hide();
    close();
    if (next)
        next->exec();
}

} // namespace platform
