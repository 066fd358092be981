// Runs the program's start-up and the bare Qt reference alternately, several times each, and prints
// the ratios of their medians: time from process start to the first painted main window, time to the
// menu bar painted enabled (the program enables it once the windows it creates after its first frame
// exist), and peak resident memory. Both are measured here, in the same run, so only the ratios mean anything.
//
// Usage: bench_startup [--runs N] [--warmup N] [--platform NAME] [--stages]
// The programs are looked for beside this one. --stages also runs bench_startup_stages, the
// program's start-up cut into finer steps, and prints where each program spends its start-up.
#include "Stats.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using bench::median;
using bench::monotonicNs;

struct Sample
{
    double firstPaintMs = 0;  // reported by the child: its start to its first painted frame
    double menuEnabledMs = 0; // reported by the child: its start to its menu bar painted enabled
    double popupMs = 0;       // reported by the child: its start to the clicked menu drawn
    double lifetimeMs = 0;    // measured here: spawn to exit
    double peakRssMiB = 0;    // ru_maxrss of the child
    std::vector<std::pair<std::string, double>> stagesMs; // the child's marks, ms since its start
};

std::string ownDir()
{
    char buf[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string path = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string(".");
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool runOnce(const std::string &exe, Sample &out)
{
    int outPipe[2], errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
        std::perror("pipe");
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);

    char *argv[] = {const_cast<char *>(exe.c_str()), nullptr};
    const long long t0 = monotonicNs();
    setenv("BENCH_T0_NS", std::to_string(t0).c_str(), 1);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    if (rc != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", exe.c_str(), std::strerror(rc));
        close(outPipe[0]);
        close(errPipe[0]);
        return false;
    }

    std::string stdoutText, stderrText;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    bool timedOut = false;
    const long long deadline = t0 + 30LL * 1000000000LL;
    while (open > 0) {
        const long long left = (deadline - monotonicNs()) / 1000000;
        if (left <= 0) {
            timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        if (poll(fds, 2, static_cast<int>(left)) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buf[4096];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                (i == 0 ? stdoutText : stderrText).append(buf, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (pollfd &p : fds)
        if (p.fd >= 0)
            close(p.fd);

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const long long t1 = monotonicNs();

    const size_t at = stdoutText.find("first_paint_ns ");
    const size_t menuAt = stdoutText.find("menu_enabled_ns ");
    const size_t popupAt = stdoutText.find("popup_ns ");
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos ||
        menuAt == std::string::npos || popupAt == std::string::npos) {
        std::fprintf(stderr, "%s did not reach its first paint%s (status %d)\n%s", exe.c_str(),
                     timedOut ? " within 30 s" : "", status, stderrText.c_str());
        return false;
    }
    out.firstPaintMs = std::atoll(stdoutText.c_str() + at + 15) / 1e6;
    out.menuEnabledMs = std::atoll(stdoutText.c_str() + menuAt + 16) / 1e6;
    out.popupMs = std::atoll(stdoutText.c_str() + popupAt + 9) / 1e6;
    out.stagesMs.clear();
    for (size_t pos = 0; (pos = stdoutText.find("stage ", pos)) != std::string::npos;) {
        const size_t end = stdoutText.find('\n', pos);
        const std::string line =
            stdoutText.substr(pos + 6, end == std::string::npos ? std::string::npos : end - pos - 6);
        const size_t space = line.rfind(' ');
        if (space != std::string::npos)
            out.stagesMs.emplace_back(line.substr(0, space), std::atoll(line.c_str() + space + 1) / 1e6);
        pos = end == std::string::npos ? stdoutText.size() : end;
    }
    out.lifetimeMs = (t1 - t0) / 1e6;
    out.peakRssMiB = usage.ru_maxrss / 1024.0; // KiB on Linux
    return true;
}

struct Summary
{
    double med, lo, hi;
};

Summary summarise(const std::vector<Sample> &samples, double Sample::*field)
{
    std::vector<double> v;
    for (const Sample &s : samples)
        v.push_back(s.*field);
    return {median(v), *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
}

void printRatio(const char *what, const Summary &torkan, const Summary &baseline, const char *unit, int runs,
                const char *goal)
{
    std::printf("%s %.2f (torkan %.1f %s / baseline %.1f %s, median of %d; ranges %.1f-%.1f / %.1f-%.1f)%s\n", what,
                torkan.med / baseline.med, torkan.med, unit, baseline.med, unit, runs, torkan.lo, torkan.hi,
                baseline.lo, baseline.hi, goal);
}

// The median time since process start at which each stage was reached, and the median time spent
// since the stage before it. The last two stages are the two moments measured: the first painted
// frame and the menu bar painted enabled.
void printStages(const char *title, const std::vector<Sample> &samples)
{
    if (samples.empty())
        return;
    std::printf("%s (median ms: reached / since previous):\n", title);
    // By name: the later stages need not come in the same order in every run.
    const auto &names = samples.front().stagesMs;
    for (size_t k = 0; k < names.size(); ++k) {
        std::vector<double> at, step;
        for (const Sample &sample : samples) {
            const auto &stages = sample.stagesMs;
            for (size_t j = 0; j < stages.size(); ++j) {
                if (stages[j].first != names[k].first)
                    continue;
                at.push_back(stages[j].second);
                step.push_back(stages[j].second - (j > 0 ? stages[j - 1].second : 0.0));
                break;
            }
        }
        if (!at.empty())
            std::printf("  %-26s %7.1f %7.1f\n", names[k].first.c_str(), median(at), median(step));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 15;
    int warmup = 2;
    bool stages = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--warmup" && i + 1 < argc)
            warmup = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--stages")
            stages = true;
        else if (arg == "--platform" && i + 1 < argc)
            setenv("QT_QPA_PLATFORM", argv[++i], 1);
        else {
            std::fprintf(stderr, "usage: %s [--runs N] [--warmup N] [--platform NAME] [--stages]\n", argv[0]);
            return 2;
        }
    }

    const char *display = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (!std::getenv("QT_QPA_PLATFORM") && !(display && *display) && !(wayland && *wayland))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string platform;
    if (const char *p = std::getenv("QT_QPA_PLATFORM"))
        platform = std::string("QT_QPA_PLATFORM=") + p;
    else if (display && *display)
        platform = std::string("default (DISPLAY=") + display + ")";
    else
        platform = std::string("default (WAYLAND_DISPLAY=") + wayland + ")";

    const std::string dir = ownDir();
    const std::string torkanExe = dir + "/bench_startup_torkan";
    const std::string baselineExe = dir + "/bench_startup_baseline";
    const std::string stagesExe = dir + "/bench_startup_stages";

    std::printf("start-up benchmark: platform %s, %d runs each, alternating, after %d warm-up runs each\n",
                platform.c_str(), runs, warmup);
    std::fflush(stdout);

    Sample s;
    for (int i = 0; i < warmup; ++i)
        if (!runOnce(baselineExe, s) || !runOnce(torkanExe, s))
            return 1;

    std::vector<Sample> torkan, baseline, detail;
    for (int i = 0; i < runs; ++i) {
        if (stages) {
            if (!runOnce(stagesExe, s))
                return 1;
            detail.push_back(s);
        }
        // Alternate which goes first, so neither always runs right after the other.
        for (int k = 0; k < 2; ++k) {
            const bool torkanTurn = (i + k) % 2 == 0;
            if (!runOnce(torkanTurn ? torkanExe : baselineExe, s))
                return 1;
            (torkanTurn ? torkan : baseline).push_back(s);
        }
    }

    printRatio("startup time ratio", summarise(torkan, &Sample::firstPaintMs),
               summarise(baseline, &Sample::firstPaintMs), "ms", runs,
               "  [goal <= 1.1; process start to first painted main window]");
    printRatio("menu bar ratio", summarise(torkan, &Sample::menuEnabledMs), summarise(baseline, &Sample::menuEnabledMs),
               "ms", runs, "  [goal <= 1.1; process start to the menu bar painted enabled: the earliest a menu opens]");
    printRatio("menu click ratio", summarise(torkan, &Sample::popupMs), summarise(baseline, &Sample::popupMs), "ms",
               runs, "  [goal <= 1.1; the first menu clicked as soon as the window is drawn, to its popup drawn]");
    printRatio("process time ratio", summarise(torkan, &Sample::lifetimeMs), summarise(baseline, &Sample::lifetimeMs),
               "ms", runs, "  [spawn to exit, for reference]");
    printRatio("peak memory ratio", summarise(torkan, &Sample::peakRssMiB), summarise(baseline, &Sample::peakRssMiB),
               "MiB", runs, "  [goal <= 1.1; peak resident set, every window of the program created]");
    printStages("baseline start-up", baseline);
    printStages("torkan start-up", torkan);
    if (stages)
        printStages("torkan start-up, step by step", detail);
    return 0;
}
