#include "ResultWindow.h"

#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/CurrentPrinter.h"
#include "platform/Fonts.h"
#include "platform/ProgramDir.h"
#include "platform/RichEdit.h"
#include "platform/TextFile.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMdiArea>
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
