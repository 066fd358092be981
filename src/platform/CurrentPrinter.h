// The program's current printer: the one every print dialog proposes and every report is printed on,
// whatever a print dialog chose last. It is a print queue of the system or the PDF printer, which
// prints into a file of the user's choice.
#pragma once

#include <QString>
#include <memory>

class QPrinter;
class QTemporaryDir;

namespace platform {

// The PDF printer's entry in the print dialog's list, always the last one.
inline const QString &pdfPrinterName()
{
    static const QString name = QStringLiteral("Файл PDF");
    return name;
}

QPrinter &currentPrinter();

// The current printer, ready for a new print run: a run that failed can leave it stuck, and a test may
// have pointed a queue at a PDF file. The PDF printer keeps its file.
QPrinter &readyCurrentPrinter();

// `printer` becomes the current printer.
void setCurrentPrinter(std::unique_ptr<QPrinter> printer);

// The PDF printer, printing into `fileName`, becomes the current printer.
void setCurrentPdfPrinter(const QString &fileName);

// Whether the current printer is the PDF printer, and the file it prints into (empty otherwise).
bool currentIsPdfPrinter();
QString currentPdfFile();

// A new printer for that queue (the system's default for an empty name). Set up as `model` is when it
// is the same queue; otherwise with the report's margins, which its page set-up then shows.
std::unique_ptr<QPrinter> newPrinter(const QString &name, const QPrinter *model = nullptr);

// A new PDF printer into `fileName`: A4, the report's margins, as a report is printed on paper.
std::unique_ptr<QPrinter> newPdfPrinter(const QString &fileName);

// A print run into a PDF file, written as saving writes: Qt's PDF goes into a temporary folder first,
// and the finished document replaces the file through replaceFile, so a run that fails leaves the old
// file as it was, and a file that cannot be written is named with the system's reason. For any other
// printer it does nothing.
class PdfFileOutput
{
public:
    explicit PdfFileOutput(QPrinter &printer);
    ~PdfFileOutput();
    PdfFileOutput(const PdfFileOutput &) = delete;
    PdfFileOutput &operator=(const PdfFileOutput &) = delete;

    // After the run has ended: the document into its file. Throws platform::Error.
    void commit();

private:
    QPrinter &m_printer;
    QString m_target;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Ends the current printer; the application object calls it before Qt's printing support is gone.
void releaseCurrentPrinter();

} // namespace platform
