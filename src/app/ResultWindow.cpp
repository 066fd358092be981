#include "ResultWindow.h"

#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/CurrentPrinter.h"
#include "platform/Error.h"
#include "platform/Fonts.h"
#include "platform/ProgramDir.h"
#include "platform/RichEdit.h"
#include "platform/TextFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QShortcut>
#include <QStyle>
#include <memory>

namespace app {
ResultWindow::ResultWindow(QMdiArea *frame, Placement placement)
    : QMdiSubWindow(nullptr, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_placement(placement)
{
    setAttribute(Qt::WA_DeleteOnClose);
    frame->addSubWindow(this);
    setWidget(new platform::PixelFontForm);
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
    : ResultWindow(frame, placement), m_helpTopic(helpTopic), m_activeBefore(frame->activeSubWindow())
{}

void ReportWindow::open(platform::RichEdit *richEdit, QAbstractButton *printButton, QAbstractButton *helpButton)
{
    m_richEdit = richEdit;
    m_richEdit->setVisible(false);
    platform::connectHandler(printButton, &QAbstractButton::clicked, this, [this] { BitBtn1Click(); });
    platform::connectHandler(helpButton, &QAbstractButton::clicked, this, [this] { btnHelpClick(); });
    pressHelpOnF1(this, helpButton);
    offerCopyReport();
    ResultWindow::open();
}

void ReportWindow::giveBackFront()
{
    if (m_activeBefore && m_activeBefore != this && m_activeBefore->isVisible())
        mdiArea()->setActiveSubWindow(m_activeBefore);
}

void ReportWindow::offerCopyReport()
{
    auto *copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    platform::connectHandler(copy, &QShortcut::activated, this, [this] { copyReport(); });
    // The fields keep their own menu (Copy, Select All) and gain the whole report below it.
    for (QLineEdit *field : content()->findChildren<QLineEdit *>()) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        platform::connectHandler(field, &QWidget::customContextMenuRequested, this, [this, field](const QPoint &at) {
            std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            menu->setObjectName(QStringLiteral("ReportFieldMenu"));
            menu->addSeparator();
            QAction *copyAll = menu->addAction(QStringLiteral("Копировать отчёт"));
            copyAll->setObjectName(QStringLiteral("CopyReport"));
            copyAll->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
            platform::connectHandler(copyAll, &QAction::triggered, this, [this] { copyReport(); });
            menu->exec(field->mapToGlobal(at));
        });
    }
}

void ReportWindow::checkReportLoaded() const
{
    if (!m_reportLoaded)
        throw platform::Error(QStringLiteral("Отчёт не был записан в файл «%1»: печатать и копировать нечего. "
                                             "Устраните причину ошибки и выполните расчёт снова.")
                                  .arg(QDir::toNativeSeparators(reportFilePath(*this))));
}

void ReportWindow::copyReport() const
{
    checkReportLoaded();
    QString text;
    for (const QString &line : m_richEdit->lines())
        text += line + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(text);
}

void ReportWindow::BitBtn1Click()
{
    checkReportLoaded();
    PrintDialog1.offerPrintToFile = true;
    PrintDialog1.pdfFileName =
        QDir::homePath() + QLatin1Char('/') + QFileInfo(reportFileName()).completeBaseName() + QStringLiteral(".pdf");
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
    // Visible from its creation, but brought to the front only by this last step, which a report that
    // failed to be written or loaded never reaches: the frame's showing made it the active child
    // window, and on a failure the one active before is given its place back. Only then: handing the
    // front back and forth on every opening costs two more activations, each restacking and repainting
    // in a frame that may hold hundreds of child windows.
    try {
        platform::writeLines(reportFilePath(window), window.reportLines());
        window.reportBuffer()->clear();
        window.reportBuffer()->loadFromFile(reportFilePath(window));
    } catch (...) {
        window.giveBackFront();
        throw;
    }
    window.m_reportLoaded = true;
    window.activate();
    // Drawn now, not when the event loop comes to it: after an input dialog has closed the loop has
    // the window manager's news to deal with first (the dialog unmapped, the focus moved), each
    // asking the display server for more, and the user would wait for all of it to see the window.
    window.repaint();
}

} // namespace app
