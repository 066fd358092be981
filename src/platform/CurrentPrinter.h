// The program's current printer: the one every print dialog proposes and every report is printed on,
// whatever a print dialog chose last.
#pragma once

#include <QString>
#include <memory>

class QPrinter;

namespace platform {

QPrinter &currentPrinter();

// The current printer, ready for a new print run on a real queue: a run that failed can leave it
// stuck, and a test may have pointed it at a PDF file.
QPrinter &readyCurrentPrinter();

// `printer` becomes the current printer.
void setCurrentPrinter(std::unique_ptr<QPrinter> printer);

// A new printer for that queue (the system's default for an empty name). Set up as `model` is when it
// is the same queue; otherwise with the report's margins, which its page set-up then shows.
std::unique_ptr<QPrinter> newPrinter(const QString &name, const QPrinter *model = nullptr);

} // namespace platform
