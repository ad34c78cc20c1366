#pragma once
// Class exercises: every student gets a motion file of their own, drawn from
// the same physics, and the teacher a key with what Quivela concludes for each.
//
// A motion is a time law s = s0 + v0 t + a t²/2 + j t³/6 (j only for a varied
// motion) sampled once a second, plus normal noise, each position rounded as a
// student writes it: to the decimals its error calls for (0.5 gives one, 0.05
// two, 2 none). The positions are then confirmed on the data page exactly as
// typed ones are (equal absolute errors, times 0.00, 1.00, ...), and the file
// holds what a save of that motion holds. A draw the data page refuses, or
// whose body does not move forward at every second, is drawn again.
// Everything that chance decides is computed in integers, so a seed makes the
// same files byte for byte on any machine.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/grading.h"
#include "motion/motion_record.h"

namespace quivela::exercises {

inline constexpr int kMostExerciseFiles = 1000;

enum class ExerciseKind : std::uint8_t { uniform, accelerated, varied, mixed };

// A law's value is drawn from low to high, both included, in steps of the
// smallest decimal typed in either (0.1 at least): "1:5" gives 1.0, 1.1, ... 5.0.
struct ValueRange {
    std::string low;
    std::string high;
};

// The settings a problem names, so a dialog can point at the field.
enum class Setting : std::uint8_t { count, positions, s0, v0, a, jerk, noise, positionError, timeError, folder };

struct ExerciseSettings {
    int count = 30;
    ExerciseKind kind = ExerciseKind::mixed; // mixed: each motion's kind drawn too
    // Absent: the kind's own range (defaultRange).
    std::optional<ValueRange> s0;
    std::optional<ValueRange> v0;
    std::optional<ValueRange> a;    // accelerated and varied motions
    std::optional<ValueRange> jerk; // varied motions
    int positions = 10;                // 4..99, one a second
    std::string noise = "0.1";         // standard deviation of the positions' noise
    std::string positionError = "0.5"; // equal absolute errors of the positions
    std::string timeError = "0.02";    // equal absolute errors of the times, in s
    bool si = false;                   // the unit labels of the key; no number changes
    std::uint64_t seed = 1;
    bool accept = false; // the answer to the conclusions' questions
};

// A seed for a new exercise, another at each call: 1 to 999,999,999, short
// enough to be typed again.
std::uint64_t freshSeed();

// A seed as typed: a whole number from 0 to 2^64 - 1, digits only.
std::optional<std::uint64_t> seedFromText(std::string_view typed);

// The range a setting takes for a kind when none is given; nothing for a
// value the kind's law does not have.
std::optional<ValueRange> defaultRange(Setting setting, MotionKind kind);

struct SettingsProblem {
    Setting setting = Setting::count;
    std::string message; // in the interface language
    bool wouldWriteOver = false; // files already there: ExerciseTarget::force writes over them
};

// The law a motion was drawn from, its values as texts ("12.3"); jerk is
// empty but for a varied motion.
struct DrawnLaw {
    MotionKind kind = MotionKind::uniform;
    std::string s0, v0, a, jerk;
};

struct ExerciseFile {
    std::string name;  // "student-01.qvl"
    std::string bytes; // the motion file
    DrawnLaw law;
    Verdict verdict; // what Quivela concludes for the file
};

struct Exercise {
    ExerciseSettings settings;
    std::vector<ExerciseFile> files;
    std::string key; // key.csv
};

struct MadeExercise {
    std::optional<SettingsProblem> problem;
    Exercise exercise;
};

// Checks the settings and draws the motions, in memory.
MadeExercise makeExercise(const ExerciseSettings& settings, int language);

// The key: per file the seed, the units, the law used, and the verdict.
std::string keyCsv(const Exercise& exercise);

struct ExerciseTarget {
    std::string folder;  // created when missing (its parent must exist)
    std::string keyPath; // empty: key.csv in the folder
    // Write over motion files and a key already there. Without it a folder
    // holding any motion file (*.qvl) or the key is refused: an earlier class's
    // files are never replaced, nor mixed with new ones, unasked.
    bool force = false;
    // Without it the key is only made (the caller writes it elsewhere).
    bool writeKey = true;
    // Refuse a folder that holds anything at all: a folder picked in a
    // chooser may be one full of other work, which the files would be mixed into.
    bool emptyFolderOnly = false;
};

struct WrittenExercise {
    std::optional<SettingsProblem> problem; // nothing was written, or the file it names was not
    Exercise exercise;
    std::string keyPath;
};

// What File → Class exercises… and `quivela exercise` both do: checks the
// settings, makes the exercise, checks the folder and writes the files and
// the key through the whole-file writer.
WrittenExercise writeExercise(const ExerciseSettings& settings, const ExerciseTarget& target, int language);

// What was written, for the teacher: how many files, where, the key and the
// seed, then the files whose motion is not classified as its law, if any
// (one line each, no line break at the end).
std::string writtenSummary(const WrittenExercise& written, const std::string& folder, int language);

} // namespace quivela::exercises
