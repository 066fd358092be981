#include "CurrentPrinter.h"

#include "Rtf.h"

#include <QPrinter>

namespace platform {
namespace {

std::unique_ptr<QPrinter> &printerSlot()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

} // namespace

QPrinter &currentPrinter()
{
    std::unique_ptr<QPrinter> &printer = printerSlot();
    if (!printer)
        printer = newPrinter(QString());
    return *printer;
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
        const double margin = reportMarginMm;
        printer->setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    }
    return printer;
}

QPrinter &readyCurrentPrinter()
{
    QPrinter &printer = currentPrinter();
    if (printer.printerState() == QPrinter::Active || printer.printerState() == QPrinter::Error)
        printerSlot() = newPrinter(printer.printerName(), &printer);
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
    printerSlot() = std::move(printer);
}

} // namespace platform
