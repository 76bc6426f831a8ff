// Working in a text box that holds a long text: a key typed at its end, the focus leaving it
// and coming back, a long paste ended with Tab, each timed from the event to the end of the
// box's paint, as a user waits for it. Aim: a key and a focus change within 16 ms (one
// frame) with 10,000 Thai characters in any box. And the memory a box's fitting keeps over
// 3,000 keys typed at the end of a 30,000-character text: it is to stay flat.
//
// The boxes: the summary quotation's first amount (a low, narrow box), the quotation
// sheet's first description and the take-off window's type box (bold, framed). The memory is
// read for the whole process: run BM_MemoryOverKeys alone (--benchmark_filter=Memory).
#include "ShownWindows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <malloc.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

using vantor::WindowKind;
using vantor::bench::settle;

struct BoxOfWindow {
    WindowKind kind;
    const char* window;
    const char* box;
};
const BoxOfWindow kBoxes[] = {
    {WindowKind::KARV03A, "KARV03A", "Text121"},
    {WindowKind::EST, "EST", "Text25"},
    {WindowKind::KARV1B, "KARV1B", "Text11"},
};

// Ordinary Thai, with marks above and below and blanks between words, `count` characters.
QString thaiText(int count) {
    const QString words = QStringLiteral("งานคอนกรีตเสริมเหล็ก ตั้งที่ชั้นผู้รับเหมา ฐานรากเสาเข็ม ค่าแรงช่างไม้ ");
    QString text;
    text.reserve(count);
    while (text.size() < count) text += words;
    text.truncate(count);
    return text;
}



// The seconds from `act` to the end of the widget's next paint.
double untilPainted(QWidget* widget, const std::function<void()>& act) {
    vantor::bench::PaintWatch watch;
    widget->installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    act();
    for (int i = 0; i < 100 && !watch.painted; ++i) QCoreApplication::processEvents();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    widget->removeEventFilter(&watch);
    return seconds;
}

void press(QWidget* widget, int key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &up);
}

// The program after start-up, which opens the window of a box and makes it the active one.
struct Program : vantor::bench::StartedProgram {
    Program() { settle(); }

    QLineEdit* open(const BoxOfWindow& which) {
        context.windows.OpenSingleWindow(which.kind);
        QWidget* form = context.windows.instance(which.kind)->form();
        QApplication::setActiveWindow(form);
        settle();
        return form->findChild<QLineEdit*>(QString::fromLatin1(which.box));
    }

    // The box being edited, holding `characters` Thai characters, the cursor at their end.
    QLineEdit* edit(const BoxOfWindow& which, int characters) {
        QLineEdit* box = open(which);
        box->setFocus(Qt::TabFocusReason);
        box->setText(thaiText(characters));
        box->end(false);
        settle();
        return box;
    }
};

Program* gProgram = nullptr;

// A box holding 10,000 Thai characters, with the focus and the cursor at the end: a key
// typed there. Every key makes a text the box has not held before, as typing does.
void BM_KeyAtTheEnd(benchmark::State& state) {
    const BoxOfWindow& which = kBoxes[state.range(0)];
    state.SetLabel(std::string(which.window) + " " + which.box);
    QLineEdit* box = gProgram->edit(which, 10000);
    for (auto _ : state) {
        state.SetIterationTime(untilPainted(box, [&] { press(box, Qt::Key_unknown, QStringLiteral("ก")); }));
        settle();
    }
    if (box->text().size() != 10000 + static_cast<qsizetype>(state.iterations())) state.SkipWithError("a key did not arrive");
    box->setText(QString());
    settle();
}
BENCHMARK(BM_KeyAtTheEnd)->DenseRange(0, 2)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

// The focus leaving a box of 10,000 Thai characters with Tab just after a key was typed
// into it (the box then shows the text as it is read), and coming back to it.
void BM_FocusChange(benchmark::State& state) {
    const BoxOfWindow& which = kBoxes[state.range(0) / 2];
    const bool leaving = state.range(0) % 2 == 0;
    state.SetLabel(std::string(which.window) + " " + which.box + (leaving ? " out" : " in"));
    QLineEdit* box = gProgram->edit(which, 10000);
    for (auto _ : state) {
        untilPainted(box, [&] { press(box, Qt::Key_unknown, QStringLiteral("ก")); });
        if (leaving) {
            state.SetIterationTime(untilPainted(box, [&] { press(box, Qt::Key_Tab); }));
            settle();
            box->setFocus(Qt::BacktabFocusReason);
        } else {
            press(box, Qt::Key_Tab);
            settle();
            state.SetIterationTime(untilPainted(box, [&] { box->setFocus(Qt::BacktabFocusReason); }));
        }
        box->end(false);
        settle();
    }
    box->setText(QString());
    settle();
}
BENCHMARK(BM_FocusChange)->DenseRange(0, 5)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

// 200,000 Thai characters pasted into an empty box and Tab at once; a text the box has not
// held before at every paste. The box keeps as many as its longest text allows.
void BM_LongPasteAndTab(benchmark::State& state) {
    const BoxOfWindow& which = kBoxes[state.range(0)];
    state.SetLabel(std::string(which.window) + " " + which.box);
    QLineEdit* box = gProgram->open(which);
    const QString pasted = thaiText(200000);
    int paste = 0;
    for (auto _ : state) {
        QApplication::clipboard()->setText(QString::number(++paste) + pasted);
        box->setFocus(Qt::TabFocusReason);
        box->setText(QString());
        settle();
        state.SetIterationTime(untilPainted(box, [&] {
            press(box, Qt::Key_V, QString(), Qt::ControlModifier);
            press(box, Qt::Key_Tab);
        }));
        if (box->text().isEmpty()) state.SkipWithError("the paste did not arrive");
        state.counters["characters_kept"] = static_cast<double>(box->text().size());
        settle();
    }
    box->setText(QString());
    settle();
}
BENCHMARK(BM_LongPasteAndTab)->DenseRange(0, 2)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The resident memory of the process, in megabytes.
double residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// 3,000 keys typed at the end of a 30,000-character description, each painted; the resident
// memory before, after 1,000 and 3,000 keys, and after the box is cleared.
void BM_MemoryOverKeys(benchmark::State& state) {
    const BoxOfWindow& which = kBoxes[1];
    state.SetLabel(std::string(which.window) + " " + which.box);
    double before = 0, at1000 = 0, at3000 = 0, cleared = 0;
    for (auto _ : state) {
        QLineEdit* box = gProgram->edit(which, 30000);
        malloc_trim(0);
        before = residentMegabytes();
        for (int key = 1; key <= 3000; ++key) {
            untilPainted(box, [&] { press(box, Qt::Key_unknown, QStringLiteral("ก")); });
            if (key == 1000) at1000 = residentMegabytes();
        }
        at3000 = residentMegabytes();
        box->clear();
        settle();
        malloc_trim(0);
        cleared = residentMegabytes();
    }
    state.counters["RSS_MB_before"] = before;
    state.counters["RSS_MB_1000_keys"] = at1000;
    state.counters["RSS_MB_3000_keys"] = at3000;
    state.counters["RSS_MB_cleared"] = cleared;
}
BENCHMARK(BM_MemoryOverKeys)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    vantor::bench::ShownApplication app(argc, argv);
    auto program = std::make_unique<Program>();
    gProgram = program.get();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
