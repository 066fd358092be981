// The report buffer: a control that is never shown and holds a report as plain-text paragraphs in its
// font, loaded once from a file, then saved as RTF or printed.
#pragma once

#include <QStringList>
#include <QWidget>

class QPageLayout;
class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

namespace platform {

class RichEdit : public QWidget
{
    Q_OBJECT
    // The paragraphs as one text, '\n' between them; what a form gives the control to start with
    // (no binding watches it, so it announces no change).
    Q_PROPERTY(QString text READ text WRITE setText) // clazy:exclude=qproperty-without-notify
public:
    explicit RichEdit(QWidget *parent = nullptr);

    QStringList lines() const { return m_lines; }
    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    void setText(const QString &text);
    void clear() { m_lines.clear(); }

    // Reads the file as code page 1251 text, one paragraph a line. Throws platform::Error.
    void loadFromFile(const QString &path);

    // Writes the paragraphs as an RTF document in the control's font, replacing the file through a
    // temporary one. Throws platform::Error; the buffer is never changed.
    void saveToRtf(const QString &path) const;

    // Prints every paragraph in the control's font, wrapped at the page width, page after page, with
    // an empty document title; the text keeps reportMarginMm from the paper's edges (more where the
    // printer cannot print so close). Into a PDF file (the PDF printer) the file is replaced as saving
    // replaces one. Throws platform::Error when the printer cannot be used or the file be written.
    void print(QPrinter &printer) const;

private:
    // The laid-out pages on the device; `printer` is the device when it is a printer, aborted when
    // the run fails.
    static void paintPages(QTextDocument &document, QPagedPaintDevice &device, const QPageLayout &layout, int dpi,
                           const QString &shown, QPrinter *printer);

    QStringList m_lines;
};

} // namespace platform
