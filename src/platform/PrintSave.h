// The print dialog, the program's current printer and the save dialog. Tests answer both dialogs
// through testing/DialogAnswers.h instead of showing them.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace platform {

// The printer that every print dialog proposes; whatever a print dialog chose last.
QPrinter &currentPrinter();

class PrintDialog
{
public:
    // Whether the dialog offers its print-to-file choice, and whether that choice was taken. Nothing
    // else (page range, selection) is ever offered.
    bool offerPrintToFile = false;
    bool printToFile = false;

    // Shows the dialog for the current printer; false when the user cancels.
    bool execute(QWidget *parent);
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
