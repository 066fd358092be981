// Reads back the RTF documents the program writes: our own reader of the subset of RTF they use
// (font table, \pard, \par, \tab, \'xx, \uN with its fallback under \ucN, escaped braces and
// backslashes), and the readers of the outside world (pandoc, LibreOffice) where installed.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <optional>

namespace testsupport {

QStringList rtfParagraphs(const QByteArray &rtf);

enum class RtfReader {
    Pandoc,      // keeps the words, not the runs of blanks and not the empty paragraphs
    LibreOffice, // keeps every paragraph as written
};

// A test's rows, one for each reader, in a column "reader".
void addRtfReaderRows();

struct RtfReading
{
    QStringList paragraphs;
    bool readerMissing = false;
    QString failure; // why there are none: the reader is not installed, or what it said
};

// The document's paragraphs as that reader converts them to plain text.
RtfReading readRtfWith(RtfReader reader, const QString &rtfPath);

// What that reader should give back of these paragraphs.
QStringList asReadBy(RtfReader reader, const QStringList &paragraphs);

// The first page of a PDF file as poppler reads it: its size and the box round every word on it, in
// points.
struct PdfPage
{
    QSizeF size;
    QRectF text;
    QList<QPair<QString, QRectF>> words;
    QString failure; // why there is no page: poppler-utils missing, or what it said
};
PdfPage firstPageOf(const QString &pdfPath);

// A PDF file's text as `pdftotext -layout` gives it: one entry a line, page after page (the page
// breaks left out). Empty, with the reason in `failure`, when poppler cannot read it.
QStringList pdfLayoutLines(const QString &pdfPath, QString *failure);

// Lines as a page set in a proportional font reads back: the reader turns a gap into as many blanks
// as its width holds, so a run of blanks is one blank, and a line has none at its ends.
QStringList withBlankRunsAsOne(const QStringList &lines);

// One field of `pdfinfo` ("Title", "Page size", "Pages"), as it prints it; a null string when the
// field is not there, and the reason in `failure` when poppler cannot read the file.
QString pdfInfoField(const QString &pdfPath, const QString &field, QString *failure);

// The PDF file LibreOffice makes of the document (beside it), or the reason it made none and whether
// that is LibreOffice missing.
QString convertToPdfWithLibreOffice(const QString &rtfPath, QString *failure, bool *missing);

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::RtfReader)
