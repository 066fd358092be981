#include "PrintSave.h"

#include "testing/DialogAnswers.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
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

// The file dialog's details as the rest of the program speaks: Qt's file model gives folders as
// "Folder", sizes as "KiB" and dates in the system's language whatever translation is loaded.
class RussianFileDetails : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files || role != Qt::DisplayRole || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        switch (index.column()) {
        case 1: {
            if (files->isDir(source))
                return QString();
            const qint64 size = files->size(source);
            return size < 1024 ? QStringLiteral("%1 байт").arg(size)
                               : russian.formattedDataSize(size, 1, QLocale::DataSizeTraditionalFormat);
        }
        case 2:
            return files->isDir(source) ? QStringLiteral("Папка") : QIdentityProxyModel::data(index, role);
        default:
            return russian.toString(files->lastModified(source), QLocale::ShortFormat);
        }
    }
};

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
        dialog.setProxyModel(new RussianFileDetails(&dialog));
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
