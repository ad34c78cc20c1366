// What the user waits for when importing a long sensor run: reading the whole
// file and filling the manual page with every k-th row of it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "exchange/motion_import.h"
#include "motion/manual_entry.h"

namespace {

// 100,000 rows of a data logger at 1 kHz: names and units rows, tabs, times,
// positions and velocities.
const std::string& sensorRun()
{
    static const std::string text = [] {
        std::string t = "Time\tPosition\tVelocity\ns\tm\tm/s\n";
        char row[96];
        for (int i = 0; i < 100000; ++i) {
            const double time = 0.001 * i;
            std::snprintf(row, sizeof row, "%.3f\t%.6f\t%.5f\n", time, 0.25 + 0.4 * time + 0.05 * time * time,
                          0.4 + 0.1 * time);
            t += row;
        }
        return t;
    }();
    return text;
}

void BM_ReadSensorRun100000Rows(benchmark::State& state)
{
    const std::string& bytes = sensorRun();
    for (auto _ : state) {
        auto table = quivela::exchange::readDelimitedText(bytes);
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadSensorRun100000Rows)->Unit(benchmark::kMillisecond);

void BM_ImportSensorRun100000Rows(benchmark::State& state)
{
    const std::string& bytes = sensorRun();
    quivela::MotionRecord record;
    const quivela::EntryPages opened = quivela::openEntryPages(record);
    quivela::exchange::ImportSettings settings;
    settings.every = 1011; // 99 rows
    settings.shiftTime = true;
    for (auto _ : state) {
        const auto table = quivela::exchange::readDelimitedText(bytes);
        quivela::EntryPages pages = opened;
        auto report = quivela::exchange::importIntoPages(table.value(), settings, pages);
        if (!report.ok() || report.value().rowCount != 99) {
            state.SkipWithError("the import did not give 99 rows");
            break;
        }
        benchmark::DoNotOptimize(pages);
    }
}
BENCHMARK(BM_ImportSensorRun100000Rows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
