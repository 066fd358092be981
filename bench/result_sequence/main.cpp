// The whole "Рассчитать" of the external gear check calculation (input dialog closes, a new result
// window opens in the main window's frame, the report file is written into the program directory,
// loaded into the window's report buffer, and the window comes to the front and is painted), against
// creating and showing an empty MDI child window in the same frame. Both are timed in the same run,
// interleaved in rounds; the ratio of their medians is printed.
//
// Usage: bench_result_sequence [--iterations K] [--round N]
// Without a display the offscreen platform is used. On a display that other programs drive with
// synthetic input, prefer QT_QPA_PLATFORM=offscreen or a display of your own: a click meant for
// another window can land in ours.
#include "app/Menu_red.h"
#include "app/StartupTable.h"
#include "geometry_external/VvodNarGeomProverka.h"
#include "platform/Application.h"
#include "platform/testing/ProgramDirOverride.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

// Counts the paints of the frame's child windows, so that a run which painted nothing is told.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            for (QWidget *w = static_cast<QWidget *>(watched); w; w = w->parentWidget())
                if (qobject_cast<QMdiSubWindow *>(w)) {
                    ++paints;
                    break;
                }
        }
        return false;
    }
};

void closeChildWindows()
{
    for (QMdiSubWindow *w : Main_Menu->mdiArea()->subWindowList())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The window has been shown and painted once the events it posted (layout, update requests) are done.
void settle()
{
    QCoreApplication::processEvents();
}

void calculate(QPushButton *vvod)
{
    vvod->click();
    settle();
}

void showEmptyChild()
{
    auto *window = new QMdiSubWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWidget(new QWidget);
    Main_Menu->mdiArea()->addSubWindow(window);
    window->show();
    settle();
}

// A run takes seconds. Should it hang (input from elsewhere on a shared display can open a modal
// dialog in our windows, e.g. the print dialog), it is ended instead of waiting for ever.
void startWatchdog(int seconds)
{
    std::thread([seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        std::fprintf(stderr, "result sequence benchmark: no result after %d s (a dialog left open?), giving up\n",
                     seconds);
        std::fflush(stderr);
        std::_Exit(1);
    }).detach();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double timeUs(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1000.0;
}

} // namespace

int main(int argc, char *argv[])
{
    int iterations = 200;
    int perRound = 10;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--iterations") && i + 1 < argc)
            iterations = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--round") && i + 1 < argc)
            perRound = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--iterations K] [--round N]\n", argv[0]);
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    startWatchdog(120);
    platform::Application application(argc, argv);
    QTemporaryDir programDir;
    if (!programDir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary program directory\n");
        return 1;
    }
    platform::testing::setProgramDir(programDir.path());

    app::createStartupWindows(app::startupTable());
    if (!Main_Menu || !formVvodNarGeomProverka)
        return 1;
    auto *vvod = formVvodNarGeomProverka->findChild<QPushButton *>(QStringLiteral("Vvod"));
    if (!vvod) {
        std::fprintf(stderr, "the input dialog has no Vvod button\n");
        return 1;
    }
    Main_Menu->showMaximized();
    const QDeadlineTimer exposed(10000);
    while (!(Main_Menu->windowHandle() && Main_Menu->windowHandle()->isExposed()) && !exposed.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Let the window manager settle the maximised size before anything is measured.
    const QDeadlineTimer quiet(300);
    while (!quiet.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    auto *counter = new PaintCounter;
    application.installEventFilter(counter);

    // Warm-up: the first window of each kind loads fonts, glyphs and styles.
    for (int i = 0; i < 3; ++i) {
        calculate(vvod);
        showEmptyChild();
    }
    closeChildWindows();

    const QString report = programDir.filePath(QStringLiteral("NarGeomPoverka.txt"));
    QFile::remove(report);

    std::vector<double> resultUs, emptyUs;
    int resultPaints = 0, emptyPaints = 0;
    QElapsedTimer total;
    total.start();
    for (int done = 0, round = 0; done < iterations; ++round) {
        const int n = std::min(perRound, iterations - done);
        // Alternate which kind goes first in a round.
        for (int k = 0; k < 2; ++k) {
            const bool resultTurn = (round + k) % 2 == 0;
            const int before = counter->paints;
            for (int i = 0; i < n; ++i) {
                if (resultTurn)
                    resultUs.push_back(timeUs([vvod] { calculate(vvod); }));
                else
                    emptyUs.push_back(timeUs(showEmptyChild));
            }
            (resultTurn ? resultPaints : emptyPaints) += counter->paints - before;
            closeChildWindows();
        }
        done += n;
    }
    const double totalS = total.nsecsElapsed() / 1e9;

    const double result = median(resultUs);
    const double empty = median(emptyUs);
    std::printf("result sequence benchmark: platform %s, %d iterations each in rounds of %d (%.1f s)\n",
                qPrintable(QGuiApplication::platformName()), iterations, perRound, totalS);
    std::printf("result sequence ratio %.2f (calculate %.0f us / empty child window %.0f us, median of %d)"
                "  [goal <= 3]\n",
                result / empty, result, empty, iterations);
    if (!QFileInfo::exists(report))
        std::printf("warning: the report file %s was not written\n", qPrintable(report));
    if (resultPaints == 0 || emptyPaints == 0)
        std::printf("warning: windows were not painted while timed (%d / %d paints)\n", resultPaints, emptyPaints);

    delete Main_Menu;
    Main_Menu = nullptr;
    return 0;
}
