#include "PrintDialog.h"

#include "Application.h"
#include "CurrentPrinter.h"
#include "testing/DialogAnswers.h"
#include "ui_PrintDialogForm.h"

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
        setCurrentPrinter(std::move(chosen));
    else if (!name.isEmpty() && name != current.printerName())
        setCurrentPrinter(newPrinter(name, &current));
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

} // namespace platform
