// The print dialog. Tests answer it through testing/DialogAnswers.h instead of showing it.
//
// "Печатать" → PrintDialog::execute (our own small dialog: the system's printers with the current one
// proposed, its properties through Qt's page set-up, the print-to-file box) → either the printer it
// chose, now the current one (CurrentPrinter.h), or, with the box ticked, straight on to
// SaveDialog::execute (SaveDialog.h).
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
    bool offerPrintToFile = false;
    bool printToFile = false;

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
// propertiesRequested(). OK needs something to print to: a printer, or the box ticked.
class PrintDialogForm : public Dialog
{
    Q_OBJECT
public:
    PrintDialogForm(QWidget *parent, QList<PrinterEntry> printers, const QString &proposed, bool offerPrintToFile);
    ~PrintDialogForm() override;

    // Empty when the system has no printer.
    QString printerName() const;
    bool printToFile() const;

signals:
    void propertiesRequested();

private:
    void showPrinter(int index);
    void updateOk();

    std::unique_ptr<Ui::PrintDialogForm> ui;
    QList<PrinterEntry> m_printers;
};

} // namespace platform
