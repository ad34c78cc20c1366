// What the user waits for after pressing OK: the derived quantities and fits.
#include <benchmark/benchmark.h>

#include "motion/derived.h"
#include "motion/numbers.h"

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
        quivela::computeDerivedQuantities(record);
        benchmark::DoNotOptimize(record.positionParabolaFit);
    }
}
BENCHMARK(BM_DerivedQuantities99Rows);

} // namespace

BENCHMARK_MAIN();
