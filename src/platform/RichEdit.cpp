#include "RichEdit.h"

#include "Error.h"
#include "Rtf.h"
#include "TextFile.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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
    m_lines = readLines(path);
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

    // A print run that failed is aborted, so that the printer can be set up again for the next one.
    QPainter painter;
    if (!painter.begin(&printer)) {
        printer.abort();
        throw Error(QStringLiteral("Принтер «%1» не готов к печати").arg(printerName(printer)));
    }

    document.documentLayout()->setPaintDevice(&printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    document.setPageSize(page.size());
    const int pages = qMax(1, document.pageCount());
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            printer.abort();
            throw Error(QStringLiteral("Ошибка печати на принтере «%1»").arg(printerName(printer)));
        }
        painter.save();
        painter.translate(0, -i * page.height());
        document.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height()));
        painter.restore();
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Error(QStringLiteral("Ошибка печати на принтере «%1»").arg(printerName(printer)));
}

} // namespace platform
