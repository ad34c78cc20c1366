// Reading an entry file is instant; a hostile one of many keys (the largest
// file read is 1 MiB, some 90 000 keys) must stay so: linear in the keys.
#include <benchmark/benchmark.h>

#include <string>

#include "cli/json_reader.h"

namespace {

void BM_ObjectOfManyKeys(benchmark::State& state)
{
    std::string text = "{";
    for (int64_t i = 0; i < state.range(0); ++i) {
        text += (i == 0 ? "\"k" : ",\"k") + std::to_string(i) + "\":0";
    }
    text += "}";
    for (auto _ : state) {
        benchmark::DoNotOptimize(quivela::cli::parseJson(text));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ObjectOfManyKeys)->RangeMultiplier(8)->Range(1 << 10, 1 << 16)->Complexity();

} // namespace

BENCHMARK_MAIN();
