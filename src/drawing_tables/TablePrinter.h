// Plain-text printing of a drawing table: one print job per table on the system's default printer,
// every line one printed line, top to bottom, a new page when a page is full. No dialog, no title;
// the printed reports' margins; the text is set in a fixed-pitch font, so that a table's columns stay
// aligned on paper as on screen.
#pragma once

#include <QStringList>

namespace drawing_tables {

// One job: starts it, writes the lines in order (none for an empty list), ends it. Throws
// platform::Error when there is no printer, or the job cannot be started, a page cannot be begun
// or the job cannot be ended; a job once started is ended also when writing fails.
void printPlainText(const QStringList &lines);

// The error box of a failed job: "Ошибка печати текста.", titled "Error", error icon, OK.
void showTextPrintError();

// Font size on paper: legible, and a table's 48 columns fit any page across.
constexpr int kPrintPointSize = 10;

} // namespace drawing_tables
