// The print dialog. Tests answer it through testing/DialogAnswers.h instead of showing it.
//
// "Печатать" → PrintDialog::execute (our own small dialog: the system's printers and, last, the PDF
// printer, with the current one proposed; a queue's properties through Qt's page set-up, the PDF
// printer's file through a save dialog; the print-to-file box) → the printer it chose becomes the
// current one (CurrentPrinter.h), and with the box ticked the caller goes straight on to
// SaveDialog::execute (SaveDialog.h), whichever printer was chosen.
#pragma once

#include "Dialog.h"

#include <QList>
#include <QString>
#include <memory>

class QWidget;

namespace Ui {
class PrintDialogForm;
}

namespace platform {

class PrintDialog
{
public:
    // Whether the dialog offers its print-to-file box, and whether it was ticked. Nothing else (page
    // range, selection, an output file) is ever offered.
    // A caller without a save step of its own (the help viewer) leaves the box out.
    bool offerPrintToFile = false;
    bool printToFile = false;
    // The PDF printer's file proposed when the PDF printer is not yet the current one.
    QString pdfFileName;

    // Shows the dialog with the current printer proposed; false when the user cancels, and then the
    // current printer is as it was. On OK the printer chosen, set up as its properties were left,
    // becomes the current printer.
    bool execute(QWidget *parent);
};

// One printer of the system as the print dialog lists it.
struct PrinterEntry
{
    QString name;
    QString status;
    QString type;
    QString location;
    QString comment;
};

// The system's print queues.
QList<PrinterEntry> systemPrinters();

// The print dialog's window. It only chooses: which printer (the proposed one first, or the first of
// the list), whether to print to a file; "Свойства" asks its owner, who holds the printer, through
// propertiesRequested(). The list ends with the PDF printer ("Файл PDF"), there also when the system
// has no queue; choosing it shows its file, which "Обзор…" chooses through a save dialog. OK needs
// something to print to: a queue, the PDF printer with a file name, or the box ticked.
class PrintDialogForm : public Dialog
{
    Q_OBJECT
public:
    PrintDialogForm(QWidget *parent, QList<PrinterEntry> printers, const QString &proposed, bool offerPrintToFile,
                    const QString &pdfFile = QString());
    ~PrintDialogForm() override;

    // The entry chosen: a queue's name or pdfPrinterName().
    QString printerName() const;
    bool pdfPrinterChosen() const;
    QString pdfFileName() const;
    bool printToFile() const;

signals:
    void propertiesRequested();

private:
    void showPrinter(int index);
    void updateOk();
    void btnBrowseClick();

    std::unique_ptr<Ui::PrintDialogForm> ui;
    QList<PrinterEntry> m_printers;
};

} // namespace platform
