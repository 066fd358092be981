#include "TablePrinter.h"

#include "TableMemo.h"
#include "platform/CurrentPrinter.h"
#include "platform/Error.h"
#include "platform/MessageBox.h"
#include "platform/Rtf.h"
#include "testing/TextPrinterSource.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

namespace drawing_tables {
namespace {

testing::TextPrinterSource &printerSource()
{
    static testing::TextPrinterSource source;
    return source;
}

// The current printer's queue as a new job's printer, or the system's default where no print
// dialog has chosen one (or the chosen queue is gone); the PDF printer's job gets a file of its own.
std::unique_ptr<QPrinter> jobPrinter(const QString &tableFile)
{
    if (platform::currentIsPdfPrinter())
        return platform::newPdfPrinter(tablePdfFile(platform::currentPdfFile(), tableFile));
    QPrinterInfo info = QPrinterInfo::printerInfo(platform::currentPrinter().printerName());
    if (info.isNull())
        info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QString nameOf(const QPrinter &printer)
{
    return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

// The fixed-pitch font of the tables; where "Fixedsys" has no substitute, any fixed-pitch font.
QFont tableFont()
{
    QFont font(QStringLiteral("Fixedsys"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(kPrintPointSize);
    return font;
}

// Tabs as a line printer takes them: to the next tab stop.
QString withTabsExpanded(const QString &line)
{
    if (!line.contains(QLatin1Char('\t')))
        return line;
    QString expanded;
    for (const QChar c : line) {
        if (c == QLatin1Char('\t'))
            expanded += QString(kTabColumns - expanded.size() % kTabColumns, QLatin1Char(' '));
        else
            expanded += c;
    }
    return expanded;
}

// One job from its start to its end: the painter's run on the printer.
class PlainTextJob
{
public:
    explicit PlainTextJob(QPrinter &printer) : m_printer(printer)
    {
        if (!m_painter.begin(&m_printer)) {
            m_printer.abort();
            throw platform::Error(QStringLiteral("Не удалось начать печать на принтере «%1»").arg(nameOf(m_printer)));
        }
        m_painter.setFont(tableFont());
        const QFontMetricsF metrics(m_painter.font(), m_painter.device());
        m_ascent = metrics.ascent();
        m_lineHeight = metrics.lineSpacing();
        m_pageHeight = m_printer.pageLayout().paintRectPixels(m_printer.resolution()).height();
    }
    PlainTextJob(const PlainTextJob &) = delete;
    PlainTextJob &operator=(const PlainTextJob &) = delete;
    // A job that writing left open is ended all the same, with what it had printed.
    ~PlainTextJob()
    {
        if (m_painter.isActive())
            m_painter.end();
    }

    void writeLine(const QString &line)
    {
        if (m_y > 0 && m_y + m_lineHeight > m_pageHeight) {
            if (!m_printer.newPage())
                throw platform::Error(QStringLiteral("Ошибка печати на принтере «%1»").arg(nameOf(m_printer)));
            m_y = 0;
        }
        m_painter.drawText(QPointF(0, m_y + m_ascent), withTabsExpanded(line));
        m_y += m_lineHeight;
    }

    void end()
    {
        if (!m_painter.end() || m_printer.printerState() == QPrinter::Error)
            throw platform::Error(QStringLiteral("Ошибка печати на принтере «%1»").arg(nameOf(m_printer)));
    }

private:
    QPrinter &m_printer;
    QPainter m_painter;
    qreal m_ascent = 0;
    qreal m_lineHeight = 0;
    qreal m_pageHeight = 0;
    qreal m_y = 0;
};

} // namespace

void testing::setTextPrinterSource(TextPrinterSource source)
{
    printerSource() = std::move(source);
}

QString tablePdfFile(const QString &pdfFile, const QString &tableFile)
{
    return QFileInfo(pdfFile).dir().filePath(QFileInfo(tableFile).completeBaseName() + QStringLiteral(".pdf"));
}

void printPlainText(const QStringList &lines, const QString &tableFile)
{
    const bool toPdfFile = !printerSource() && platform::currentIsPdfPrinter();
    const std::unique_ptr<QPrinter> printer = printerSource() ? printerSource()() : jobPrinter(tableFile);
    if (!printer)
        throw platform::Error(QStringLiteral("Принтер по умолчанию не задан"));
    // The printed reports' margins, so that a table is not set against the edge of the paper.
    const double margin = platform::reportMarginMm;
    printer->setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    std::optional<platform::PdfFileOutput> file;
    if (toPdfFile)
        file.emplace(*printer);
    PlainTextJob job(*printer);
    for (const QString &line : lines)
        job.writeLine(line);
    job.end();
    if (file)
        file->commit();
}

void showTextPrintError()
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QStringLiteral("Ошибка печати текста."),
                    QMessageBox::Ok);
    platform::centreOnScreen(box);
    box.exec();
}

} // namespace drawing_tables
