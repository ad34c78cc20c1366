// Start-up of the desktop program against an empty Qt main window with a
// multiple-document area, built the same way: the time from starting the process
// until the first picture is painted, the peak memory, and the wake-ups of an
// idle frame. Needs a display (e.g. xvfb-run -a -s '-screen 0 1920x1080x24').
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <dirent.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>

#include "gui/shell/application.h"
#include "gui/shell/main_window.h"
#include "lab.h"

// Handed to posix_spawn so the child starts with the parent's environment, display variables
// included.
extern char** environ;

namespace {

// Returns the number after a field of a /proc status file, skipping one character past the field
// name; "VmHWM:\t  51234 kB" with field "VmHWM:" gives stol("  51234 kB") = 51234, since stol
// skips leading blanks and stops at the space. Gives 0 when the file cannot be read or has no such
// line.
long statusField(const std::string& path, const char* field)
{
    std::ifstream in(path);
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(in, line)) {
        if (line.compare(0, length, field) == 0) {
            return std::stol(line.substr(length + 1));
        }
    }
    return 0;
}

// Context switches of every thread of a process.
long contextSwitches(pid_t pid)
{
    long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    // Each entry under /proc/<pid>/task is one thread; when the folder cannot be opened the total
    // stays 0.
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            // Skips the "." and ".." entries.
            if (entry->d_name[0] == '.') {
                continue;
            }
            const std::string status = tasks + "/" + entry->d_name + "/status";
            total += statusField(status, "voluntary_ctxt_switches") + statusField(status, "nonvoluntary_ctxt_switches");
        }
        closedir(dir);
    }
    return total;
}

// Tells the parent once `watched` was painted: then writes the peak memory.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(bool stayIdle) : stayIdle_(stayIdle) {}
    // Installed on the application, so it sees every object's events. The first Paint of the
    // object named target schedules the report through a zero-delay timer, so it runs from the
    // event loop after that paint event is handled; returning false lets every event go on
    // unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !reported_ && watched->objectName() == target) {
            reported_ = true;
            QTimer::singleShot(0, [this] { report(); });
        }
        return false;
    }
    QString target;

private:
    void report() const
    {
        // VmHWM is the peak resident memory in KiB; the flush is needed because stdout is a pipe
        // and _Exit does not flush it.
        std::printf("%ld\n", statusField("/proc/self/status", "VmHWM:"));
        std::fflush(stdout);
        if (!stayIdle_) {
            // _Exit ends the process at once, with no destructors or atexit handlers.
            std::_Exit(0);
        }
    }
    bool stayIdle_;
    bool reported_ = false;
};

// Runs in the spawned copy of this program; mode is "empty", "quivela", "quivela-frame" or
// "quivela-idle", and decides which window is built and which painted object ends the measurement.
int runChild(const std::string& mode, int argc, char** argv)
{
    if (mode != "empty") {
        quivela::gui::prepareDesktopPlatform(); // as the program does
    }
    quivela::gui::Application app(argc, argv);
    FirstPaint probe(mode == "quivela-idle");
    app.installEventFilter(&probe);
    if (mode != "quivela-idle") {
        // The watchdog exits with status 1 without printing, so the parent reads an empty line and
        // reports 0; the idle mode has none because the parent kills it after its measurement.
        QTimer::singleShot(20000, [] { std::_Exit(1); }); // never hang the parent
    }
    if (mode == "empty") {
        QMainWindow window;
        // The area becomes the window's after setCentralWidget; its viewport is named because the
        // viewport is the widget that receives the Paint event.
        auto* area = new QMdiArea;
        area->viewport()->setObjectName(QStringLiteral("empty"));
        window.setCentralWidget(area);
        probe.target = QStringLiteral("empty");
        window.show();
        return app.exec();
    }
    quivela::Lab lab;
    quivela::gui::MainWindow window(lab);
    // "splash": the first picture; "Imrotaia": the frame after the splash.
    probe.target = mode == "quivela" ? QStringLiteral("splash") : QStringLiteral("Imrotaia");
    window.show();
    return app.exec();
}

struct Child {
    pid_t pid = -1;
    int output = -1;
};

// Starts this same executable with "--child=<mode>", its standard output on the write end of a
// pipe and the read end closed in the child. If the pipe fails, pid and output stay -1; if
// readlink fails, the path is empty and the spawn fails with pid -1.
Child spawnChild(const char* mode)
{
    static char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    self[length > 0 ? length : 0] = '\0';
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string flag = std::string("--child=") + mode;
    char* args[] = {self, flag.data(), nullptr};
    Child child;
    if (posix_spawn(&child.pid, self, &actions, nullptr, args, environ) != 0) {
        child.pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end, so reading sees end of file once the child exits without a
    // report.
    close(fds[1]);
    // Kept even when the spawn failed: with no writer left, readReport then sees end of file and
    // gives 0.
    child.output = fds[0];
    return child;
}

// The child's report line: its peak memory in KiB; 0 when it failed.
long readReport(const Child& child)
{
    std::string line;
    char c = 0;
    // One byte at a time, stopping at the newline, at end of file or on a read error.
    while (read(child.output, &c, 1) == 1 && c != '\n') {
        line += c;
    }
    return line.empty() ? 0 : std::stol(line);
}

void finish(Child& child)
{
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    close(child.output);
}

// The manual time runs from just before the spawn until the report line is read, so it covers
// process start, Qt set-up and the first paint; killing and reaping come after end and are not
// timed. The peak memory kept is the largest of all iterations, reported in MiB.
void firstPicture(benchmark::State& state, const char* mode)
{
    double peakKib = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Child child = spawnChild(mode);
        const long peak = readReport(child);
        const auto end = std::chrono::steady_clock::now();
        finish(child);
        // A zero report means no paint was seen, so the whole benchmark stops with an error
        // instead of recording that time.
        if (peak == 0) {
            state.SkipWithError("the child could not paint (no display?)");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        peakKib = std::max(peakKib, static_cast<double>(peak));
    }
    state.counters["peak_MiB"] = peakKib / 1024.0;
}

void BM_EmptyMainWindowFirstPaint(benchmark::State& state) { firstPicture(state, "empty"); }
void BM_QuivelaSplashFirstPaint(benchmark::State& state) { firstPicture(state, "quivela"); }
void BM_QuivelaFramePainted(benchmark::State& state) { firstPicture(state, "quivela-frame"); }

// Wake-ups of the idle frame with no child window, over ten seconds.
void BM_QuivelaIdleWakeups(benchmark::State& state)
{
    // After the report the child waits one extra second before counting, then counts context
    // switches of all its threads over ten seconds; dividing by 10 gives switches per second.
    for (auto _ : state) {
        Child child = spawnChild("quivela-idle");
        if (readReport(child) == 0) {
            finish(child);
            state.SkipWithError("the child could not paint (no display?)");
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long before = contextSwitches(child.pid);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const long after = contextSwitches(child.pid);
        finish(child);
        state.counters["wakeups_per_s"] = static_cast<double>(after - before) / 10.0;
    }
}

// UseManualTime makes SetIterationTime the measured time; the iteration counts are fixed so each
// run starts the same number of processes.
BENCHMARK(BM_EmptyMainWindowFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_QuivelaSplashFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_QuivelaFramePainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QuivelaIdleWakeups)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // A spawned child carries "--child=<mode>" as its first argument; it is handled before
    // benchmark::Initialize, and argv[1] + 8 is the mode after the eight characters of "--child=".
    if (argc > 1 && std::strncmp(argv[1], "--child=", 8) == 0) {
        return runChild(argv[1] + 8, argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
