/*
 * Helpers shared by the exercise tests. They give a per-process temporary folder path that starts
 * out absent and read a file's bytes whole. They also build ExerciseTarget and ExerciseSettings
 * values, make an exercise while recording any reported problem as a test failure, and parse text
 * to a float that is NaN when unreadable.
 */
#pragma once
// Classes written into fresh folders, and the readers their tests share.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "exercises/exercise.h"
#include "motion/numbers.h"
#include "texts/texts.h"

namespace quivela::exercises::exercise_fixtures {

namespace fs = std::filesystem;

inline fs::path freshFolder(const std::string& name)
{
    // The process id keeps parallel test processes apart, and remove_all leaves the path missing
    // rather than created.
    const fs::path folder = fs::temp_directory_path() / ("quivela-exercise-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    return folder;
}

inline std::string bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline ExerciseTarget into(const fs::path& folder, const fs::path& key = {}, bool force = false)
{
    ExerciseTarget target;
    target.folder = folder.string();
    target.keyPath = key.string();
    target.force = force;
    return target;
}

inline ExerciseSettings settingsFor(ExerciseKind kind, int count, std::uint64_t seed)
{
    ExerciseSettings s;
    s.kind = kind;
    s.count = count;
    s.seed = seed;
    return s;
}

inline Exercise made(const ExerciseSettings& settings)
{
    MadeExercise result = makeExercise(settings, English);
    // Google Test evaluates the streamed message only when the expectation fails, so problem is
    // dereferenced only when it holds a value; the exercise is returned either way.
    EXPECT_FALSE(result.problem) << result.problem->message;
    return std::move(result.exercise);
}

inline float number(const std::string& text) { return parseNumber(text).value_or(NAN); }

} // namespace quivela::exercises::exercise_fixtures
