// Opening the windows: the first opening of each window kind in a fresh process, a reopening
// (the widget tree is rebuilt at every opening), and the heap after many open/close cycles.
// An opening is timed from the command to the end of the window's first paint, as a user
// waits for it; the main window is already up, as it always is. Aims: a first opening within
// 16 ms (one frame), a reopening within 5 ms, and no heap growth from cycle to cycle.
//
// The first opening is timed in a child process (this program run with --first-open KIND),
// since everything a process pays for once (fonts, style, painted icons) is paid only there:
// as a user meets it, after the moment the main window has been on the screen, in which the
// program prepares the other windows; and cold, at once after start-up, with nothing prepared.
// For profiling by hand: --first-open KIND [--cold], or --reopen KIND CYCLES.
#include "ShownWindows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QWidget>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using vantor::WindowKind;
using vantor::bench::settle;

constexpr int kKinds = vantor::kWindowKindCount;
const char* const kKindNames[kKinds] = {"KARV1B", "EST", "KARV03A", "fcal", "cata", "pgm"};

WindowKind kindAt(int index) { return static_cast<WindowKind>(index); }

char* gProgram = nullptr;
bool gCold = false;
// Half a second: less than anyone takes to find and click a button on a window just shown.
constexpr int kReadingMilliseconds = 500;

// The program after start-up, the other windows prepared in the main window's idle moment.
struct Program : vantor::bench::StartedProgram {
    Program() {
        // A user reads the main window for a moment before opening another: the program
        // prepares the other windows then. A cold start (--cold) goes without it.
        if (!gCold) context.windows.prepareAfterFirstPaint(order.form());
        settle();
        if (!gCold) {
            QElapsedTimer reading;
            reading.start();
            while (reading.elapsed() < kReadingMilliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }

    // Opens a window and waits for its first paint; the seconds it took.
    [[gnu::noinline]] double openAndPaint(WindowKind kind) {
        vantor::bench::PaintWatch watch;
        QElapsedTimer timer;
        timer.start();
        context.windows.OpenSingleWindow(kind);
        QWidget* form = context.windows.instance(kind)->form();
        form->installEventFilter(&watch);
        for (int i = 0; i < 100 && !watch.painted; ++i) QCoreApplication::processEvents();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
        form->removeEventFilter(&watch);
        return seconds;
    }

    void close(WindowKind kind) {
        context.windows.instance(kind)->CloseOwnWindow();
        settle();
    }
};

Program* gProgramState = nullptr;

// The heap in use: the allocator's arenas and its separately mapped blocks.
double heapBytes() {
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// The first opening as a user meets it (after the main window's idle moment), or, with
// range(1) set, at once after start-up.
void BM_FirstOpening(benchmark::State& state) {
    const char* name = kKindNames[state.range(0)];
    const bool cold = state.range(1) != 0;
    state.SetLabel(QStringLiteral("%1%2").arg(QString::fromLatin1(name), cold ? QStringLiteral(" cold") : QString()).toStdString());
    for (auto _ : state) {
        QProcess child;
        QStringList arguments{QStringLiteral("--first-open"), QString::fromLatin1(name)};
        if (cold) arguments << QStringLiteral("--cold");
        child.start(QString::fromLocal8Bit(gProgram), arguments);
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
        const double seconds = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble();
        state.SetIterationTime(seconds);
    }
}
// A child process each: quote the median, since one process may land on a busy moment.
BENCHMARK(BM_FirstOpening)->ArgsProduct({benchmark::CreateDenseRange(0, kKinds - 1, 1), {0, 1}})->UseManualTime()->Iterations(1)->Repetitions(9)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_Reopening(benchmark::State& state) {
    const WindowKind kind = kindAt(static_cast<int>(state.range(0)));
    state.SetLabel(kKindNames[state.range(0)]);
    Program& program = *gProgramState;
    program.openAndPaint(kind);
    program.close(kind);
    for (auto _ : state) {
        state.SetIterationTime(program.openAndPaint(kind));
        program.close(kind);
    }
}
BENCHMARK(BM_Reopening)->DenseRange(0, kKinds - 1)->UseManualTime()->Unit(benchmark::kMillisecond);

// 1,000 open/close cycles: the heap after 500 and after 1,000, and what each cycle of the
// second half left behind.
void BM_HeapAfterCycles(benchmark::State& state) {
    const WindowKind kind = kindAt(static_cast<int>(state.range(0)));
    state.SetLabel(kKindNames[state.range(0)]);
    Program& program = *gProgramState;
    double at500 = 0, at1000 = 0;
    for (auto _ : state) {
        for (int cycle = 1; cycle <= 1000; ++cycle) {
            program.openAndPaint(kind);
            program.close(kind);
            if (cycle == 500) at500 = heapBytes();
        }
        at1000 = heapBytes();
    }
    state.counters["heap_MB_500"] = at500 / 1e6;
    state.counters["heap_MB_1000"] = at1000 / 1e6;
    state.counters["bytes_per_cycle"] = (at1000 - at500) / 500;
}
BENCHMARK(BM_HeapAfterCycles)->DenseRange(0, kKinds - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

int firstOpen(const char* name) {
    for (int i = 0; i < kKinds; ++i) {
        if (std::strcmp(kKindNames[i], name) == 0) {
            Program program;
            const double seconds = program.openAndPaint(kindAt(i));
            std::printf("%.9f\n", seconds);
            return 0;
        }
    }
    return 2;
}

// For a profiler run by hand (valgrind --tool=callgrind --toggle-collect='*reopenCycles*'):
// one opening, then the given number of close and reopen cycles.
[[gnu::noinline]] void reopenCycles(Program& program, WindowKind kind, int cycles) {
    for (int cycle = 0; cycle < cycles; ++cycle) {
        program.close(kind);
        program.openAndPaint(kind);
    }
}

int profileReopening(const char* name, int cycles) {
    for (int i = 0; i < kKinds; ++i) {
        if (std::strcmp(kKindNames[i], name) == 0) {
            Program program;
            program.openAndPaint(kindAt(i));
            reopenCycles(program, kindAt(i), cycles);
            return 0;
        }
    }
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    gProgram = argv[0];
    vantor::bench::ShownApplication app(argc, argv);
    gCold = argc == 4 && std::strcmp(argv[3], "--cold") == 0;
    if ((argc == 3 || gCold) && std::strcmp(argv[1], "--first-open") == 0) return firstOpen(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--reopen") == 0) return profileReopening(argv[2], std::atoi(argv[3]));

    auto program = std::make_unique<Program>();
    gProgramState = program.get();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
