#include "Dialog.h"

#include "Fonts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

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
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "pixelFont")
        applyOwnPixelFont(this);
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

QRect Dialog::availableArea() const
{
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void Dialog::fitInto(const QSize &room)
{
    const QSize form = m_scroller ? m_scroller->widget()->size() : size();
    if (form.width() <= room.width() && form.height() <= room.height())
        return;
    // The form is laid out by hand for its own size: it keeps that size and scrolls inside the
    // dialog, so that every control, its buttons among them, can still be reached and seen.
    if (!m_scroller && !layout()) {
        auto *scroller = new QScrollArea(this);
        scroller->setObjectName(QStringLiteral("qt_fitting_scroller"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setFocusPolicy(Qt::NoFocus);
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("qt_fitting_content"));
        content->setFixedSize(form);
        // In place before the controls move in, so that they stay in this window's focus chain,
        // their tab order as it was.
        scroller->setWidget(content);
        // A copy: each control moved out of this dialog leaves its list of children, which a loop
        // over the list itself would then step past the next one.
        const QObjectList children = this->children();
        for (QObject *child : children) {
            auto *w = qobject_cast<QWidget *>(child);
            if (!w || w == scroller || w->isWindow())
                continue;
            const bool hidden = w->isHidden();
            w->setParent(content);
            w->setVisible(!hidden);
        }
        auto *frame = new QVBoxLayout(this);
        frame->setContentsMargins(0, 0, 0, 0);
        frame->addWidget(scroller);
        m_scroller = scroller;
    }
    if (!m_scroller)
        return;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroller);
    QSize fitted = form;
    if (form.height() > room.height())
        fitted.rwidth() += bar;
    if (form.width() > room.width())
        fitted.rheight() += bar;
    fitted = fitted.boundedTo(room);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(fitted);
    if (m_fixedSize)
        setFixedSize(fitted);
}

void Dialog::setVisible(bool visible)
{
    // The form's own size, set up by its .ui after this constructor ran, is the client size.
    if (visible && m_fixedSize && minimumSize() != maximumSize())
        setFixedSize(size());
    if (visible && !isVisible()) {
        const QRect available = availableArea();
        const QMargins frame = expectedFrame();
        if (available.isValid())
            fitInto(available.size().shrunkBy(frame));
        QRect outer(pos(), size().grownBy(frame));
        const QRect area = m_position == Position::Default ? QRect() : openingArea();
        if (area.isValid())
            outer.moveCenter(area.center());
        // A dialog that had to scroll to fit opens whole on the screen, its title bar first; one that
        // fits keeps its place (a dialog left to the platform's placement is the window manager's).
        if (m_scroller && area.isValid() && available.isValid()) {
            outer.moveRight(qMin(outer.right(), available.right()));
            outer.moveBottom(qMin(outer.bottom(), available.bottom()));
            outer.moveLeft(qMax(outer.left(), available.left()));
            outer.moveTop(qMax(outer.top(), available.top()));
        }
        if (area.isValid())
            move(outer.topLeft());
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
