// What the user waits for after pressing OK: the derived quantities and fits;
// and for a graph's worst lines.
#include <benchmark/benchmark.h>

#include <vector>

#include "motion/new_motion.h"
#include "motion/numbers.h"
#include "motion/worst_lines.h"

namespace {

void BM_DerivedQuantities99Rows(benchmark::State& state)
{
    quivela::MotionRecord base;
    base.rowCount = 99;
    base.positionErrorMode = quivela::ErrorEqualAbsolute;
    base.timeErrorMode = quivela::ErrorEqualPercent;
    for (int i = 1; i <= 99; ++i) {
        const auto s = static_cast<float>(0.5 * i * i + 3 * i);
        base.setCell(quivela::MotionColumn::position, i, quivela::formatNumber(s), s);
        base.setCell(quivela::MotionColumn::time, i, quivela::formatNumber(i - 1), static_cast<float>(i - 1));
        base.setCell(quivela::MotionColumn::positionError, i, quivela::errorText("0.5"), 0.5F);
        base.timePercentError[static_cast<std::size_t>(i - 1)] = 2.0F;
    }
    for (auto _ : state) {
        quivela::MotionRecord record = base;
        quivela::acceptTypedMotion(record);
        benchmark::DoNotOptimize(record.positionParabolaFit);
    }
}
BENCHMARK(BM_DerivedQuantities99Rows);

// The steepest and shallowest lines through 99 boxes around a scattered line:
// every pair of boxes is a condition on the slope.
void BM_WorstLines99Boxes(benchmark::State& state)
{
    std::vector<float> t;
    std::vector<float> s;
    for (int i = 0; i < 99; ++i) {
        t.push_back(0.5F * static_cast<float>(i));
        s.push_back(3.0F + 2.0F * t.back() + 0.3F * static_cast<float>((i % 3) - 1));
    }
    const std::vector<float> timeErrors(99, 0.05F);
    const std::vector<float> errors(99, 0.5F);
    const quivela::ErrorBoxes boxes{t, timeErrors, s, errors};
    if (quivela::worstLines(boxes).result != quivela::WorstLinesResult::found) {
        state.SkipWithError("the boxes admit no line");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(quivela::worstLines(boxes));
    }
}
BENCHMARK(BM_WorstLines99Boxes);

} // namespace

BENCHMARK_MAIN();
