// The print dialog, the program's current printer and the save dialog. Tests answer both dialogs
// through testing/DialogAnswers.h instead of showing them.
//
// "Печатать" → PrintDialog::execute (our own small dialog: the system's printers with the current one
// proposed, its properties through Qt's page set-up, the print-to-file box) → either the printer it
// chose, now the current one, or, with the box ticked, straight on to SaveDialog::execute.
#pragma once

#include "Dialog.h"

#include <QList>
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace Ui {
class PrintDialogForm;
}

namespace platform {

// The printer that every print dialog proposes; whatever a print dialog chose last.
QPrinter &currentPrinter();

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

class SaveDialog
{
public:
    QString title;
    QString defaultExt;
    // "description|pattern", patterns separated by ';', matched without regard to case.
    QString filter;
    // Proposed when the dialog opens; the chosen name afterwards.
    QString fileName;

    // False when the user cancels. A chosen name without extension receives defaultExt. An existing
    // file is not asked about.
    bool execute(QWidget *parent);

    // The filter as the file dialog takes it: the description as given, the patterns in both cases.
    static QString qtNameFilter(const QString &filter);
};

} // namespace platform
