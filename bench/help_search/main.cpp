// The viewer's full-text search: building its index and two-word searches, over the program's own
// help file and over a synthetic one of 2,000 pages of 5 KB (compiled here with chmcmd from words of
// the real pages in a random order), against a plain scan of every page's text for both words, the
// search a viewer without an index would make. Prints the medians and their ratio; the goal is a
// search of at most 20 ms on either file.
#include "Stats.h"

#include "helpviewer/Encoding.h"
#include "helpviewer/HelpBook.h"
#include "helpviewer/Index.h"
#include "helpviewer/PageText.h"
#include "helpviewer/Search.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <memory>

using helpviewer::SearchIndex;

namespace {

long long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

double ms(long long ns)
{
    return ns / 1e6;
}

struct Texts
{
    QStringList pages; // every page's text as the search sees it
};

Texts textsOf(const helpviewer::HelpBook &book)
{
    Texts texts;
    for (const QString &file : book.file().files())
        if (file.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)) {
            const auto bytes = book.file().read(file);
            if (bytes)
                texts.pages << helpviewer::extractText(helpviewer::decodeHtml(*bytes, book.codePage()), 1 << 22).text;
        }
    return texts;
}

void measure(const char *name, const QString &file, const QStringList &queries, int runs)
{
    const long long openStart = bench::monotonicNs();
    const helpviewer::HelpBook book(file);
    const double opening = ms(bench::monotonicNs() - openStart);

    std::vector<double> builds;
    std::unique_ptr<SearchIndex> index;
    const long long before = residentKb();
    for (int i = 0; i < 5; ++i) {
        index.reset();
        const long long start = bench::monotonicNs();
        index = helpviewer::buildSearchIndex(book);
        builds.push_back(ms(bench::monotonicNs() - start));
    }
    const long long grown = residentKb() - before;

    const Texts texts = textsOf(book);
    std::vector<double> searches, scans;
    int found = 0, scanned = 0;
    // Interleaved, so that the machine's other work falls on both alike.
    for (int run = 0; run < runs; ++run) {
        for (const QString &query : queries) {
            long long start = bench::monotonicNs();
            found += int(index->search(query).size());
            searches.push_back(ms(bench::monotonicNs() - start));

            const QStringList words = query.split(QLatin1Char(' '));
            start = bench::monotonicNs();
            for (const QString &page : texts.pages) {
                bool all = true;
                for (const QString &word : words)
                    all = all && page.contains(word, Qt::CaseInsensitive);
                scanned += all;
            }
            scans.push_back(ms(bench::monotonicNs() - start));
        }
    }
    const double search = bench::median(searches), scan = bench::median(scans);
    double characters = 0;
    for (const QString &page : texts.pages)
        characters += double(page.size());
    std::printf("%s: %d pages, %.0f thousand characters of text\n", name, index->pageCount(), characters / 1000);
    std::printf("  opening the file %.1f ms; building the search index %.1f ms (median of 5), resident +%lld KiB\n",
                opening, bench::median(builds), grown);
    std::printf("  two-word search %.3f ms (median of %zu; goal at most 20 ms), plain scan %.3f ms: ratio %.3f\n",
                search, searches.size(), scan, search / scan);
    std::printf("  (%d results, %d pages holding both words as written)\n", found / runs, scanned / runs);
}

// A help file of `pages` pages of about `bytes` bytes each, of words taken from `vocabulary` at random.
QString synthetic(const QString &dir, const QStringList &vocabulary, int pages, int bytes)
{
    QStringEncoder cp1251("windows-1251");
    auto write = [&](const QString &name, const QString &text) {
        QFile out(dir + QLatin1Char('/') + name);
        if (!out.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(out.fileName()));
        out.write(cp1251.encode(text));
    };
    QRandomGenerator random(25);
    QString files, contents;
    for (int p = 0; p < pages; ++p) {
        const QString name = QStringLiteral("p%1.htm").arg(p, 4, 10, QLatin1Char('0'));
        QString body;
        while (body.size() < bytes) {
            body += QStringLiteral("<p>");
            for (int w = 0; w < 12; ++w)
                body += vocabulary.at(int(random.bounded(quint32(vocabulary.size())))) + QLatin1Char(' ');
            body += QStringLiteral("</p>\n");
        }
        write(name, QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                   "charset=windows-1251\"><title>Страница %1</title></head><body><h1>Страница "
                                   "%1</h1>\n%2</body></html>\n")
                        .arg(p)
                        .arg(body));
        files += name + QLatin1Char('\n');
        contents += QStringLiteral("<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Страница %1\">"
                                   "<param name=\"Local\" value=\"%2\"></OBJECT>\n")
                        .arg(p)
                        .arg(name);
    }
    write(QStringLiteral("big.hhc"),
          QStringLiteral("<HTML><BODY><UL>\n") + contents + QStringLiteral("</UL></BODY></HTML>\n"));
    write(QStringLiteral("big.hhp"),
          QStringLiteral("[OPTIONS]\nCompiled file=big.chm\nContents file=big.hhc\n"
                         "Default topic=p0000.htm\nLanguage=0x419 Russian\nTitle=Большая\n"
                         "Full-text search=No\nBinary TOC=No\nBinary Index=No\n\n[FILES]\n") +
              files);
    QProcess chmcmd;
    chmcmd.setWorkingDirectory(dir);
    chmcmd.start(QStringLiteral("chmcmd"), {QStringLiteral("big.hhp")});
    const QString path = dir + QStringLiteral("/big.chm");
    if (!chmcmd.waitForFinished(600000) || !QFile::exists(path))
        qFatal("chmcmd could not compile the synthetic help file: %s", chmcmd.readAll().constData());
    // What the help build mends in chmcmd's output (data/help/compile_chm.cmake): the header's second
    // GUID; and, for a directory of more than one chunk, the first listing chunk, which chmcmd
    // records wrong (the directory begins with its listing chunks, chunk 0 first).
    QFile chm(path);
    if (!chm.open(QIODevice::ReadWrite))
        qFatal("cannot mend %s", qPrintable(path));
    QByteArray file = chm.readAll();
    file[40] = char(0x11);
    const qsizetype directory = qFromLittleEndian<qint64>(file.constData() + 0x48);
    if (file.mid(directory + 0x54, 4) == "PMGL")
        qToLittleEndian<qint32>(0, file.data() + directory + 0x20);
    chm.seek(0);
    chm.write(file);
    return path;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QString file = QStringLiteral(TORKAN_PROGRAM_DIR "/Torkan.chm");
    int runs = 200, pages = 2000, kilobytes = 5;
    const QStringList arguments = application.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == QLatin1String("--runs"))
            runs = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == QLatin1String("--pages"))
            pages = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == QLatin1String("--file"))
            file = arguments.at(i + 1);
    }
    // Words a reader of this help would look for, two at a time, in the forms typed.
    const QStringList queries = {QStringLiteral("число зубьев"), QStringLiteral("передача колеса"),
                                 QStringLiteral("коэффициент смещения"), QStringLiteral("марки стали"),
                                 QStringLiteral("делительный диаметр")};
    measure("Torkan.chm", file, queries, runs);

    // The synthetic file's words: every word of the real pages, in the forms they have there.
    const helpviewer::HelpBook real(file);
    QStringList vocabulary;
    for (const QString &page : textsOf(real).pages)
        helpviewer::forEachWord(page, [&](const helpviewer::Word &word) {
            vocabulary << page.mid(word.start, word.length);
            return true;
        });
    QTemporaryDir dir;
    const long long start = bench::monotonicNs();
    const QString big = synthetic(dir.path(), vocabulary, pages, kilobytes * 1024);
    std::printf("(the synthetic file of %d pages compiled in %.1f s)\n", pages,
                ms(bench::monotonicNs() - start) / 1000);
    measure("synthetic", big, queries, std::max(1, runs / 10));
    return 0;
}
