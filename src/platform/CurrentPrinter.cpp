#include "CurrentPrinter.h"

#include "Error.h"
#include "Rtf.h"
#include "TextFile.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

namespace platform {
namespace {

struct Current
{
    std::unique_ptr<QPrinter> printer;
    bool pdf = false;
};

Current &current()
{
    static Current slot;
    return slot;
}

void setReportMargins(QPrinter &printer)
{
    const double margin = reportMarginMm;
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

} // namespace

QPrinter &currentPrinter()
{
    Current &slot = current();
    if (!slot.printer) {
        slot.printer = newPrinter(QString());
        slot.pdf = false;
    }
    return *slot.printer;
}

std::unique_ptr<QPrinter> newPrinter(const QString &name, const QPrinter *model)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!name.isEmpty())
        printer->setPrinterName(name);
    if (model && model->printerName() == printer->printerName()) {
        printer->setPageLayout(model->pageLayout());
        printer->setColorMode(model->colorMode());
        printer->setDuplex(model->duplex());
    } else {
        setReportMargins(*printer);
    }
    return printer;
}

std::unique_ptr<QPrinter> newPdfPrinter(const QString &fileName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    setReportMargins(*printer);
    printer->setOutputFileName(fileName);
    return printer;
}

QPrinter &readyCurrentPrinter()
{
    Current &slot = current();
    QPrinter &printer = currentPrinter();
    if (slot.pdf) {
        if (printer.printerState() == QPrinter::Active || printer.printerState() == QPrinter::Error) {
            auto fresh = newPdfPrinter(printer.outputFileName());
            fresh->setPageLayout(printer.pageLayout());
            slot.printer = std::move(fresh);
        }
        return *slot.printer;
    }
    if (printer.printerState() == QPrinter::Active || printer.printerState() == QPrinter::Error)
        slot.printer = newPrinter(printer.printerName(), &printer);
    QPrinter &ready = currentPrinter();
    if (ready.outputFormat() != QPrinter::NativeFormat || !ready.outputFileName().isEmpty()) {
        const QString name = ready.printerName();
        ready.setOutputFileName(QString());
        ready.setOutputFormat(QPrinter::NativeFormat);
        if (!name.isEmpty())
            ready.setPrinterName(name);
    }
    return ready;
}

void setCurrentPrinter(std::unique_ptr<QPrinter> printer)
{
    current().printer = std::move(printer);
    current().pdf = false;
}

void setCurrentPdfPrinter(const QString &fileName)
{
    current().printer = newPdfPrinter(fileName);
    current().pdf = true;
}

bool currentIsPdfPrinter()
{
    return current().pdf && current().printer;
}

QString currentPdfFile()
{
    return currentIsPdfPrinter() ? current().printer->outputFileName() : QString();
}

PdfFileOutput::PdfFileOutput(QPrinter &printer) : m_printer(printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    m_target = printer.outputFileName();
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/torkan-pdf-XXXXXX"));
    if (!m_dir->isValid())
        throw Error(QStringLiteral("Не удалось создать временную папку для файла «%1»: %2")
                        .arg(QDir::toNativeSeparators(m_target), m_dir->errorString()));
    printer.setOutputFileName(m_dir->filePath(QStringLiteral("print.pdf")));
}

PdfFileOutput::~PdfFileOutput()
{
    if (!m_target.isEmpty())
        m_printer.setOutputFileName(m_target);
}

void PdfFileOutput::commit()
{
    if (m_target.isEmpty())
        return;
    // A report's PDF is some kilobytes a page; the bound only keeps a runaway run from being read whole.
    constexpr qint64 kMaxPdfBytes = 256 * 1024 * 1024;
    replaceFile(m_target, readAll(m_printer.outputFileName(), kMaxPdfBytes));
}

void releaseCurrentPrinter()
{
    current().printer.reset();
    current().pdf = false;
}

} // namespace platform
