/*
 * Checks exercise generation. A seeded DrawStream gives integer draws that must match on every
 * build. makeExercise turns settings into motion files and a key whose bytes depend only on the
 * seed and each motion's index. The tests decode the files, retype them through the manual entry
 * pages to check the bytes match, and compare each file's verdict with the law it was drawn from.
 * Parameterized bad settings must each be named with their cause in three languages. The folder
 * tests check how writeExercise creates folders, refuses to write over earlier files, and reports
 * folders it cannot use.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>

#include "exercises/draw_stream.h"
#include "exercises/exercise.h"
#include "files/motion_file.h"
#include "motion/manual_entry.h"
#include "motion/numbers.h"
#include "support/exercise_fixtures.h"
#include "support/ordinary_user.h"
#include "texts/texts.h"

namespace quivela::exercises {
namespace {

using namespace exercise_fixtures;
namespace fs = std::filesystem;

TEST(DrawStream, NormalDeviatesHaveTheMomentsAndTailsOfTheStandardNormal)
{
    // Seed 2024 and motion 0. Over 200000 draws, the sample moments must fall within the
    // tolerances below.
    DrawStream stream(2024, 0);
    constexpr int kDraws = 200000;
    double sum = 0.0;
    double squares = 0.0;
    int withinOne = 0;
    int withinTwo = 0;
    for (int i = 0; i < kDraws; ++i) {
        // normal() returns an integer in units of kNormalUnit, so dividing by it gives the
        // standard deviate as a double.
        const double g = static_cast<double>(stream.normal()) / kNormalUnit;
        sum += g;
        squares += g * g;
        withinOne += std::abs(g) < 1.0 ? 1 : 0;
        withinTwo += std::abs(g) < 2.0 ? 1 : 0;
    }
    EXPECT_NEAR(sum / kDraws, 0.0, 0.01);
    EXPECT_NEAR(squares / kDraws, 1.0, 0.015);
    // About 68.27% of a standard normal falls within one deviation and 95.45% within two.
    EXPECT_NEAR(static_cast<double>(withinOne) / kDraws, 0.6827, 0.005);
    EXPECT_NEAR(static_cast<double>(withinTwo) / kDraws, 0.9545, 0.003);
}

TEST(DrawStream, ASeedGivesTheSameNumbersOnEveryMachine)
{
    // Integers only: these are what any build must draw for seed 1, motion 0.
    DrawStream stream(1, 0);
    std::vector<std::int64_t> drawn;
    for (int i = 0; i < 4; ++i) {
        drawn.push_back(stream.normal());
    }
    // upTo(999) is drawn after the four normals, so the expected value also depends on the order
    // of the draws.
    drawn.push_back(static_cast<std::int64_t>(stream.upTo(999)));
    EXPECT_EQ(drawn, (std::vector<std::int64_t>{-124854, 55010, -137754, 29781, 557}));
    // Changing either the motion index or the seed changes the first draw.
    EXPECT_NE(DrawStream(1, 0).next(), DrawStream(1, 1).next());
    EXPECT_NE(DrawStream(1, 0).next(), DrawStream(2, 0).next());
}

TEST(Exercise, TheSameSeedGivesTheSameFilesAndAMotionKeepsItsFileWhenTheClassGrows)
{
    // The same seed 77 is used twice, then another seed, then a larger class of 9 with seed 77.
    const Exercise first = made(settingsFor(ExerciseKind::mixed, 6, 77));
    const Exercise again = made(settingsFor(ExerciseKind::mixed, 6, 77));
    const Exercise other = made(settingsFor(ExerciseKind::mixed, 6, 78));
    const Exercise larger = made(settingsFor(ExerciseKind::mixed, 9, 77));
    ASSERT_EQ(first.files.size(), 6U);
    for (std::size_t i = 0; i < first.files.size(); ++i) {
        EXPECT_EQ(first.files[i].name, again.files[i].name);
        EXPECT_EQ(first.files[i].bytes, again.files[i].bytes);
        // The first six files of the nine-file class match, so a motion's file depends on its
        // index and not on the class size.
        EXPECT_EQ(first.files[i].bytes, larger.files[i].bytes);
        EXPECT_NE(first.files[i].bytes, other.files[i].bytes);
    }
    EXPECT_EQ(first.key, again.key);
    // File names are numbered from 01 with at least two digits, so the hundredth file is
    // student-100.
    EXPECT_EQ(first.files[0].name, "student-01.qvl");
    EXPECT_EQ(made(settingsFor(ExerciseKind::uniform, 100, 1)).files.back().name, "student-100.qvl");
}

TEST(Exercise, EveryFileIsWhatAStudentTypesAndSaves)
{
    ExerciseSettings settings = settingsFor(ExerciseKind::mixed, 12, 5);
    settings.positions = 8;
    const Exercise exercise = made(settings);
    // A position error of 0.5 calls for one decimal, as the rounding test below confirms.
    const std::regex oneDecimal(R"(\d+\.\d)");
    for (const ExerciseFile& file : exercise.files) {
        const files::DecodedMotionFile decoded = files::decodeMotionFile(file.bytes);
        ASSERT_EQ(decoded.rows.size(), 8U) << file.name;
        EntryPages pages;
        MotionRecord retyped;
        // The entry pages are given the errors the files show, so retyping the positions alone
        // should rebuild the same record.
        pages = openEntryPages(retyped);
        pages.positionAbsoluteError = "0.5";
        pages.timeErrorMode = ErrorEqualAbsolute;
        pages.timeAbsoluteError = "0.02";
        setDataRowCount(pages, 8);
        for (std::size_t row = 0; row < decoded.rows.size(); ++row) {
            const files::MotionFileRow& cells = decoded.rows[row];
            EXPECT_TRUE(std::regex_match(cells[0], oneDecimal)) << file.name << " " << cells[0];
            EXPECT_EQ(cells[1], " ± 0.5");
            // The times are the row index, 0 to 7 s.
            EXPECT_EQ(cells[2], formatNumber(static_cast<double>(row)));
            EXPECT_EQ(cells[3], " ± 0.02");
            pages.positionText[row] = cells[0];
        }
        // Typed again on the data page and saved, the positions give the same file.
        ASSERT_FALSE(confirmManualData(pages, retyped, English));
        // Encoding the retyped record with 8 rows must give the file's bytes exactly.
        EXPECT_EQ(files::encodeMotionFile(retyped, 8), file.bytes) << file.name;
    }
}

struct KindCase {
    const char* name;
    ExerciseKind kind;
    MotionKind expected;
};

class GeneratedMotions : public ::testing::TestWithParam<KindCase> {};

TEST_P(GeneratedMotions, AreClassifiedAsTheirLawWithTheLawWithinTheErrorsWhenTheNoiseIsWellInside)
{
    ExerciseSettings settings = settingsFor(GetParam().kind, 25, 11);
    // This noise is small against the errors the files carry, so each drawn law should be
    // recognized.
    settings.noise = "0.05";
    const Exercise exercise = made(settings);
    for (const ExerciseFile& file : exercise.files) {
        const Verdict& v = file.verdict;
        EXPECT_EQ(file.law.kind, GetParam().expected) << file.name;
        ASSERT_TRUE(v.classified) << file.name;
        EXPECT_EQ(v.kind, GetParam().expected) << file.name << " law " << file.law.s0 << " " << file.law.v0 << " "
                                               << file.law.a << " " << file.law.jerk;
        // No s0 is reported for varied motions, so only their kind is checked.
        if (GetParam().expected == MotionKind::varied) {
            EXPECT_EQ(v.s0Text, "");
            continue;
        }
        EXPECT_TRUE(v.questions.empty()) << file.name;
        // number parses the verdict's error text. Each fitted value must lie within its reported
        // error of the drawn law.
        EXPECT_NEAR(v.v0, number(file.law.v0), number(v.v0Error)) << file.name;
        EXPECT_NEAR(v.s0, number(file.law.s0), number(v.s0Error)) << file.name;
        if (GetParam().expected == MotionKind::uniformlyAccelerated) {
            EXPECT_NEAR(v.a, number(file.law.a), number(v.aError)) << file.name;
        } else {
            // A uniform verdict shows a as "0" with no error text.
            EXPECT_EQ(v.aText, "0");
            EXPECT_EQ(v.aError, "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, GeneratedMotions,
                         ::testing::Values(KindCase{"uniform", ExerciseKind::uniform, MotionKind::uniform},
                                           KindCase{"accelerated", ExerciseKind::accelerated,
                                                    MotionKind::uniformlyAccelerated},
                                           KindCase{"varied", ExerciseKind::varied, MotionKind::varied}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(Exercise, PositionsAreRoundedToTheDecimalsTheirErrorCallsFor)
{
    // Each error text is paired with the decimals its positions must have: 0.5 and 0.3 give one,
    // 0.05 gives two, 2 gives none, and 0 gives two.
    const std::pair<const char*, std::size_t> cases[] = {{"0.5", 1}, {"0.05", 2}, {"2", 0}, {"0.3", 1}, {"0", 2}};
    for (const auto& [error, decimals] : cases) {
        ExerciseSettings settings = settingsFor(ExerciseKind::uniform, 3, 3);
        settings.positionError = error;
        // Without noise, the positions depend only on the law and the rounding.
        settings.noise = std::string("0");
        for (const ExerciseFile& file : made(settings).files) {
            for (const files::MotionFileRow& row : files::decodeMotionFile(file.bytes).rows) {
                // Decimals are counted after the point, and a position without a point has none.
                const std::size_t point = row[0].find('.');
                EXPECT_EQ(point == std::string::npos ? 0 : row[0].size() - point - 1, decimals)
                    << error << ": " << row[0];
            }
        }
    }
}

TEST(Exercise, WithoutNoiseThePositionsAreTheLawRounded)
{
    ExerciseSettings settings = settingsFor(ExerciseKind::accelerated, 1, 9);
    // Fixed one-value ranges make the drawn law exact.
    settings.s0 = ValueRange{"2.5", "2.5"};
    settings.v0 = ValueRange{"3", "3"};
    settings.a = ValueRange{"1.25", "1.25"};
    settings.noise = std::string("0");
    settings.positions = 4;
    const Exercise exercise = made(settings);
    std::vector<std::string> positions;
    for (const files::MotionFileRow& row : files::decodeMotionFile(exercise.files[0].bytes).rows) {
        positions.push_back(row[0]);
    }
    // s = 2.5 + 3 t + 0.625 t²: 2.5, 6.125, 11, 17.125, half away from zero to one decimal.
    EXPECT_EQ(positions, (std::vector<std::string>{"2.5", "6.1", "11.0", "17.1"}));
    // The law keeps the values as their written texts.
    EXPECT_EQ(exercise.files[0].law.a, "1.25");
    EXPECT_EQ(exercise.files[0].law.s0, "2.5");
}

struct BadSettings {
    const char* name;
    void (*change)(ExerciseSettings&);
    Setting setting;
    const char* message;
};

class SettingsProblems : public ::testing::TestWithParam<BadSettings> {};

TEST_P(SettingsProblems, NameTheSettingAndTheCause)
{
    // Default settings with 3 files, then one change per case.
    ExerciseSettings settings;
    settings.count = 3;
    GetParam().change(settings);
    const MadeExercise result = makeExercise(settings, English);
    ASSERT_TRUE(result.problem);
    EXPECT_EQ(result.problem->setting, GetParam().setting);
    EXPECT_NE(result.problem->message.find(GetParam().message), std::string::npos) << result.problem->message;
    // A refused setting leaves the exercise with no files.
    EXPECT_TRUE(result.exercise.files.empty());
    // The same cause in the other two languages, each its own text.
    const std::string italian = makeExercise(settings, Italian).problem->message;
    const std::string french = makeExercise(settings, French).problem->message;
    EXPECT_NE(italian, result.problem->message);
    EXPECT_NE(french, result.problem->message);
    EXPECT_NE(italian, french);
}

// Counts must lie from 1 to 1000 and positions from 4 to 99. Ranges must be numbers in order, not
// negative, and fit the motion kind. The time error must be under 1 s, and errors may have at most
// 6 decimals and must fit an error cell. Drawn laws must move forward and give data that the data
// page accepts.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsProblems,
    ::testing::Values(
        BadSettings{"no_file", [](ExerciseSettings& s) { s.count = 0; }, Setting::count,
                    "number of files: 0 is not from 1 to 1000"},
        BadSettings{"too_many_files", [](ExerciseSettings& s) { s.count = 1001; }, Setting::count, "1001 is not from"},
        BadSettings{"three_positions", [](ExerciseSettings& s) { s.positions = 3; }, Setting::positions,
                    "number of positions: 3 is not from 4 to 99"},
        BadSettings{"hundred_positions", [](ExerciseSettings& s) { s.positions = 100; }, Setting::positions,
                    "100 is not from 4 to 99"},
        BadSettings{"not_a_number", [](ExerciseSettings& s) { s.s0 = ValueRange{"x", "5"}; }, Setting::s0,
                    "initial position s0: “x” is not a decimal number"},
        BadSettings{"reversed", [](ExerciseSettings& s) { s.a = ValueRange{"5", "1.5"}; }, Setting::a,
                    "acceleration a: the first value (5) is larger than the second (1.5)"},
        BadSettings{"negative_v0", [](ExerciseSettings& s) { s.v0 = ValueRange{"-1", "3"}; }, Setting::v0,
                    "initial velocity v0: the time law takes no negative value (-1)"},
        BadSettings{"negative_s0", [](ExerciseSettings& s) { s.s0 = ValueRange{"-0.5", "3"}; }, Setting::s0,
                    "the time law takes no negative value (-0.5)"},
        BadSettings{"uniform_with_a",
                    [](ExerciseSettings& s) {
                        s.kind = ExerciseKind::uniform;
                        s.a = ValueRange{"1", "2"};
                    },
                    Setting::a, "acceleration a: a uniform motion has none"},
        BadSettings{"accelerated_with_jerk",
                    [](ExerciseSettings& s) {
                        s.kind = ExerciseKind::accelerated;
                        s.jerk = ValueRange{"1", "2"};
                    },
                    Setting::jerk, "jerk j: only varied motions have one"},
        BadSettings{"accelerated_without_a",
                    [](ExerciseSettings& s) {
                        s.kind = ExerciseKind::accelerated;
                        s.a = ValueRange{"0", "0"};
                    },
                    Setting::a, "the range holds nothing but 0"},
        BadSettings{"at_rest",
                    [](ExerciseSettings& s) {
                        s.kind = ExerciseKind::uniform;
                        s.v0 = ValueRange{"0", "0"};
                    },
                    Setting::v0, "with these ranges the body never moves forward"},
        BadSettings{"negative_noise", [](ExerciseSettings& s) { s.noise = "-0.1"; }, Setting::noise,
                    "noise: must be 0 or more (-0.1)"},
        BadSettings{"time_error_of_a_second", [](ExerciseSettings& s) { s.timeError = "1"; }, Setting::timeError,
                    "time error: must be less than 1 s"},
        BadSettings{"seven_decimals", [](ExerciseSettings& s) { s.positionError = "0.0000001"; },
                    Setting::positionError, "has more than 6 decimals"},
        BadSettings{"long_error", [](ExerciseSettings& s) { s.positionError = "1234567"; }, Setting::positionError,
                    "“1234567” does not fit an error cell"},
        BadSettings{"huge_value", [](ExerciseSettings& s) { s.s0 = ValueRange{"1", "1e9"}; }, Setting::s0,
                    "“1e9” is too large"},
        BadSettings{"positions_beyond_nine_characters",
                    [](ExerciseSettings& s) {
                        s.kind = ExerciseKind::uniform;
                        s.v0 = ValueRange{"1000000", "2000000"};
                        s.positions = 99;
                    },
                    Setting::positions, "the positions would reach 196000020"},
        BadSettings{"always_backwards",
                    [](ExerciseSettings& s) {
                        s.kind = ExerciseKind::accelerated;
                        s.v0 = ValueRange{"1", "1"};
                        s.a = ValueRange{"-5", "-4"};
                    },
                    Setting::v0, "no law drawn from these ranges moves the body forward at every second, for 10"},
        BadSettings{"noise_far_beyond_the_errors",
                    [](ExerciseSettings& s) {
                        s.kind = ExerciseKind::uniform;
                        s.noise = "40";
                    },
                    Setting::noise, "in 1000 draws the noise 40 always gave data that the data page refuses: "}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(ExerciseFolder, IsCreatedAndHoldsTheFilesAndTheKey)
{
    const fs::path folder = freshFolder("new");
    const WrittenExercise written = writeExercise(settingsFor(ExerciseKind::mixed, 4, 3), into(folder), English);
    ASSERT_FALSE(written.problem) << written.problem->message;
    EXPECT_EQ(written.keyPath, (folder / "key.csv").string());
    for (const ExerciseFile& file : written.exercise.files) {
        EXPECT_EQ(bytesOf(folder / file.name), file.bytes);
    }
    EXPECT_EQ(bytesOf(folder / "key.csv"), written.exercise.key);
    // Four motion files plus key.csv give five entries, so nothing else was written into the
    // folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 5);
    fs::remove_all(folder);
}

TEST(ExerciseFolder, AnEarlierExerciseIsNeverWrittenOverUnasked)
{
    const fs::path folder = freshFolder("again");
    // A first exercise fills the folder. A second one with another seed then tries the same file
    // names.
    ASSERT_FALSE(writeExercise(settingsFor(ExerciseKind::mixed, 3, 1), into(folder), English).problem);
    const std::string before = bytesOf(folder / "student-01.qvl");

    const WrittenExercise refused = writeExercise(settingsFor(ExerciseKind::mixed, 3, 2), into(folder), English);
    ASSERT_TRUE(refused.problem);
    EXPECT_EQ(refused.problem->setting, Setting::folder);
    EXPECT_TRUE(refused.problem->wouldWriteOver);
    // The refusal names the first file that would be written over and the total count.
    EXPECT_NE(refused.problem->message.find("already holds student-01.qvl (3 motion files in all)"),
              std::string::npos)
        << refused.problem->message;
    // The refused write left the earlier file unchanged.
    EXPECT_EQ(bytesOf(folder / "student-01.qvl"), before);

    // A key kept elsewhere is not written over either.
    const fs::path otherFolder = freshFolder("other");
    // The files' folder is new, but the key path points at the key already written in the first
    // folder.
    const WrittenExercise keyThere = writeExercise(settingsFor(ExerciseKind::mixed, 3, 2),
                                                   into(otherFolder, folder / "key.csv"), English);
    ASSERT_TRUE(keyThere.problem);
    EXPECT_NE(keyThere.problem->message.find("key.csv already exists"), std::string::npos);
    EXPECT_TRUE(keyThere.problem->wouldWriteOver);

    // The third argument of into allows writing over, so the second exercise replaces the first
    // one's files.
    const WrittenExercise forced =
        writeExercise(settingsFor(ExerciseKind::mixed, 3, 2), into(folder, {}, true), English);
    ASSERT_FALSE(forced.problem);
    EXPECT_EQ(bytesOf(folder / "student-01.qvl"), forced.exercise.files[0].bytes);
    EXPECT_NE(bytesOf(folder / "student-01.qvl"), before);
    fs::remove_all(folder);
    fs::remove_all(otherFolder);
}

TEST(ExerciseFolder, AChooserAsksForAnEmptyFolderAndAnythingInOneIsRefused)
{
    const fs::path folder = freshFolder("chosen");
    fs::create_directories(folder);
    ExerciseTarget target = into(folder);
    // With emptyFolderOnly set, a folder that exists and is empty is accepted.
    target.emptyFolderOnly = true;
    ASSERT_FALSE(writeExercise(settingsFor(ExerciseKind::mixed, 2, 1), target, English).problem);

    const fs::path other = freshFolder("other-work");
    fs::create_directories(other / "lessons");
    target = into(other, {}, true); // written over or not, other work is never mixed in
    target.emptyFolderOnly = true;
    // French is used here so that the exact French message is checked.
    const WrittenExercise refused = writeExercise(settingsFor(ExerciseKind::mixed, 2, 1), target, French);
    ASSERT_TRUE(refused.problem);
    EXPECT_EQ(refused.problem->setting, Setting::folder);
    EXPECT_EQ(refused.problem->message, "le dossier " + other.string() +
                                            " n'est pas vide : choisir un dossier vide ou en créer un nouveau");
    // Nothing is written into the refused folder.
    EXPECT_FALSE(fs::exists(other / "student-01.qvl"));
    fs::remove_all(folder);
    fs::remove_all(other);
}

TEST(ExerciseFolder, AFolderThatCannotBeUsedIsNamedWithItsCause)
{
    const fs::path base = freshFolder("bad");
    fs::create_directories(base);
    std::ofstream(base / "plain-file") << "x";
    const struct {
        fs::path folder;
        const char* cause;
    } cases[] = {
        {base / "no-such" / "class", "no such folder"},
        {base / "plain-file", "it is not a folder"},
    };
    // A missing parent folder and a plain file each give their cause after the folder path.
    for (const auto& c : cases) {
        const WrittenExercise written = writeExercise(settingsFor(ExerciseKind::mixed, 2, 1), into(c.folder), English);
        ASSERT_TRUE(written.problem) << c.folder;
        EXPECT_EQ(written.problem->message, "cannot use the folder " + c.folder.string() + ": " + c.cause);
    }

    const fs::path locked = base / "locked";
    fs::create_directories(locked);
    ::chmod(locked.c_str(), 0555);
    // Mode 0555 leaves the folder readable but not writable. asOrdinaryUser runs the attempt as a
    // non-root user, because root is not bound by mode bits. The lambda gives 0 only when the
    // expected permission message came back.
    const int refusedAsUser = test::asOrdinaryUser([&] {
        const WrittenExercise written = writeExercise(settingsFor(ExerciseKind::mixed, 2, 1), into(locked), English);
        return written.problem && written.problem->message == "cannot use the folder " + locked.string() +
                                                                   ": permission denied"
                   ? 0
                   : 1;
    });
    EXPECT_EQ(refusedAsUser, 0);
    // The refused folder stays empty.
    EXPECT_TRUE(fs::is_empty(locked));
    ::chmod(locked.c_str(), 0755);
    // Write permission is restored just before, so that the whole tree can be removed.
    fs::remove_all(base);
}

} // namespace
} // namespace quivela::exercises
