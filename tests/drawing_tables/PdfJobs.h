// Catches the drawing tables' plain-text print jobs: each job the program starts prints into a PDF
// file of its own, in the order the jobs were started, and reads back as its lines.
#pragma once

#include "drawing_tables/testing/TextPrinterSource.h"

#include <QList>
#include <QPageLayout>
#include <QPointF>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace tabletest {

// What a job's printer does; the default prints into its PDF file.
enum class JobPrinter {
    Pdf,
    NotStarting,    // the job cannot start: its output folder does not exist
    FailingNewPage, // the job starts, but no second page can be begun
    NoPrinter,      // there is no default printer
};

// A printer whose every new page fails, as a printer taken offline in the middle of a job does.
class NoSecondPagePrinter : public QPrinter
{
public:
    using QPrinter::QPrinter;
    bool newPage() override { return false; }
};

class PdfJobs
{
public:
    // `plan` names what each job's printer does, in order; jobs past its end print into PDF files.
    explicit PdfJobs(QList<JobPrinter> plan = {}) : m_plan(std::move(plan))
    {
        drawing_tables::testing::setTextPrinterSource([this]() -> std::unique_ptr<QPrinter> {
            const int job = m_started++;
            const JobPrinter kind = job < m_plan.size() ? m_plan.at(job) : JobPrinter::Pdf;
            if (kind == JobPrinter::NoPrinter)
                return nullptr;
            std::unique_ptr<QPrinter> printer = kind == JobPrinter::FailingNewPage
                                                    ? std::make_unique<NoSecondPagePrinter>(QPrinter::HighResolution)
                                                    : std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(kind == JobPrinter::NotStarting ? m_dir.filePath(QStringLiteral("gone/job.pdf"))
                                                                       : pdf(job));
            return printer;
        });
    }
    ~PdfJobs() { drawing_tables::testing::setTextPrinterSource({}); }

    int started() const { return m_started; }

    // Where a job's text starts on paper: 15 mm from the top and the left edge, as printed reports.
    static constexpr double marginPt = 15.0 / 25.4 * 72.0;
    QString pdf(int job) const { return m_dir.filePath(QStringLiteral("job%1.pdf").arg(job + 1)); }

    // The printed lines of a job, page after page, read back from where pdftotext finds each word:
    // the text is in a fixed-pitch font, so a word's place gives its column and its line exactly.
    // Blanks at a line's end leave no trace on paper and are not in the lines.
    QStringList lines(int job) const
    {
        QStringList all;
        for (const QStringList &page : pages(job))
            all += page;
        return all;
    }

    // Each page of a job: its size and the box round all its words, in points.
    struct PageBox
    {
        QSizeF paper;
        QRectF text;
    };
    QList<PageBox> pageBoxes(int job) const
    {
        static const QRegularExpression pageTag(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
        static const QRegularExpression wordTag(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"));
        const QString bbox = bboxOf(pdf(job));
        QList<PageBox> boxes;
        QList<qsizetype> starts;
        for (auto m = pageTag.globalMatch(bbox); m.hasNext();) {
            const QRegularExpressionMatch p = m.next();
            boxes.append({QSizeF(p.captured(1).toDouble(), p.captured(2).toDouble()), QRectF()});
            starts << p.capturedEnd();
        }
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            const qsizetype end = i + 1 < starts.size() ? starts.at(i + 1) : bbox.size();
            const QString page = bbox.mid(starts.at(i), end - starts.at(i));
            for (auto m = wordTag.globalMatch(page); m.hasNext();) {
                const QRegularExpressionMatch w = m.next();
                const QRectF word(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                  QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
                boxes[i].text = boxes[i].text.isNull() ? word : boxes[i].text.united(word);
            }
        }
        return boxes;
    }

    QList<QStringList> pages(int job) const { return pagesOf(pdf(job)); }

    // The same of any PDF file a plain-text job printed.
    static QStringList linesOf(const QString &pdfPath)
    {
        QStringList all;
        for (const QStringList &page : pagesOf(pdfPath))
            all += page;
        return all;
    }
    static QList<QStringList> pagesOf(const QString &pdfPath)
    {
        struct Word
        {
            double x, y, width;
            QString text;
        };
        QList<QList<Word>> pageWords;
        static const QRegularExpression pageTag(QStringLiteral("<page "));
        static const QRegularExpression wordTag(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
        for (const QString &page : bboxOf(pdfPath).split(pageTag).mid(1)) {
            QList<Word> words;
            for (auto m = wordTag.globalMatch(page); m.hasNext();) {
                const QRegularExpressionMatch w = m.next();
                const double x = w.captured(1).toDouble();
                words.append({x, w.captured(2).toDouble(), w.captured(3).toDouble() - x, unescaped(w.captured(4))});
            }
            pageWords.append(words);
        }
        // One character's width, and one line's height: the smallest step between two lines.
        double advance = 0, lineHeight = 0;
        for (const QList<Word> &words : std::as_const(pageWords)) {
            for (const Word &w : words) {
                if (advance == 0 && !w.text.isEmpty())
                    advance = w.width / w.text.size();
                for (const Word &other : words)
                    if (const double step = other.y - w.y; step > 0.5 && (lineHeight == 0 || step < lineHeight))
                        lineHeight = step;
            }
        }
        const QPointF origin(marginPt, marginPt);
        QList<QStringList> result;
        for (const QList<Word> &words : std::as_const(pageWords)) {
            QStringList page;
            for (const Word &w : words) {
                const int row = lineHeight > 0 ? qRound((w.y - origin.y()) / lineHeight) : 0;
                const int column = qRound((w.x - origin.x()) / advance);
                while (page.size() <= row)
                    page << QString();
                QString &line = page[row];
                line = line.leftJustified(column) + w.text;
            }
            result.append(page);
        }
        return result;
    }

    // The lines as a plain-text job prints them: what pdftotext gives back of them.
    static QStringList asPrinted(const QStringList &lines)
    {
        QStringList result;
        for (QString line : lines) {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            result << line;
        }
        while (!result.isEmpty() && result.constLast().isEmpty())
            result.removeLast();
        return result;
    }

private:
    static QString bboxOf(const QString &pdf)
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            qFatal("pdftotext (poppler-utils) is needed to read the printed pages");
        QProcess p;
        p.start(pdftotext,
                {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return QStringLiteral("<page ><word xMin=\"0\" yMin=\"0\" xMax=\"1\" yMax=\"1\">?</word>");
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static QString unescaped(QString text)
    {
        return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }

    QTemporaryDir m_dir;
    QList<JobPrinter> m_plan;
    int m_started = 0;
};

} // namespace tabletest
