#include "ResultWindow.h"

#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/CurrentPrinter.h"
#include "platform/Fonts.h"
#include "platform/ProgramDir.h"
#include "platform/RichEdit.h"
#include "platform/TextFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QStyle>

namespace app {
namespace {

bool drawnAlikeActiveOrNot(const QWidget *w)
{
    return w->palette().isEqual(QPalette::Active, QPalette::Inactive);
}

// Qt hands the news that a modal dialog blocks or unblocks the main window, and that the main window
// is activated or deactivated, to every child window of the frame, one by one, and each passes it on
// to its own children: with hundreds of result windows open, every showing and hiding of an input
// dialog costs thousands of events, and the next "Рассчитать" grows slower with every window open. A
// result window does nothing with the blocking news; one that is not the active child window and is
// drawn alike in both states does nothing with the activation news either. Installed on the frame's
// viewport, this passes the news on to the other child windows only.
class QuietResultWindows : public QObject
{
public:
    explicit QuietResultWindows(QWidget *viewport) : QObject(viewport) { viewport->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        bool activation = false;
        switch (event->type()) {
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            activation = true;
            break;
        default:
            return false;
        }
        auto *viewport = static_cast<QWidget *>(watched);
        // What the viewport itself does with the news, then its children as QWidget::event passes it on.
        if (activation && viewport->isVisible() && !drawnAlikeActiveOrNot(viewport))
            viewport->update();
        const QWidget *modal = QApplication::activeModalWidget();
        const auto *area = qobject_cast<const QMdiArea *>(viewport->parentWidget());
        const QMdiSubWindow *active = area ? area->activeSubWindow() : nullptr;
        const QObjectList children = viewport->children();
        for (QObject *child : children) {
            auto *w = qobject_cast<QWidget *>(child);
            if (!w || w->isWindow() || w == modal || (activation && !w->isVisible()))
                continue;
            if (auto *result = qobject_cast<ResultWindow *>(w)) {
                if (!activation)
                    continue;
                if (result != active && result->widget() && drawnAlikeActiveOrNot(result) &&
                    drawnAlikeActiveOrNot(result->widget()))
                    continue;
            }
            QCoreApplication::sendEvent(w, event);
        }
        return true;
    }
};

} // namespace

ResultWindow::ResultWindow(QMdiArea *frame, Placement placement)
    : QMdiSubWindow(nullptr, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_placement(placement)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QWidget *viewport = frame->viewport();
    if (!viewport->findChild<QuietResultWindows *>(QString(), Qt::FindDirectChildrenOnly))
        new QuietResultWindows(viewport);
    frame->addSubWindow(this);
    setWidget(new QWidget);
}

void ResultWindow::open()
{
    QWidget *form = content();
    platform::applyPixelFonts(form);
    platform::completeAccessibleNames(form);
    // A text longer than its edit shows from its beginning.
    for (QLineEdit *edit : form->findChildren<QLineEdit *>())
        edit->setCursorPosition(0);
    form->setFixedSize(form->size());
    setWindowTitle(form->windowTitle());
    QMdiArea *area = mdiArea();
    adjustSize();
    setFixedSize(size());

    const QSize outer = size();
    QPoint position;
    switch (m_placement) {
    case Placement::ClientCenter: {
        const QSize client = area->viewport()->size();
        position = {(client.width() - outer.width()) / 2, (client.height() - outer.height()) / 2};
        break;
    }
    case Placement::MainWindowCenter: {
        const QRect main = area->window()->frameGeometry();
        position = {main.left() + (main.width() - outer.width()) / 2,
                    main.top() + (main.height() - outer.height()) / 2};
        break;
    }
    case Placement::Default: {
        // The next cascade position: one title bar further down and right for every child window
        // already open, starting again at the top when the window would leave the client area.
        const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        const QSize client = area->viewport()->size();
        const int others = int(area->subWindowList().size()) - 1;
        const int fitting = qMax(1, qMin(client.width() - outer.width(), client.height() - outer.height()) / step + 1);
        const int offset = (others % fitting) * step;
        position = {offset, offset};
        break;
    }
    }
    move(qMax(0, position.x()), qMax(0, position.y()));
    show();
}

bool ResultWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget()) {
        switch (event->type()) {
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            return true;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            if (widget()->palette().isEqual(QPalette::Active, QPalette::Inactive))
                return true;
            break;
        default:
            break;
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void ResultWindow::activate()
{
    mdiArea()->setActiveSubWindow(this);
    raise();
}

ReportWindow::ReportWindow(QMdiArea *frame, Placement placement, HelpTopic helpTopic)
    : ResultWindow(frame, placement), m_helpTopic(helpTopic)
{}

void ReportWindow::open(platform::RichEdit *richEdit, QAbstractButton *printButton, QAbstractButton *helpButton)
{
    m_richEdit = richEdit;
    m_richEdit->setVisible(false);
    platform::connectHandler(printButton, &QAbstractButton::clicked, this, [this] { BitBtn1Click(); });
    platform::connectHandler(helpButton, &QAbstractButton::clicked, this, [this] { btnHelpClick(); });
    pressHelpOnF1(this, helpButton);
    ResultWindow::open();
}

void ReportWindow::BitBtn1Click()
{
    PrintDialog1.offerPrintToFile = true;
    PrintDialog1.printToFile = false;
    if (!PrintDialog1.execute(this))
        return;
    if (PrintDialog1.printToFile) {
        SaveDialog1.title = QStringLiteral("Печать в файл: ");
        SaveDialog1.defaultExt = QStringLiteral("rtf");
        SaveDialog1.filter = QStringLiteral("RTF files (*.rtf)|*.RTF");
        if (SaveDialog1.execute(this))
            m_richEdit->saveToRtf(SaveDialog1.fileName);
        return;
    }
    m_richEdit->print(platform::currentPrinter());
}

void ReportWindow::btnHelpClick()
{
    ShowHelpTopic(m_helpTopic);
}

QString reportFilePath(const ReportWindow &window)
{
    return platform::programDir() + window.reportFileName();
}

void writeAndShowReport(ReportWindow &window)
{
    platform::writeLines(reportFilePath(window), window.reportLines());
    window.reportBuffer()->clear();
    window.reportBuffer()->loadFromFile(reportFilePath(window));
    window.activate();
    // Drawn now, not when the event loop comes to it: after an input dialog has closed the loop has
    // the window manager's news to deal with first (the dialog unmapped, the focus moved), each
    // asking the display server for more, and the user would wait for all of it to see the window.
    window.repaint();
}

} // namespace app
