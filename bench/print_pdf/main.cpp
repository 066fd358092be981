// Printing the largest report into a PDF file through the PDF printer against saving the same
// report buffer as RTF, both into a temporary folder, measured in the same run, interleaved in
// rounds. Prints the ratio of the medians (goal: at most 1.5).
//
// Usage: bench_print_pdf [--rounds K] [--report FILE]   (FILE: a report file in code page 1251;
// by default the largest of the report fixtures)
// Without a display the offscreen platform is used.
#include "Stats.h"
#include "platform/Application.h"
#include "platform/CurrentPrinter.h"
#include "platform/Fonts.h"
#include "platform/RichEdit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

const char *argument(int argc, char **argv, const char *name, const char *fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return argv[i + 1];
    return fallback;
}

double timeMs(const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return double(clock.nsecsElapsed()) / 1e6;
}

// The largest report of the fixtures, in bytes.
QString largestReport()
{
    const QDir fixtures(QStringLiteral(TORKAN_SOURCE_DIR "/tests/program/fixtures"));
    const QFileInfoList files = fixtures.entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Size);
    return files.isEmpty() ? QString() : files.constFirst().filePath();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    const int rounds = std::max(1, std::atoi(argument(argc, argv, "--rounds", "30")));
    const QString report = QString::fromLocal8Bit(argument(argc, argv, "--report", "")).isEmpty()
                               ? largestReport()
                               : QString::fromLocal8Bit(argument(argc, argv, "--report", ""));
    QTemporaryDir dir;
    if (report.isEmpty() || !dir.isValid()) {
        std::fprintf(stderr, "no report to print, or no temporary folder\n");
        return 1;
    }

    // The buffer as a result window holds it: the window's font, the report loaded from its file.
    QWidget form;
    form.setProperty("pixelFont", QStringLiteral("11px MS Sans Serif"));
    auto *buffer = new platform::RichEdit(&form);
    platform::applyPixelFonts(&form);
    try {
        buffer->loadFromFile(report);
    } catch (...) {
        std::fprintf(stderr, "%s cannot be read\n", qPrintable(report));
        return 1;
    }
    std::printf("platform %s; %s, %lld lines; %d rounds\n", qPrintable(QGuiApplication::platformName()),
                qPrintable(QFileInfo(report).fileName()), static_cast<long long>(buffer->lines().size()), rounds);

    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const QString rtf = dir.filePath(QStringLiteral("report.rtf"));
    std::vector<double> pdfTimes, rtfTimes;
    try {
        // the PDF printer as the print dialog leaves it, the current printer; "Печатать" then prints on
        // it as on any other
        platform::setCurrentPdfPrinter(pdf);
        for (int round = -2; round < rounds; ++round) { // two rounds to warm up, not counted
            const double p = timeMs([&] { buffer->print(platform::readyCurrentPrinter()); });
            const double r = timeMs([&] { buffer->saveToRtf(rtf); });
            if (round < 0)
                continue;
            pdfTimes.push_back(p);
            rtfTimes.push_back(r);
        }
    } catch (...) {
        platform::Application::showCurrentError();
        return 1;
    }
    const double p = bench::median(pdfTimes);
    const double r = bench::median(rtfTimes);
    std::printf(
        "print into PDF %.2f ms, save as RTF %.2f ms (medians; PDF range %.2f-%.2f ms, RTF %.2f-%.2f ms)\n", p, r,
        *std::min_element(pdfTimes.begin(), pdfTimes.end()), *std::max_element(pdfTimes.begin(), pdfTimes.end()),
        *std::min_element(rtfTimes.begin(), rtfTimes.end()), *std::max_element(rtfTimes.begin(), rtfTimes.end()));
    std::printf("ratio %.2f (goal: at most 1.5); PDF %lld bytes, RTF %lld bytes\n", r > 0 ? p / r : 0.0,
                static_cast<long long>(QFileInfo(pdf).size()), static_cast<long long>(QFileInfo(rtf).size()));
    return 0;
}
