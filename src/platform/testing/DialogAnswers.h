// Test support only: answers the print and save dialogs in place of the user, so that every flow can
// run headless. An empty function brings the real dialog back.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QPrinter;

namespace platform {
class PrintDialog;
class SaveDialog;
} // namespace platform

namespace platform::testing {

// Stands in for the whole print dialog, our own window and its page set-up: returns whether it was
// confirmed; may set dialog.printToFile and set up the printer, which is the program's current one.
using PrintDialogAnswer = std::function<bool(PrintDialog &dialog, QPrinter &printer)>;
// Returns the chosen file name, or nothing for cancel.
using SaveDialogAnswer = std::function<std::optional<QString>(const SaveDialog &dialog)>;

void answerPrintDialog(PrintDialogAnswer answer);
void answerSaveDialog(SaveDialogAnswer answer);

} // namespace platform::testing
