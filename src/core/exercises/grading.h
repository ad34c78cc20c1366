#pragma once
// What Quivela concludes for many motion files at once, one row a file, and
// how each compares with an exercise's key.
//
// A file is classified as the conclusions window classifies it once loaded,
// every question answered the same way (No unless asked otherwise). The
// errors of s0, v0 and a are those a hand confirmation of the file's values
// gives: the mean position error, the mean velocity error and the error of
// the acceleration from the first and last velocity points, each shown with
// the decimals that suit it (a freshly started program would show none).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conclusions/conclusions.h"
#include "motion/motion_record.h"

namespace quivela::exercises {

struct Verdict {
    bool classified = false; // false: too few points to classify
    MotionKind kind = MotionKind::varied;
    // The law's values, and their texts as the conclusions show them; empty
    // where the law has none (a varied motion; the error of a uniform
    // motion's a, which is 0 by its kind; errors the file does not give).
    float s0 = 0.0F;
    float v0 = 0.0F;
    float a = 0.0F;
    std::string s0Text, s0Error, v0Text, v0Error, aText, aError;
    std::vector<int> positionOutside; // rows outside the position test's band
    std::vector<int> velocityOutside; // and the velocity test's, when it ran
    std::vector<conclusions::AskedQuestion> questions;
    bool answer = false; // given to every question
};

// The name of a kind in keys and results: "uniform", "accelerated", "varied".
std::string_view kindName(MotionKind kind);

// Classifies the motion a file load has just put into `motion` (its precision
// summary and error modes are set from its own columns first).
Verdict concludeLoadedMotion(MotionRecord& motion, bool answer, int language);

// A key's row, its cells as written ("." decimal points).
struct KeyRow {
    std::string file;
    std::string kind; // a kindName, or empty for a motion that was not classified
    std::string s0, s0Error, v0, v0Error, a, aError;
    std::optional<bool> answer; // as the key answered the questions, when it says
};

struct Key {
    std::vector<KeyRow> rows;
    const KeyRow* find(std::string_view file) const;
};

struct ReadKey {
    std::string problem; // why the key cannot be used, in the interface language; empty when read
    Key key;
};

// Reads a key as the exercise wrote it, or as a spreadsheet saved it again
// (";" between cells, decimal commas, a byte-order mark).
ReadKey readKey(const std::string& path, int language);

struct KeyComparison {
    bool inKey = false;
    std::string keyKind;
    // What differs: "file" (a file the key does not name, or a key's file
    // not graded), "kind", or the law's values ("s0", "v0", "a") that lie
    // farther from the key's than the key's error.
    std::vector<std::string> differing;
    bool matches() const { return inKey && differing.empty(); }
};

KeyComparison compareWithKey(const Verdict& verdict, bool graded, const KeyRow* row);

struct GradedFile {
    std::string path;
    std::string name;    // the file's name without its folder: the key's "file"
    std::string problem; // why it was not classified, in the interface language; empty when it was
    Verdict verdict;
    std::optional<KeyComparison> comparison; // with a key
};

struct GradeOptions {
    // The answer to every question; without it, the key's answer for the file,
    // else No.
    std::optional<bool> accept;
    const Key* key = nullptr;
};

struct ListedFiles {
    std::string problem; // why the folder cannot be read, in the interface language
    std::vector<std::string> paths;
};

// The motion files (*.qvl, any case) of a folder, by name.
ListedFiles motionFilesIn(const std::string& folder, int language);

GradedFile gradeFile(const std::string& path, const GradeOptions& options, int language);

// The key's files that none of `graded` is, as rows that say so.
std::vector<GradedFile> keyFilesNotGraded(const Key& key, const std::vector<GradedFile>& graded, int language);

// The header and the cells of a verdict in a key or a results table.
const std::vector<std::string>& verdictColumns();
std::vector<std::string> verdictCells(const Verdict& verdict, bool graded);

// One row a file: file, the verdict's columns, problem, and with a key
// key_kind, match ("yes"/"no") and differs (what differs, between blanks).
std::string gradeCsv(const std::vector<GradedFile>& graded, bool withKey);

} // namespace quivela::exercises
