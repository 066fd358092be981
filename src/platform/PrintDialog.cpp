#include "PrintDialog.h"

#include "Application.h"
#include "CurrentPrinter.h"
#include "SaveDialog.h"
#include "testing/DialogAnswers.h"
#include "ui_PrintDialogForm.h"

#include <QDir>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <memory>

namespace platform {
namespace {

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

} // namespace

void testing::answerPrintDialog(PrintDialogAnswer answer)
{
    printAnswer() = std::move(answer);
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
    const bool pdf = currentIsPdfPrinter();
    const bool listed = std::any_of(printers.cbegin(), printers.cend(),
                                    [&current](const PrinterEntry &p) { return p.name == current.printerName(); });
    const QString proposed = pdf      ? pdfPrinterName()
                             : listed ? current.printerName()
                                      : QPrinterInfo::defaultPrinterName();
    const QString pdfFile = pdf                      ? currentPdfFile()
                            : !pdfFileName.isEmpty() ? pdfFileName
                                                     : QDir::homePath() + QStringLiteral("/Отчёт.pdf");
    PrintDialogForm form(parent, printers, proposed, offerPrintToFile, pdfFile);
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
    if (form.pdfPrinterChosen()) {
        pdfFileName = form.pdfFileName();
        setCurrentPdfPrinter(pdfFileName);
        return true;
    }
    const QString name = form.printerName();
    if (chosen && chosen->printerName() == name)
        setCurrentPrinter(std::move(chosen));
    else if (!name.isEmpty() && (pdf || name != current.printerName()))
        setCurrentPrinter(newPrinter(name, &current));
    return true;
}

PrintDialogForm::PrintDialogForm(QWidget *parent, QList<PrinterEntry> printers, const QString &proposed,
                                 bool offerPrintToFile, const QString &pdfFile)
    : Dialog(parent, Border::Single, Position::MainWindowCenter), ui(std::make_unique<Ui::PrintDialogForm>()),
      m_printers(std::move(printers))
{
    ui->setupUi(this);
    for (const PrinterEntry &printer : std::as_const(m_printers))
        ui->cbPrinter->addItem(printer.name);
    ui->cbPrinter->addItem(pdfPrinterName());
    ui->cbPrinter->setCurrentIndex(qMax(0, ui->cbPrinter->findText(proposed, Qt::MatchExactly)));
    ui->EdtPdfFile->setText(QDir::toNativeSeparators(pdfFile));
    showPrinter(ui->cbPrinter->currentIndex());
    ui->cbPrintToFile->setVisible(offerPrintToFile);
    ui->cbPrintToFile->setChecked(false);
    updateOk();

    connectHandler(ui->cbPrinter, &QComboBox::currentIndexChanged, this,
                   [this] { showPrinter(ui->cbPrinter->currentIndex()); });
    connectHandler(ui->btnProperties, &QPushButton::clicked, this, [this] { emit propertiesRequested(); });
    connectHandler(ui->btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    connectHandler(ui->EdtPdfFile, &QLineEdit::textChanged, this, [this] { updateOk(); });
    connectHandler(ui->cbPrintToFile, &QCheckBox::toggled, this, [this] { updateOk(); });
    connectHandler(ui->btnOK, &QPushButton::clicked, this, [this] { accept(); });
    connectHandler(ui->btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

PrintDialogForm::~PrintDialogForm() = default;

QString PrintDialogForm::printerName() const
{
    return ui->cbPrinter->currentText();
}

bool PrintDialogForm::pdfPrinterChosen() const
{
    return ui->cbPrinter->currentIndex() == m_printers.size();
}

QString PrintDialogForm::pdfFileName() const
{
    return QDir::fromNativeSeparators(ui->EdtPdfFile->text().trimmed());
}

bool PrintDialogForm::printToFile() const
{
    return ui->cbPrintToFile->isChecked();
}

void PrintDialogForm::showPrinter(int index)
{
    const bool pdf = index == m_printers.size();
    // The PDF printer prints as a report is printed on paper; it has no properties of its own.
    ui->btnProperties->setEnabled(!pdf);
    for (QWidget *w : {static_cast<QWidget *>(ui->LabelPdfFile), static_cast<QWidget *>(ui->EdtPdfFile),
                       static_cast<QWidget *>(ui->btnBrowse)})
        w->setVisible(pdf);
    if (pdf) {
        ui->LabelStatus->setText(QStringLiteral("Готов"));
        ui->LabelType->setText(QStringLiteral("Документ PDF, A4"));
        ui->LabelWhere->setText(QStringLiteral("Файл на диске"));
        ui->LabelComment->clear();
    } else if (index >= 0 && index < m_printers.size()) {
        const PrinterEntry &printer = m_printers.at(index);
        ui->LabelStatus->setText(printer.status);
        ui->LabelType->setText(printer.type);
        ui->LabelWhere->setText(printer.location);
        ui->LabelComment->setText(printer.comment);
    }
    updateOk();
}

void PrintDialogForm::updateOk()
{
    const bool printer = pdfPrinterChosen() ? !pdfFileName().isEmpty() : !printerName().isEmpty();
    ui->btnOK->setEnabled(printer || ui->cbPrintToFile->isChecked());
}

void PrintDialogForm::btnBrowseClick()
{
    SaveDialog browse;
    browse.title = pdfPrinterName();
    browse.defaultExt = QStringLiteral("pdf");
    browse.filter = QStringLiteral("PDF files (*.pdf)|*.PDF");
    browse.fileName = pdfFileName();
    if (browse.execute(this))
        ui->EdtPdfFile->setText(QDir::toNativeSeparators(browse.fileName));
}

} // namespace platform
