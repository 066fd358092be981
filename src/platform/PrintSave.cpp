#include "PrintSave.h"

#include "Application.h"
#include "Rtf.h"
#include "testing/DialogAnswers.h"
#include "ui_PrintDialogForm.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <memory>

namespace platform {
namespace {

std::unique_ptr<QPrinter> &printerSlot()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

// A new printer for that queue (the system's default for an empty name). Set up as `model` is when it
// is the same queue; otherwise with the report's margins, which its page set-up then shows.
std::unique_ptr<QPrinter> newPrinter(const QString &name, const QPrinter *model = nullptr)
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

// The current printer, ready for a new print run on a real queue: a run that failed can leave it
// stuck, and a test may have pointed it at a PDF file.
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

QString stateText(QPrinter::PrinterState state)
{
    switch (state) {
    case QPrinter::Idle:
        return QStringLiteral("Готов");
    case QPrinter::Active:
        return QStringLiteral("Печатает");
    case QPrinter::Aborted:
        return QStringLiteral("Остановлен");
    case QPrinter::Error:
        return QStringLiteral("Ошибка");
    }
    return QString();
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
        printer = newPrinter(QString());
    return *printer;
}

QList<PrinterEntry> systemPrinters()
{
    QList<PrinterEntry> printers;
    for (const QPrinterInfo &info : QPrinterInfo::availablePrinters())
        printers.append(
            {info.printerName(), stateText(info.state()), info.makeAndModel(), info.location(), info.description()});
    return printers;
}

bool PrintDialog::execute(QWidget *parent)
{
    printToFile = false;
    QPrinter &current = readyCurrentPrinter();
    if (printAnswer())
        return printAnswer()(*this, current);

    const QList<PrinterEntry> printers = systemPrinters();
    const bool listed = std::any_of(printers.cbegin(), printers.cend(),
                                    [&current](const PrinterEntry &p) { return p.name == current.printerName(); });
    PrintDialogForm form(parent, printers, listed ? current.printerName() : QPrinterInfo::defaultPrinterName(),
                         offerPrintToFile);
    // What this showing chose and set up; it becomes the current printer only on OK.
    std::unique_ptr<QPrinter> chosen;
    connectHandler(&form, &PrintDialogForm::propertiesRequested, &form, [&] {
        if (!chosen || chosen->printerName() != form.printerName())
            chosen = newPrinter(form.printerName(), &current);
        QPageSetupDialog properties(chosen.get(), &form);
        properties.exec();
    });
    if (form.exec() != QDialog::Accepted)
        return false;

    printToFile = offerPrintToFile && form.printToFile();
    const QString name = form.printerName();
    if (chosen && chosen->printerName() == name)
        printerSlot() = std::move(chosen);
    else if (!name.isEmpty() && name != current.printerName())
        printerSlot() = newPrinter(name, &current);
    return true;
}

PrintDialogForm::PrintDialogForm(QWidget *parent, QList<PrinterEntry> printers, const QString &proposed,
                                 bool offerPrintToFile)
    : Dialog(parent, Border::Single, Position::MainWindowCenter), ui(std::make_unique<Ui::PrintDialogForm>()),
      m_printers(std::move(printers))
{
    ui->setupUi(this);
    for (const PrinterEntry &printer : std::as_const(m_printers))
        ui->cbPrinter->addItem(printer.name);
    const bool none = m_printers.isEmpty();
    ui->cbPrinter->setEnabled(!none);
    ui->btnProperties->setEnabled(!none);
    if (none)
        ui->LabelStatus->setText(QStringLiteral("Принтеры не установлены"));
    else
        ui->cbPrinter->setCurrentIndex(qMax(0, ui->cbPrinter->findText(proposed, Qt::MatchExactly)));
    showPrinter(ui->cbPrinter->currentIndex());
    ui->cbPrintToFile->setVisible(offerPrintToFile);
    ui->cbPrintToFile->setChecked(false);
    updateOk();

    connectHandler(ui->cbPrinter, &QComboBox::currentIndexChanged, this,
                   [this] { showPrinter(ui->cbPrinter->currentIndex()); });
    connectHandler(ui->btnProperties, &QPushButton::clicked, this, [this] { emit propertiesRequested(); });
    connectHandler(ui->cbPrintToFile, &QCheckBox::toggled, this, [this] { updateOk(); });
    connectHandler(ui->btnOK, &QPushButton::clicked, this, [this] { accept(); });
    connectHandler(ui->btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

PrintDialogForm::~PrintDialogForm() = default;

QString PrintDialogForm::printerName() const
{
    return ui->cbPrinter->currentText();
}

bool PrintDialogForm::printToFile() const
{
    return ui->cbPrintToFile->isChecked();
}

void PrintDialogForm::showPrinter(int index)
{
    if (index < 0 || index >= m_printers.size())
        return;
    const PrinterEntry &printer = m_printers.at(index);
    ui->LabelStatus->setText(printer.status);
    ui->LabelType->setText(printer.type);
    ui->LabelWhere->setText(printer.location);
    ui->LabelComment->setText(printer.comment);
}

void PrintDialogForm::updateOk()
{
    ui->btnOK->setEnabled(!printerName().isEmpty() || ui->cbPrintToFile->isChecked());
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
