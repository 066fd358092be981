// Plain-text printing of a drawing table: one print job per table on the program's current printer,
// every line one printed line, top to bottom, a new page when a page is full. No dialog, no title;
// the printed reports' margins; the text is set in a fixed-pitch font, so that a table's columns stay
// aligned on paper as on screen.
#pragma once

#include <QStringList>

namespace drawing_tables {

// One job on the program's current printer (the system's default until a print dialog chose
// another): starts it, writes the lines in order (none for an empty list), ends it. On the PDF
// printer the job is a PDF file of its own beside the printer's file, named after the table file
// (`tableFile` "Nar_Tab1.txt" → "Nar_Tab1.pdf"), replaced as saving replaces a file. Throws
// platform::Error when there is no printer, or the job cannot be started, a page cannot be begun
// or the job cannot be ended; a job once started is ended also when writing fails.
void printPlainText(const QStringList &lines, const QString &tableFile);

// Where a table's job goes on the PDF printer: beside `pdfFile`, the table file's name with ".pdf".
QString tablePdfFile(const QString &pdfFile, const QString &tableFile);

// The error box of a failed job: "Ошибка печати текста.", titled "Error", error icon, OK.
void showTextPrintError();

// Font size on paper: legible, and a table's 48 columns fit any page across.
constexpr int kPrintPointSize = 10;

} // namespace drawing_tables
