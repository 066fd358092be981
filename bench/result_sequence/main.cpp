// "Рассчитать" of every report calculation against building and showing the same result form bare,
// and what each open result window costs in memory and in the time to open the next one.
//
// For each row of ReportRows.cpp (the tests' report calculations), in one process, with a temporary program directory
// and the windows created as the program creates them (main window shown maximised), four ways of opening the
// calculation's result form are timed, interleaved, each until the new window's form is painted:
// - "Рассчитать": the input dialog is shown modally and active (not timed); the timed part is the
//   click on its button: the dialog closes, a result window opens in the main window's frame, the
//   report file is written and loaded, the window comes to the front and is painted;
// - the same click with the dialog not shown, which leaves out what closing a dialog costs;
// - bare: a plain MDI child window of the same frame, at the result window's place, whose plain
//   widget gets the result form's uic setupUi: no report, no result window frame, no pixel fonts;
// - bare after a bare dialog: the same, opened as a plain modal QDialog of the input dialog's size
//   is hidden, which shows what closing a modal dialog costs in Qt and the window system alone.
// The windows of a round are closed before the next. Then, in series with every window left open,
// "Рассчитать" and bare each open --windows windows: the time of the last against the 10th, and the
// memory each open window holds.
//
// Usage: bench_result_sequence [--iterations K] [--round N] [--windows W] [--series S] [--row TEXT]
// Without a display the offscreen platform is used. On a display that other programs drive with
// synthetic input, prefer QT_QPA_PLATFORM=offscreen or a display of your own: a click meant for
// another window can land in ours.
#include "ReportRows.h"
#include "Stats.h"
#include "Watchdog.h"
#include "app/Menu_red.h"
#include "app/ResultWindow.h"
#include "app/testing/StartupWindows.h"
#include "platform/Application.h"
#include "platform/testing/ProgramDirOverride.h"
#include "program/StartupTable.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace {

using bench::median;
using bench::ReportRow;
using bench::Watchdog;

struct Options
{
    int iterations = 30; // timed openings of each kind for the ratios
    int perRound = 2;
    int windows = 100; // windows kept open in a series
    int series = 1;
    QString row; // only the rows whose name holds this text
};

// Which child windows have had their form painted since the last reset, so that an opening is timed
// up to its paint and a window that was never painted is told.
class PaintWatch : public QObject
{
public:
    void reset() { m_painted.clear(); }
    bool painted(const QMdiSubWindow *window) const { return m_painted.contains(window); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *inner = static_cast<QWidget *>(watched);
        for (QWidget *outer = inner->parentWidget(); outer; inner = outer, outer = outer->parentWidget()) {
            if (auto *window = qobject_cast<QMdiSubWindow *>(outer)) {
                if (window->widget() == inner)
                    m_painted.insert(window);
                break;
            }
        }
        return false;
    }

private:
    QSet<const QMdiSubWindow *> m_painted;
};

PaintWatch *paintWatch = nullptr;

QMdiArea *frame()
{
    return Main_Menu->mdiArea();
}

// Processes events until the window's form has been painted: the window is laid out, painted and
// its frame flushed within the same pass.
bool waitPainted(const QMdiSubWindow *window)
{
    const QDeadlineTimer deadline(2000);
    while (!paintWatch->painted(window) && !deadline.hasExpired())
        QCoreApplication::processEvents();
    return paintWatch->painted(window);
}

void closeChildWindows()
{
    for (QMdiSubWindow *w : frame()->subWindowList())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// One way of opening a result form: an untimed preparation, then the timed opening, which returns the
// new window (nullptr when none opened).
class Opening
{
public:
    virtual ~Opening() = default;
    virtual void prepare() = 0;
    virtual QMdiSubWindow *open() = 0;
    int unpainted = 0;
};

class Calculate : public Opening
{
public:
    Calculate(QDialog *dialog, QAbstractButton *button, bool showDialog)
        : m_dialog(dialog), m_button(button), m_showDialog(showDialog)
    {
        // As the menu shows it: modally, so that its closing unblocks the main window as it does then.
        m_dialog->setWindowModality(Qt::ApplicationModal);
    }

    // The dialog is shown, drawn and active, as it is when the user clicks.
    void prepare() override
    {
        if (m_showDialog) {
            m_dialog->show();
            const QDeadlineTimer ready(1000);
            while (!(m_dialog->windowHandle() && m_dialog->windowHandle()->isExposed() && m_dialog->isActiveWindow()) &&
                   !ready.hasExpired())
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        m_before = frame()->subWindowList().size();
        paintWatch->reset();
    }

    QMdiSubWindow *open() override
    {
        m_button->click();
        const QList<QMdiSubWindow *> windows = frame()->subWindowList(QMdiArea::CreationOrder);
        if (windows.size() != m_before + 1)
            return nullptr;
        QMdiSubWindow *window = windows.last();
        unpainted += !waitPainted(window);
        // The user waits for the dialog to be gone too, should it go after the window is drawn.
        const QDeadlineTimer gone(2000);
        while (m_dialog->isVisible() && !gone.hasExpired())
            QCoreApplication::processEvents();
        return window;
    }

private:
    QDialog *m_dialog;
    QAbstractButton *m_button;
    bool m_showDialog;
    qsizetype m_before = 0;
};

class BareForm : public Opening
{
public:
    explicit BareForm(const ReportRow &row) : m_row(row) {}

    void openAt(QPoint position) { m_position = position; }

    void prepare() override
    {
        QCoreApplication::processEvents();
        paintWatch->reset();
    }

    // In the order a result window is made: added to the frame, given its widget, the form set up in it.
    QMdiSubWindow *open() override
    {
        auto *window = new QMdiSubWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        frame()->addSubWindow(window);
        window->setWidget(new QWidget);
        m_row.setupBareForm(window->widget());
        // Sized to its form, which has no layout to tell its size, and shown where the result window
        // opens: a window that reached past the frame would bring up its scroll bars and have the
        // whole frame laid out and painted again.
        window->widget()->setFixedSize(window->widget()->size());
        window->adjustSize();
        window->move(m_position);
        window->show();
        unpainted += !waitPainted(window);
        return window;
    }

private:
    const ReportRow &m_row;
    QPoint m_position;
};

// The bare form opened as a bare modal dialog closes: a plain QDialog of the input dialog's size,
// shown modally and active (not timed), hidden right before the bare form opens. What closing a
// modal dialog costs in Qt itself, with nothing of the program in it.
class BareFormAfterDialog : public BareForm
{
public:
    BareFormAfterDialog(const ReportRow &row, const QDialog *inputDialog) : BareForm(row), m_dialog(Main_Menu)
    {
        m_dialog.setWindowTitle(inputDialog->windowTitle());
        m_dialog.setFixedSize(inputDialog->size());
        m_dialog.setWindowModality(Qt::ApplicationModal);
    }

    void prepare() override
    {
        m_dialog.show();
        const QDeadlineTimer ready(1000);
        while (!(m_dialog.windowHandle() && m_dialog.windowHandle()->isExposed() && m_dialog.isActiveWindow()) &&
               !ready.hasExpired())
            QCoreApplication::processEvents();
        BareForm::prepare();
    }

    QMdiSubWindow *open() override
    {
        m_dialog.reject();
        QMdiSubWindow *window = BareForm::open();
        const QDeadlineTimer gone(2000);
        while (m_dialog.isVisible() && !gone.hasExpired())
            QCoreApplication::processEvents();
        return window;
    }

    const QDialog *dialog() const { return &m_dialog; }

private:
    QDialog m_dialog;
};

double timeUs(Opening &opening, QMdiSubWindow **opened = nullptr)
{
    opening.prepare();
    QElapsedTimer timer;
    timer.start();
    QMdiSubWindow *window = opening.open();
    const double us = timer.nsecsElapsed() / 1000.0;
    if (opened)
        *opened = window;
    return us;
}

// What the process holds: the heap in use as malloc counts it (mallinfo2: the main arena, where the
// user-interface thread allocates, and the blocks it maps on its own), and the resident set
// (/proc/self/statm), both after malloc_trim has given back what it can.
struct Memory
{
    double heap = 0;
    double resident = 0;

    Memory operator-(const Memory &o) const { return {heap - o.heap, resident - o.resident}; }
    Memory operator/(double n) const { return {heap / n, resident / n}; }
};

Memory memoryNow()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    Memory m;
    m.heap = double(info.uordblks + info.hblkhd);
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        long size = 0, resident = 0;
        if (std::fscanf(f, "%ld %ld", &size, &resident) == 2)
            m.resident = double(resident) * double(sysconf(_SC_PAGESIZE));
        std::fclose(f);
    }
    return m;
}

struct Series
{
    std::vector<double> us;
    Memory held;     // per window, while every window is open
    Memory leftOver; // per window, once they are closed again
};

// Opens `count` windows one after another, each left open, then closes them all.
Series openMany(Opening &opening, int count, const char *rowName)
{
    closeChildWindows();
    const Memory before = memoryNow();
    Series s;
    for (int i = 0; i < count; ++i) {
        s.us.push_back(timeUs(opening));
        Watchdog::progress("opening windows one after another for ", rowName);
    }
    QCoreApplication::processEvents();
    s.held = (memoryNow() - before) / count;
    closeChildWindows();
    s.leftOver = (memoryNow() - before) / count;
    return s;
}

// The time to open the n-th window of a series (from 1): the median of it and the four opened just
// before it, over every series.
double nthWindowUs(const std::vector<Series> &all, int n)
{
    std::vector<double> v;
    for (const Series &s : all)
        v.insert(v.end(), s.us.begin() + (n - 5), s.us.begin() + n);
    return median(v);
}

template <class Pick> double medianOver(const std::vector<Series> &all, Pick pick)
{
    std::vector<double> v;
    for (const Series &s : all)
        v.push_back(pick(s));
    return median(v);
}

double kib(double bytes)
{
    return bytes / 1024.0;
}

// Shows any modal dialog that opens uninvited (an error box above all) and ends the run: nobody is
// there to answer it, and what it says is the reason the benchmark cannot go on.
void watchForUninvitedDialogs(const QDialog *const *invited)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [invited] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == *invited)
            return;
        const auto *box = qobject_cast<QMessageBox *>(modal);
        std::fprintf(stderr, "benchmark: a dialog opened that nobody answers: \"%s\" %s\n",
                     qPrintable(modal->windowTitle()), box ? qPrintable(box->text()) : "");
        std::fflush(stdout);
        std::_Exit(1);
    });
    timer->start(50);
}

// A fresh program directory holding what lies beside the program (its table files, its help), so
// that the windows find their files and every report goes into a folder of this run's own.
bool fillProgramDir(const QString &dir)
{
    const QDir program(QStringLiteral(TORKAN_PROGRAM_DIR));
    for (const QFileInfo &f : program.entryInfoList(QDir::Files)) {
        if (f.isExecutable())
            continue;
        if (!QFile::copy(f.filePath(), dir + QLatin1Char('/') + f.fileName())) {
            std::fprintf(stderr, "cannot copy %s into the program directory\n", qPrintable(f.filePath()));
            return false;
        }
    }
    return true;
}

bool parse(int argc, char *argv[], Options &o)
{
    for (int i = 1; i < argc; ++i) {
        const auto number = [&](int &value, int least) {
            if (i + 1 >= argc)
                return false;
            value = std::max(least, std::atoi(argv[++i]));
            return true;
        };
        bool ok = false;
        if (!std::strcmp(argv[i], "--iterations"))
            ok = number(o.iterations, 1);
        else if (!std::strcmp(argv[i], "--round"))
            ok = number(o.perRound, 1);
        else if (!std::strcmp(argv[i], "--windows"))
            ok = number(o.windows, 10);
        else if (!std::strcmp(argv[i], "--series"))
            ok = number(o.series, 1);
        else if (!std::strcmp(argv[i], "--row") && i + 1 < argc)
            ok = (o.row = QString::fromLocal8Bit(argv[++i]), true);
        if (!ok) {
            std::fprintf(stderr,
                         "usage: %s [--iterations K] [--round N] [--windows W (>= 10)] [--series S] [--row TEXT]\n",
                         argv[0]);
            return false;
        }
    }
    return true;
}

// Opens many windows of each kind in series, every earlier one left open, and prints how much slower
// the last one opens than the 10th and what each open window holds.
void openManyWindows(Opening &calculate, Opening &bare, const Options &o, const char *rowName)
{
    std::vector<Series> resultSeries, bareSeries;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < o.series; ++i) {
        const bool resultFirst = i % 2 == 0;
        (resultFirst ? resultSeries : bareSeries)
            .push_back(openMany(resultFirst ? calculate : bare, o.windows, rowName));
        (resultFirst ? bareSeries : resultSeries)
            .push_back(openMany(resultFirst ? bare : calculate, o.windows, rowName));
    }
    const double seriesS = elapsed.nsecsElapsed() / 1e9;

    const int last = o.windows;
    const double r10 = nthWindowUs(resultSeries, 10), rLast = nthWindowUs(resultSeries, last);
    const double b10 = nthWindowUs(bareSeries, 10), bLast = nthWindowUs(bareSeries, last);
    std::printf("  window %d against the 10th, the earlier ones open (each the median of it and the four before "
                "it): \"Рассчитать\" %.2f (%.2f ms / %.2f ms), bare %.2f (%.2f ms / %.2f ms), %d series (%.1f s)\n",
                last, rLast / r10, rLast / 1000, r10 / 1000, bLast / b10, bLast / 1000, b10 / 1000, o.series, seriesS);
    // What each hundred windows already open add to the next opening, from the 10th to the last. Qt's
    // own share shows in the bare form's slope; the program's in how much steeper its own is.
    if (last > 10) {
        const double perHundred = 100.0 / (last - 10) / 1000.0;
        const double rSlope = (rLast - r10) * perHundred, bSlope = (bLast - b10) * perHundred;
        std::printf("  slope: \"Рассчитать\" %+.2f ms, bare %+.2f ms per 100 open windows, ratio %.2f  [goal <= 1.2]\n",
                    rSlope, bSlope, bSlope > 0 ? rSlope / bSlope : 0.0);
    }
    const auto held = [](double Memory::*m) { return [m](const Series &x) { return x.held.*m; }; };
    const double rHeap = medianOver(resultSeries, held(&Memory::heap));
    const double bHeap = medianOver(bareSeries, held(&Memory::heap));
    std::printf("  memory per open window, %d open: heap %.0f KiB against %.0f KiB bare, ratio %.2f (mallinfo2); "
                "resident %.0f KiB against %.0f KiB bare (/proc/self/statm after malloc_trim)\n",
                o.windows, kib(rHeap), kib(bHeap), rHeap / bHeap,
                kib(medianOver(resultSeries, held(&Memory::resident))),
                kib(medianOver(bareSeries, held(&Memory::resident))));
    // What stays once the windows are closed again. The first series of a run leaves Qt's own tables
    // grown for that many widgets, so only the later ones tell whether a window leaves something behind.
    if (o.series > 1) {
        const auto leftOver = [](const std::vector<Series> &all) {
            return kib(medianOver(std::vector<Series>(all.begin() + 1, all.end()),
                                  [](const Series &x) { return x.leftOver.heap; }));
        };
        std::printf("  heap left per window once closed: %.1f KiB against %.1f KiB bare (series after the first)\n",
                    leftOver(resultSeries), leftOver(bareSeries));
    }
}

struct RowResult
{
    bool measured = false;
    double ratio = 0;
    double ratioToDialog = 0; // against the bare form after a bare dialog
};

// Times and sizes one row. Not measured when no result window opens, the bare form is not the
// result window's form, or no report is written.
RowResult measure(const ReportRow &row, const Options &o, const QDialog *&invited,
                  QHash<QString, const char *> &seriesDone)
{
    Watchdog::progress("starting ", row.name);
    std::printf("\n%s\n", row.name);
    QDialog *dialog = row.inputDialog();
    auto *button = dialog ? dialog->findChild<QAbstractButton *>(QString::fromLatin1(row.calculateButton)) : nullptr;
    if (!button) {
        std::printf("  error: no input dialog, or it has no button %s\n", row.calculateButton);
        return {};
    }
    invited = dialog;
    Calculate calculate(dialog, button, true);
    Calculate sequenceOnly(dialog, button, false);
    BareForm bare(row);
    BareFormAfterDialog bareAfterDialog(row, dialog);

    // The first windows load fonts, glyphs and pictures; they also show that the row is the right one.
    QMdiSubWindow *result = nullptr, *plain = nullptr;
    for (int i = 0; i < 3; ++i) {
        timeUs(calculate, &result);
        if (!result)
            break;
        bare.openAt(result->pos());
        bareAfterDialog.openAt(result->pos());
        timeUs(bare, &plain);
        timeUs(sequenceOnly);
    }
    auto *report = qobject_cast<app::ReportWindow *>(result);
    if (!report || !plain) {
        std::printf("  error: \"Рассчитать\" opened no report window\n");
        return {};
    }
    if (report->widget()->objectName() != plain->widget()->objectName()) {
        std::printf("  error: the bare form %s is not the result window's form %s\n",
                    qPrintable(plain->widget()->objectName()), qPrintable(report->widget()->objectName()));
        return {};
    }
    if (report->geometry() != plain->geometry())
        std::printf("  note: the result window opens at %d,%d %dx%d, the bare one at %d,%d %dx%d\n", report->x(),
                    report->y(), report->width(), report->height(), plain->x(), plain->y(), plain->width(),
                    plain->height());
    const QString reportFile = app::reportFilePath(*report);
    const QString form = report->widget()->objectName();
    closeChildWindows();
    QFile::remove(reportFile);

    Opening *const kinds[] = {&calculate, &sequenceOnly, &bare, &bareAfterDialog};
    constexpr int kindCount = 4;
    std::vector<double> us[kindCount];
    calculate.unpainted = sequenceOnly.unpainted = bare.unpainted = bareAfterDialog.unpainted = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int done = 0, round = 0; done < o.iterations; ++round) {
        const int n = std::min(o.perRound, o.iterations - done);
        // Each kind goes first in turn.
        for (int k = 0; k < kindCount; ++k) {
            const int kind = (round + k) % kindCount;
            // the bare dialog is the one expected to open then
            invited = kind == 3 ? bareAfterDialog.dialog() : dialog;
            for (int i = 0; i < n; ++i)
                us[kind].push_back(timeUs(*kinds[kind]));
            closeChildWindows();
            Watchdog::progress("timing ", row.name);
        }
        done += n;
    }
    invited = dialog;
    const double timingS = elapsed.nsecsElapsed() / 1e9;
    const bool written = QFileInfo(reportFile).size() > 0;

    const double r = median(us[0]), s = median(us[1]), b = median(us[2]), bd = median(us[3]);
    std::printf("  \"Рассчитать\" against the bare form: ratio %.2f (%.2f ms / %.2f ms, median of %d each, %.1f s)"
                "  [goal <= 1.2]\n",
                r / b, r / 1000, b / 1000, o.iterations, timingS);
    std::printf("  the same without showing the input dialog first: ratio %.2f (%.2f ms); closing the dialog "
                "costs %.2f ms\n",
                s / b, s / 1000, (r - s) / 1000);
    std::printf("  against the bare form opened as a bare modal dialog of the same size closes: ratio %.2f "
                "(%.2f ms; closing that dialog costs %.2f ms)  [goal <= 1.1]\n",
                r / bd, bd / 1000, (bd - b) / 1000);

    // Two calculations that share a result window share its figures of many open windows too.
    if (const auto seen = seriesDone.constFind(form); seen != seriesDone.cend()) {
        std::printf("  many open windows: the same result window as %s\n", *seen);
    } else {
        seriesDone.insert(form, row.name);
        openManyWindows(calculate, bare, o, row.name);
    }

    if (!written)
        std::printf("  error: the report file %s was not written while timed\n", qPrintable(reportFile));
    if (calculate.unpainted || sequenceOnly.unpainted || bare.unpainted || bareAfterDialog.unpainted)
        std::printf("  warning: windows not painted within 2 s: %d \"Рассчитать\", %d without the dialog, %d bare, "
                    "%d bare after a bare dialog\n",
                    calculate.unpainted, sequenceOnly.unpainted, bare.unpainted, bareAfterDialog.unpainted);
    return {written, r / b, r / bd};
}

} // namespace

int main(int argc, char *argv[])
{
    Options options;
    if (!parse(argc, argv, options))
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Three minutes for the default run; a longer series is given its time.
    Watchdog::start(15, 180 * std::max(1, options.windows * options.series / 100));
    platform::Application application(argc, argv);
    QTemporaryDir programDir;
    if (!programDir.isValid() || !fillProgramDir(programDir.path())) {
        std::fprintf(stderr, "cannot set up a temporary program directory\n");
        return 1;
    }
    platform::testing::setProgramDir(programDir.path());
    // The program opens two of its files by bare name, in the folder it runs in.
    QDir::setCurrent(programDir.path());

    const QDialog *invited = nullptr;
    watchForUninvitedDialogs(&invited);
    Watchdog::progress("creating the start-up windows");
    app::testing::createStartupWindows(app::startupTable());
    if (!Main_Menu)
        return 1;
    Main_Menu->showMaximized();
    const QDeadlineTimer exposed(10000);
    while (!(Main_Menu->windowHandle() && Main_Menu->windowHandle()->isExposed()) && !exposed.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Let the window manager settle the maximised size before anything is measured.
    const QDeadlineTimer quiet(300);
    while (!quiet.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    paintWatch = new PaintWatch;
    application.installEventFilter(paintWatch);

    const QSize client = frame()->viewport()->size();
    std::printf("result sequence benchmark: platform %s, frame %dx%d; %d of each kind in rounds of %d, then %d "
                "series of %d open windows of each kind\n",
                qPrintable(QGuiApplication::platformName()), client.width(), client.height(), options.iterations,
                options.perRound, options.series, options.windows);
    std::fflush(stdout);

    int failed = 0;
    std::vector<std::pair<const char *, double>> ratios, ratiosToDialog;
    QHash<QString, const char *> seriesDone; // result form -> the row that measured it
    for (const ReportRow &row : bench::reportRows()) {
        if (!QString::fromUtf8(row.name).contains(options.row))
            continue;
        const RowResult result = measure(row, options, invited, seriesDone);
        invited = nullptr;
        if (result.measured) {
            ratios.emplace_back(row.name, result.ratio);
            ratiosToDialog.emplace_back(row.name, result.ratioToDialog);
        } else
            ++failed;
        closeChildWindows();
        std::fflush(stdout);
    }
    if (ratios.empty() && !failed)
        std::printf("no row matches \"%s\"\n", qPrintable(options.row));
    if (!ratios.empty()) {
        const auto worst = *std::max_element(ratios.begin(), ratios.end(),
                                             [](const auto &a, const auto &b) { return a.second < b.second; });
        std::printf("\nresult sequence ratio %.2f at most (%s), over %zu calculations  [goal <= 1.2]\n", worst.second,
                    worst.first, ratios.size());
        const auto worstToDialog = *std::max_element(ratiosToDialog.begin(), ratiosToDialog.end(),
                                                     [](const auto &a, const auto &b) { return a.second < b.second; });
        std::printf("against the bare form after a bare modal dialog: ratio %.2f at most (%s)  [goal <= 1.1]\n",
                    worstToDialog.second, worstToDialog.first);
    }

    delete Main_Menu;
    Main_Menu = nullptr;
    return failed || ratios.empty() ? 1 : 0;
}
