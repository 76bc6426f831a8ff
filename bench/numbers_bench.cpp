// Cost of one number reading and one display text. A calculation reads and shows a few
// dozen numbers, so a call should stay well under a microsecond.
#include "common/Numbers.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

namespace {

// The eight texts BM_ReadNumber picks by index; its DenseRange(0, 7) covers each entry once, so
// adding a text means widening that range.
const std::vector<QString>& Texts() {
    static const std::vector<QString> texts = {
        QStringLiteral("0.20"), QStringLiteral("1 500"), QStringLiteral("12abc"),
        QStringLiteral("2.5D-1"), QStringLiteral("123456.789"), QStringLiteral("&H1F"),
        QStringLiteral("2.5E+20"), QStringLiteral(""),
    };
    return texts;
}

// BM_NumberText runs all eight values; BM_PrintNumberText only indices 0, 2, 3 and 5 (0.2, one
// third, -0.035 and 2.5e20).
const std::vector<double>& Values() {
    static const std::vector<double> values = {
        0.2, 1500, 1.0 / 3.0, -0.035, 123456789012345.0, 2.5e20, 0.00001, 0.0,
    };
    return values;
}

void BM_ReadNumber(benchmark::State& state) {
    const QString& text = Texts()[static_cast<size_t>(state.range(0))];
    // The label is set once, before the timed loop, so the conversion for it costs nothing in the
    // measurement.
    state.SetLabel(text.toStdString());
    for (auto _ : state) benchmark::DoNotOptimize(vantor::ReadNumber(text));
}
BENCHMARK(BM_ReadNumber)->DenseRange(0, 7);

void BM_NumberText(benchmark::State& state) {
    const double v = Values()[static_cast<size_t>(state.range(0))];
    // The label shows the produced text itself, computed once outside the loop.
    state.SetLabel(vantor::NumberText(v).toStdString());
    for (auto _ : state) benchmark::DoNotOptimize(vantor::NumberText(v));
}
BENCHMARK(BM_NumberText)->DenseRange(0, 7);

void BM_PrintNumberText(benchmark::State& state) {
    const double v = Values()[static_cast<size_t>(state.range(0))];
    state.SetLabel(vantor::PrintNumberText(v).toStdString());
    for (auto _ : state) benchmark::DoNotOptimize(vantor::PrintNumberText(v));
}
BENCHMARK(BM_PrintNumberText)->Arg(0)->Arg(2)->Arg(3)->Arg(5);

} // namespace

// No QApplication is made here; the calls run with only QString.
BENCHMARK_MAIN();
