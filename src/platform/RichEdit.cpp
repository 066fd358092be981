#include "RichEdit.h"

#include "Error.h"
#include "Rtf.h"
#include "TextFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace platform {
namespace {

// Forms give their fonts in pixels at 96 pixels per inch; a printer needs the size in points.
QFont inPoints(QFont font)
{
    if (font.pixelSize() > 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    return font;
}

QString printerName(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName();
    return printer.printerName().isEmpty() ? QStringLiteral("(не выбран)") : printer.printerName();
}

// Where the text goes on each page, in the painter's coordinates: the report's margin from the paper's
// edges, or the printer's own where it needs more.
QRect textArea(const QPageLayout &layout, int dpi)
{
    const QRect paintable = layout.paintRectPixels(dpi);
    const int margin = qRound(reportMarginMm / 25.4 * dpi);
    QRect text = layout.fullRectPixels(dpi).marginsRemoved(QMargins(margin, margin, margin, margin)) & paintable;
    // The painter's origin is the corner of what the printer can print on.
    return text.translated(-paintable.topLeft());
}

// One line of the laid-out text, and where its block lies in the document.
struct TextLine
{
    QTextLine line;
    QPointF blockAt;
    qreal top() const { return blockAt.y() + line.y(); }
};

// The text's lines, page by page, each page holding whole lines only: QTextDocument's own pages let a
// line run across a page's edge and put it on both, clipped.
QList<QList<TextLine>> pagesOf(const QTextDocument &document, qreal pageHeight)
{
    document.size(); // lays the whole text out
    QList<QList<TextLine>> pages{{}};
    qreal pageTop = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const TextLine line{lines->lineAt(i), lines->position()};
            if (!pages.last().isEmpty() && line.top() + line.line.height() - pageTop > pageHeight) {
                pages.append(QList<TextLine>());
                pageTop = line.top();
            }
            pages.last().append(line);
        }
    }
    return pages;
}

} // namespace

RichEdit::RichEdit(QWidget *parent) : QWidget(parent)
{
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
}

void RichEdit::setText(const QString &text)
{
    m_lines = text.split(QLatin1Char('\n'));
}

void RichEdit::loadFromFile(const QString &path)
{
    // A report of the program's own is a few kilobytes; whatever stands in its place is not read
    // without bound.
    constexpr qint64 kMaxReportBytes = 16 * 1024 * 1024;
    m_lines = readLines(path, kMaxReportBytes);
}

void RichEdit::saveToRtf(const QString &path) const
{
    ensurePolished();
    const QFont f = font();
    const int pixels = f.pixelSize() > 0 ? f.pixelSize() : qRound(f.pointSizeF() * 96.0 / 72.0);
    replaceFile(path, rtf::document(m_lines, {f.family(), pixels, f.bold()}));
}

void RichEdit::print(QPrinter &printer) const
{
    ensurePolished();
    printer.setDocName(QString());

    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(inPoints(font()));
    QTextCursor cursor(&document);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        // A lone CR would start a paragraph of its own in the document; on paper it is nothing.
        cursor.insertText(QString(m_lines.at(i)).remove(QLatin1Char('\r')));
    }
    const QString shown = printerName(printer);

    // Into a PDF file as saving writes one: the document is made in memory with the printer's page
    // layout and replaces the file through replaceFile, so a failure leaves an old file whole and is
    // told with the system's reason, and no temporary file of Qt's own is written and read back.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&bytes);
            pdf.setPageLayout(printer.pageLayout());
            pdf.setResolution(printer.resolution());
            pdf.setTitle(QString());
            pdf.setCreator(QCoreApplication::applicationName());
            paintPages(document, pdf, printer.pageLayout(), printer.resolution(), shown, nullptr);
        }
        replaceFile(printer.outputFileName(), bytes.data());
        return;
    }
    paintPages(document, printer, printer.pageLayout(), printer.resolution(), shown, &printer);
}

void RichEdit::paintPages(QTextDocument &document, QPagedPaintDevice &device, const QPageLayout &layout, int dpi,
                          const QString &shown, QPrinter *printer)
{
    // A print run that failed is aborted, so that the printer can be set up again for the next one.
    QPainter painter;
    if (!painter.begin(&device)) {
        if (printer)
            printer->abort();
        throw Error(QStringLiteral("Принтер «%1» не готов к печати").arg(shown));
    }

    document.documentLayout()->setPaintDevice(&device);
    const QRect text = textArea(layout, dpi);
    document.setTextWidth(text.width());
    const QList<QList<TextLine>> pages = pagesOf(document, text.height());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            painter.end();
            if (printer)
                printer->abort();
            throw Error(QStringLiteral("Ошибка печати на принтере «%1»").arg(shown));
        }
        const qreal pageTop = pages.at(i).isEmpty() ? 0 : pages.at(i).constFirst().top();
        painter.save();
        painter.translate(text.left(), text.top() - pageTop);
        for (const TextLine &line : pages.at(i))
            line.line.draw(&painter, line.blockAt);
        painter.restore();
    }
    if (!painter.end() || (printer && printer->printerState() == QPrinter::Error))
        throw Error(QStringLiteral("Ошибка печати на принтере «%1»").arg(shown));
}

} // namespace platform
