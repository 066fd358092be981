#include "Dialog.h"

#include <QGuiApplication>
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

} // namespace

Dialog::Dialog(QWidget *mainWindow, Border border, Position position)
    : QDialog(mainWindow, flagsFor(border)), m_position(position), m_fixedSize(border != Border::Sizeable)
{}

void Dialog::setVisible(bool visible)
{
    // The form's own size, set up by its .ui after this constructor ran, is the client size.
    if (visible && m_fixedSize && minimumSize() != maximumSize())
        setFixedSize(size());
    if (visible && !isVisible() && m_position != Position::Default) {
        QRect area;
        if (m_position == Position::MainWindowCenter && parentWidget())
            area = parentWidget()->window()->frameGeometry();
        else if (const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
            area = screen->geometry();
        if (area.isValid()) {
            QRect r(QPoint(), frameGeometry().size().expandedTo(size()));
            r.moveCenter(area.center());
            move(r.topLeft());
        }
    }
    QDialog::setVisible(visible);
}

} // namespace platform
