#include "PrintSave.h"

#include "testing/DialogAnswers.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

namespace platform {
namespace {

std::unique_ptr<QPrinter> &printerSlot()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

testing::PrintDialogAnswer &printAnswer()
{
    static testing::PrintDialogAnswer answer;
    return answer;
}

testing::SaveDialogAnswer &saveAnswer()
{
    static testing::SaveDialogAnswer answer;
    return answer;
}

} // namespace

void testing::answerPrintDialog(PrintDialogAnswer answer)
{
    printAnswer() = std::move(answer);
}
void testing::answerSaveDialog(SaveDialogAnswer answer)
{
    saveAnswer() = std::move(answer);
}

QPrinter &currentPrinter()
{
    std::unique_ptr<QPrinter> &printer = printerSlot();
    if (!printer)
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

bool PrintDialog::execute(QWidget *parent)
{
    const QString chosenPrinter = currentPrinter().printerName();
    // A print run that failed can leave the printer stuck; a fresh one for the same printer.
    if (currentPrinter().printerState() == QPrinter::Active || currentPrinter().printerState() == QPrinter::Error)
        printerSlot().reset();
    QPrinter &printer = currentPrinter();
    // Qt's dialog offers printing to a file as a printer of its own; the printer proposed is always a
    // real one, the print-to-file choice starts cleared.
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::NativeFormat);
    if (!chosenPrinter.isEmpty())
        printer.setPrinterName(chosenPrinter);

    if (printAnswer())
        return printAnswer()(*this, printer);

    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(offerPrintToFile ? QAbstractPrintDialog::PrintToFile
                                       : QAbstractPrintDialog::PrintDialogOptions());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printToFile = printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty();
    if (printToFile) {
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::NativeFormat);
        if (!chosenPrinter.isEmpty())
            printer.setPrinterName(chosenPrinter);
    }
    return true;
}

QString SaveDialog::qtNameFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    QStringList patterns;
    for (const QString &p : filter.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        for (const QString &variant : {p, p.toLower(), p.toUpper()})
            if (!patterns.contains(variant))
                patterns << variant;
    }
    // The file dialog takes the last bracket as the patterns and, with the details hidden, shows
    // the rest: the description as it was given.
    return QStringLiteral("%1 (%2)").arg(filter.left(bar), patterns.join(QLatin1Char(' ')));
}

bool SaveDialog::execute(QWidget *parent)
{
    QString chosen;
    if (saveAnswer()) {
        const std::optional<QString> answer = saveAnswer()(*this);
        if (!answer)
            return false;
        chosen = *answer;
    } else {
        QFileDialog dialog(parent, title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails |
                          QFileDialog::DontUseNativeDialog);
        dialog.setNameFilter(qtNameFilter(filter));
        if (!fileName.isEmpty())
            dialog.selectFile(fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        chosen = dialog.selectedFiles().constFirst();
    }
    if (!defaultExt.isEmpty() && QFileInfo(chosen).suffix().isEmpty() && !chosen.endsWith(QLatin1Char('.')))
        chosen += QLatin1Char('.') + defaultExt;
    fileName = chosen;
    return true;
}

} // namespace platform
