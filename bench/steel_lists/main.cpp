// The steel grade list operations on lists of 1,000, 10,000 and 17,000 names (the last near the
// largest list the program reads): filling the standard
// dialog's pinion box from its file, adding a name and deleting one (each reads and rewrites the
// file, and the box follows), each against reading that file and sorting its lines in memory,
// measured in the same run, interleaved in rounds. Prints the ratio of the medians for each.
//
// Usage: bench_steel_lists [--names N] [--rounds K]   (--names: that one length only)
//        bench_steel_lists --startup BYTES [--empty | --one-line] [--rounds K]
// Without a display the offscreen platform is used. The list file lies in a temporary folder, which
// is also the program directory of the run.
#include "Stats.h"
#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/TextFile.h"
#include "platform/testing/ProgramDirOverride.h"
#include "strength/SteelGradeBox.h"
#include "strength/SteelGradeList.h"
#include "strength/VvodEvolvProchObchiiForm.h"
#include "strength/VvodEvolvProchStandForm.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMainWindow>
#include <QMdiArea>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

const QString kFile = QStringLiteral("cbSteelNameShestStand.txt");

int argument(int argc, char **argv, const char *name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    return fallback;
}

// Names as users write steel grades, in no order: digits, Cyrillic and Latin letters, blanks.
QStringList makeNames(int count)
{
    static const QStringList stems{QStringLiteral("Сталь"), QStringLiteral("40Х"),   QStringLiteral("12ХН3А"),
                                   QStringLiteral("Ст3сп"), QStringLiteral("AISI"),  QStringLiteral("34 ХН1М"),
                                   QStringLiteral("ШХ15"),  QStringLiteral("20ХГНМ")};
    QRandomGenerator random(20240601);
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names << stems.at(int(random.bounded(quint32(stems.size())))) + QLatin1Char(' ') +
                     QString::number(random.bounded(1000000u));
    return names;
}

double timeMs(const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return double(clock.nsecsElapsed()) / 1e6;
}

void report(const char *what, const std::vector<double> &times, const std::vector<double> &baseline)
{
    const double m = bench::median(times);
    const double b = bench::median(baseline);
    std::printf("%-6s ratio %.2f (%.1f ms / read and sort %.1f ms, median of %zu; range %.1f-%.1f ms)\n", what,
                b > 0 ? m / b : 0.0, m, b, times.size(), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()));
}

// One list of `count` names: the dialog over it, the rounds, the three ratios.
int runList(int count, int rounds)
{
    std::printf("%d names, %d rounds\n", count, rounds);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    platform::testing::setProgramDir(dir.path());
    const QString path = dir.filePath(kFile);
    platform::replaceFile(path, strength::listFileContent(makeNames(count)));

    QMainWindow main;
    auto *frame = new QMdiArea;
    main.setCentralWidget(frame);
    auto *dialog = new TformVvodProchStand(frame); // reads the list as start-up does
    auto *box = dialog->findChild<strength::SteelGradeBox *>(QStringLiteral("CBStalShest"));
    if (!box || box->count() != count) {
        std::fprintf(stderr, "the box was not filled from %s\n", qPrintable(path));
        return 1;
    }
    dialog->show();
    QCoreApplication::processEvents();

    std::vector<double> baseline, fill, add, del;
    const auto readAndSort = [&path] {
        QStringList lines = platform::readLines(path, qint64(1) << 30);
        std::sort(lines.begin(), lines.end());
    };
    for (int round = -2; round < rounds; ++round) { // two rounds to warm up, not counted
        const QString name = QStringLiteral("Новая сталь %1").arg(round + 3);
        const double b = timeMs(readAndSort);
        const double f = timeMs([&] { dialog->FillCombo(box, kFile); });
        box->setEditText(name);
        const double a = timeMs([&] { dialog->AddItem2CB(box, kFile); });
        box->setCurrentIndex(box->findText(name));
        const double d = timeMs([&] { dialog->DelItemCB(box, kFile); });
        QCoreApplication::processEvents();
        if (round < 0)
            continue;
        baseline.push_back(b);
        fill.push_back(f);
        add.push_back(a);
        del.push_back(d);
    }
    if (box->count() != count || platform::readLines(path, qint64(1) << 30).size() != count) {
        std::fprintf(stderr, "adding and deleting did not leave the list as it was\n");
        return 1;
    }
    report("fill", fill, baseline);
    report("add", add, baseline);
    report("delete", del, baseline);
    delete dialog;
    return 0;
}

// Four list files of `bytes` bytes each, as start-up finds them: both strength dialogs are made over
// them (each fills its two boxes) and shown, against reading and sorting the four files. The lists
// hold names, or empty lines (the most entries a file of that size can hold), or one long line.
enum class Content { Names, EmptyLines, OneLine };

int runStartup(qint64 bytes, Content kind, int rounds)
{
    const char *kindName = kind == Content::Names ? "names" : kind == Content::EmptyLines ? "empty lines" : "one line";
    std::printf("start-up with four lists of %lld bytes of %s, %d rounds\n", bytes, kindName, rounds);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    platform::testing::setProgramDir(dir.path());
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QByteArray content;
    if (kind == Content::EmptyLines) {
        content = QByteArray(bytes, '\n');
    } else if (kind == Content::OneLine) {
        content = QByteArray(bytes - 2, 'X') + "\r\n";
    } else {
        const QStringList names = makeNames(int(bytes / 8));
        content = strength::listFileContent(names).left(bytes);
        content.resize(bytes, '\n');
    }
    const QStringList files{QStringLiteral("cbSteelNameShestStand.txt"), QStringLiteral("cbSteelNameKolesaStand.txt"),
                            QStringLiteral("cbSteelNameShestObch.txt"), QStringLiteral("cbSteelNameKolesaObch.txt")};
    for (const QString &file : files)
        platform::replaceFile(dir.filePath(file), content);
    if (bytes > strength::kMaxListBytes) {
        // The dialogs would show the refusal in a message box; how long the refusal takes is what
        // a user waits.
        std::vector<double> refusal;
        for (int round = 0; round < rounds; ++round)
            refusal.push_back(timeMs([&] {
                for (const QString &file : files) {
                    try {
                        strength::readOrCreateList(dir.filePath(file));
                        std::fprintf(stderr, "a list beyond the bound was read\n");
                        std::exit(1);
                    } catch (const platform::Error &) {
                    }
                }
            }));
        std::printf("beyond the bound of %lld bytes: the four lists refused in %.3f ms (median of %zu)\n",
                    strength::kMaxListBytes, bench::median(refusal), refusal.size());
        QDir::setCurrent(before);
        return 0;
    }

    QMainWindow main;
    auto *frame = new QMdiArea;
    main.setCentralWidget(frame);
    main.show();
    QCoreApplication::processEvents();
    std::vector<double> baseline, startup, one;
    for (int round = -1; round < rounds; ++round) { // one round to warm up, not counted
        const double b = timeMs([&] {
            for (const QString &file : files) {
                QStringList lines = platform::readLines(dir.filePath(file), qint64(1) << 30);
                std::sort(lines.begin(), lines.end());
            }
        });
        QWidget *first = nullptr;
        QWidget *second = nullptr;
        double firstMs = 0;
        const double s = timeMs([&] {
            firstMs = timeMs([&] {
                first = new TformVvodProchStand(frame);
                first->show();
                QCoreApplication::processEvents();
            });
            second = new TFormVvodEvolvProchObchii(frame);
            second->show();
            QCoreApplication::processEvents();
        });
        auto *box = first->findChild<strength::SteelGradeBox *>(QStringLiteral("CBStalShest"));
        if (!box || box->count() == 0) {
            std::fprintf(stderr, "the box was not filled (is the list beyond the bound?)\n");
            return 1;
        }
        delete first;
        delete second;
        QCoreApplication::processEvents();
        if (round < 0)
            continue;
        baseline.push_back(b);
        startup.push_back(s);
        one.push_back(firstMs);
    }
    QDir::setCurrent(before);
    report("one dialog, two lists", one, baseline);
    report("both dialogs, four lists", startup, baseline);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = argument(argc, argv, "--rounds", 15);
    QList<int> counts{1000, 10000, 17000};
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--names") == 0)
            counts = {std::atoi(argv[i + 1])};
    platform::Application app(argc, argv);
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    const int startupBytes = argument(argc, argv, "--startup", 0);
    if (startupBytes > 0) {
        Content kind = Content::Names;
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--empty") == 0)
                kind = Content::EmptyLines;
            else if (std::strcmp(argv[i], "--one-line") == 0)
                kind = Content::OneLine;
        }
        return runStartup(startupBytes, kind, argument(argc, argv, "--rounds", 5));
    }
    for (const int count : counts)
        if (const int failed = runList(count, rounds))
            return failed;
    return 0;
}
