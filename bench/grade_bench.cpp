// What a teacher waits for: grading a folder of 1,000 motion files against
// its key (the goal: well under a second per hundred files), and making a
// class's exercise.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "exercises/exercise.h"

namespace {

using namespace quivela::exercises;

// A folder with the 1,000 files and the key of a mixed exercise, made once.
const std::string& thousandFiles()
{
    static const std::string folder = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("quivela-grade-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        ExerciseSettings settings;
        settings.count = 1000;
        ExerciseTarget target;
        target.folder = path.string();
        if (writeExercise(settings, target, 1).problem) {
            std::abort();
        }
        std::atexit([] { std::filesystem::remove_all(thousandFiles()); });
        return path.string();
    }();
    return folder;
}

void BM_GradeFolderOf1000Files(benchmark::State& state)
{
    const std::string& folder = thousandFiles();
    for (auto _ : state) {
        const ReadKey key = readKey(folder + "/key.csv", 1);
        std::vector<GradedFile> graded;
        for (const std::string& path : motionFilesIn(folder, 1).paths) {
            graded.push_back(gradeFile(path, {std::nullopt, &key.key}, 1));
        }
        std::string table = gradeCsv(graded, true);
        benchmark::DoNotOptimize(table);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000);
}
BENCHMARK(BM_GradeFolderOf1000Files)->Unit(benchmark::kMillisecond);

void BM_MakeExerciseOf30Motions(benchmark::State& state)
{
    ExerciseSettings settings;
    settings.count = 30;
    for (auto _ : state) {
        MadeExercise made = makeExercise(settings, 1);
        benchmark::DoNotOptimize(made);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 30);
}
BENCHMARK(BM_MakeExerciseOf30Motions)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
