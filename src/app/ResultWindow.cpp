#include "ResultWindow.h"

#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/CurrentPrinter.h"
#include "platform/Fonts.h"
#include "platform/ProgramDir.h"
#include "platform/RichEdit.h"
#include "platform/TextFile.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QShortcut>
#include <QStyle>

namespace app {

ResultWindow::ResultWindow(QMdiArea *frame, Placement placement)
    : QMdiSubWindow(nullptr, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_placement(placement)
{
    setAttribute(Qt::WA_DeleteOnClose);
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
    // F1 in this window is its "Помощь"; in the rest of the main window it opens the contents.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    platform::connectHandler(f1, &QShortcut::activated, helpButton, [helpButton] {
        if (helpButton->isVisible() && helpButton->isEnabled())
            helpButton->click();
    });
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
}

} // namespace app
