#include "RtfReader.h"
#include "Cp1251Chart.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cctype>

namespace testsupport {

QStringList rtfParagraphs(const QByteArray &rtf)
{
    QStringList result;
    QString current;
    int depth = 0;
    int skipDepth = -1; // inside the font table
    bool body = false;
    int unicodeSkip = 1; // \ucN: what follows each \uN for readers without Unicode
    int fallbackLeft = 0;
    const auto text = [&](QChar c) {
        if (fallbackLeft > 0)
            --fallbackLeft;
        else if (skipDepth < 0 && body)
            current += c;
    };
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (c == '{' || c == '}') {
            // a group ends the fallback, whatever is left of it
            fallbackLeft = 0;
            if (c == '{') {
                ++depth;
                continue;
            }
            if (depth == skipDepth)
                skipDepth = -1;
            --depth;
            continue;
        }
        if (c == '\r' || c == '\n')
            continue;
        if (c != '\\') {
            text(QLatin1Char(c));
            continue;
        }
        const char next = i + 1 < rtf.size() ? rtf.at(i + 1) : '\0';
        if (next == '\\' || next == '{' || next == '}') {
            text(QLatin1Char(next));
            ++i;
            continue;
        }
        if (next == '\'') {
            const int byte = rtf.mid(i + 2, 2).toInt(nullptr, 16);
            text(testsupport::cp1251Character(static_cast<unsigned char>(byte)));
            i += 3;
            continue;
        }
        qsizetype j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf.at(j))))
            ++j;
        const QByteArray word = rtf.mid(i + 1, j - i - 1);
        qsizetype k = j;
        if (k < rtf.size() && (rtf.at(k) == '-' || std::isdigit(static_cast<unsigned char>(rtf.at(k))))) {
            ++k;
            while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf.at(k))))
                ++k;
        }
        const QByteArray param = rtf.mid(j, k - j);
        if (k < rtf.size() && rtf.at(k) == ' ')
            ++k;
        i = k - 1;
        // a control word inside the fallback is part of it
        if (fallbackLeft > 0) {
            --fallbackLeft;
            continue;
        }
        const bool inText = skipDepth < 0 && body;
        if (word == "fonttbl")
            skipDepth = depth;
        else if (word == "pard")
            body = true;
        else if (word == "uc")
            unicodeSkip = param.toInt();
        else if (inText && word == "par") {
            result.append(current);
            current.clear();
        } else if (inText && word == "tab")
            current += QLatin1Char('\t');
        else if (word == "u") {
            if (inText)
                current += QChar(static_cast<char16_t>(param.toShort()));
            fallbackLeft = unicodeSkip;
        }
    }
    return result;
}

namespace {

struct Run
{
    QByteArray output;
    QString failure;
    bool missing = false;
};

Run run(const QString &program, const QStringList &arguments, int timeoutMs = 60000)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return {{}, program + QStringLiteral(" is not installed"), true};
    QProcess p;
    p.start(path, arguments);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {{}, program + QStringLiteral(" did not finish")};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {{}, program + QStringLiteral(" failed: ") + QString::fromUtf8(p.readAllStandardError())};
    return {p.readAllStandardOutput(), {}};
}

// One profile for every conversion of the test run: LibreOffice's first start in a new one is slow.
QStringList libreOfficeArguments()
{
    static QTemporaryDir profile;
    return {QStringLiteral("--headless"), QStringLiteral("--norestore"),
            QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString()};
}

// The converted file, written beside the document under the document's base name.
QString convertWithLibreOffice(const QString &rtfPath, const QString &to, const QString &suffix, QString *failure,
                               bool *missing)
{
    const QFileInfo source(rtfPath);
    const Run r = run(QStringLiteral("soffice"),
                      libreOfficeArguments() + QStringList{QStringLiteral("--convert-to"), to,
                                                           QStringLiteral("--outdir"), source.absolutePath(), rtfPath});
    const QString converted = source.absolutePath() + QLatin1Char('/') + source.completeBaseName() + suffix;
    if (missing)
        *missing = r.missing;
    if (!r.failure.isEmpty())
        *failure = r.failure;
    else if (!QFileInfo::exists(converted))
        *failure = QStringLiteral("LibreOffice wrote no ") + converted;
    return failure->isEmpty() ? converted : QString();
}

} // namespace

void addRtfReaderRows()
{
    QTest::addColumn<RtfReader>("reader");
    QTest::newRow("pandoc") << RtfReader::Pandoc;
    QTest::newRow("LibreOffice") << RtfReader::LibreOffice;
}

QStringList asReadBy(RtfReader reader, const QStringList &paragraphs)
{
    if (reader == RtfReader::LibreOffice)
        return paragraphs;
    QStringList words;
    for (const QString &p : paragraphs)
        if (!p.simplified().isEmpty())
            words << p.simplified();
    return words;
}

RtfReading readRtfWith(RtfReader reader, const QString &rtfPath)
{
    RtfReading reading;
    if (reader == RtfReader::Pandoc) {
        const Run r = run(QStringLiteral("pandoc"), {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                                                     QStringLiteral("plain"), QStringLiteral("--wrap=none"), rtfPath});
        reading.failure = r.failure;
        reading.readerMissing = r.missing;
        // one paragraph a line, an empty line between them; blanks as pandoc spaces words
        for (const QString &line : QString::fromUtf8(r.output).split(QLatin1Char('\n')))
            if (!line.simplified().isEmpty())
                reading.paragraphs << line.simplified();
        return reading;
    }
    const QString text = convertWithLibreOffice(rtfPath, QStringLiteral("txt:Text (encoded):UTF8"),
                                                QStringLiteral(".txt"), &reading.failure, &reading.readerMissing);
    if (text.isEmpty())
        return reading;
    QFile file(text);
    if (!file.open(QIODevice::ReadOnly)) {
        reading.failure = QStringLiteral("cannot read ") + text;
        return reading;
    }
    QString all = QString::fromUtf8(file.readAll());
    if (all.startsWith(QChar(0xFEFF)))
        all.remove(0, 1);
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (all.endsWith(QLatin1Char('\n')))
        all.chop(1);
    reading.paragraphs = all.split(QLatin1Char('\n'));
    return reading;
}

QString convertToPdfWithLibreOffice(const QString &rtfPath, QString *failure, bool *missing)
{
    return convertWithLibreOffice(rtfPath, QStringLiteral("pdf"), QStringLiteral(".pdf"), failure, missing);
}

PdfPage firstPageOf(const QString &pdfPath)
{
    PdfPage page;
    const Run r =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), pdfPath, QStringLiteral("-")});
    if (!r.failure.isEmpty()) {
        page.failure = r.failure;
        return page;
    }
    const QString html = QString::fromUtf8(r.output);
    static const QRegularExpression size(QLatin1String(R"re(<page width="([\d.]+)" height="([\d.]+)")re"));
    static const QRegularExpression word(
        QLatin1String(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re"));
    const QRegularExpressionMatch m = size.match(html);
    if (!m.hasMatch()) {
        page.failure = QStringLiteral("no page in ") + pdfPath;
        return page;
    }
    page.size = {m.captured(1).toDouble(), m.captured(2).toDouble()};
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch w = it.next();
        const QRectF box(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                         QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
        page.text |= box;
        page.words.append({w.captured(5), box});
    }
    return page;
}

QStringList pdfLayoutLines(const QString &pdfPath, QString *failure)
{
    const Run r = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                    QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")});
    if (!r.failure.isEmpty()) {
        *failure = r.failure;
        return {};
    }
    QStringList lines = QString::fromUtf8(r.output).remove(QLatin1Char('\f')).split(QLatin1Char('\n'));
    // the text ends in a line feed, and the last page in a page break
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList withBlankRunsAsOne(const QStringList &lines)
{
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    QStringList result;
    for (const QString &line : lines)
        result << QString(line).replace(blanks, QStringLiteral(" ")).trimmed();
    return result;
}

QString pdfInfoField(const QString &pdfPath, const QString &field, QString *failure)
{
    const Run r = run(QStringLiteral("pdfinfo"), {pdfPath});
    if (!r.failure.isEmpty()) {
        *failure = r.failure;
        return {};
    }
    for (const QString &line : QString::fromUtf8(r.output).split(QLatin1Char('\n')))
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    return {};
}

} // namespace testsupport
