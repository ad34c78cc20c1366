/*
 * Exercises hand-typed motion entry. A Desk pairs a MotionRecord with the EntryPages opened on it,
 * and helpers type texts into the page grids. confirmManualData then either fills the record's
 * columns, errors, fits and flags, or returns a Refusal. The steps run in a fixed order:
 * openEntryPages, setDataRowCount, error modes chosen with selectErrorMode before their fields are
 * typed, applyTimeIntervals before times are typed, then confirmation. The parameterised suite
 * checks the message lines of each refusal in Italian, English or French, and that a refusal
 * clears dataConfirmed while leaving the record's numbers finite. Other tests cover interval
 * modes, the error page alone, row-count limits and extreme typed numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "motion/manual_entry.h"
#include "errors.h"
#include "motion/numbers.h"
#include "texts/texts.h"

namespace quivela {
namespace {

using C = MotionColumn;
using Texts = std::vector<std::string>;

// The data-entry window just opened, with positions typed into the first rows.
struct Desk {
    // The motion that confirmation writes into; openEntryPages reads from it and frees its memory
    // slots.
    MotionRecord record;
    // Page texts are indexed from 0, while the record's rows are read from 1.
    EntryPages pages;
};

// Only the positions are typed, so the times keep the 0.00, 1.00, ... written on opening, and the
// errors keep the starting equal absolute 0.5 on distances and equal 2 % on times.
Desk deskWith(const Texts& positions)
{
    Desk d;
    d.pages = openEntryPages(d.record);
    // setDataRowCount clamps to 3 through 99, so the count matches the typed positions only inside
    // that range.
    setDataRowCount(d.pages, static_cast<int>(positions.size()));
    for (std::size_t i = 0; i < positions.size(); ++i) {
        d.pages.positionText[i] = positions[i];
    }
    return d;
}

// Overwrites the first times.size() time texts and leaves later rows as they were; call it after
// applyTimeIntervals, which rewrites the times.
void typeTimes(Desk& d, const Texts& times)
{
    for (std::size_t i = 0; i < times.size(); ++i) {
        d.pages.timeText[i] = times[i];
    }
}

// Reads rows 1 through rows of the record, so column(r, c, 3) gives the texts of the first three
// typed rows.
Texts column(const MotionRecord& r, C c, int rows)
{
    Texts out;
    for (int i = 1; i <= rows; ++i) {
        out.push_back(r.text(c, i));
    }
    return out;
}

// True only when each cell value and each per-row percentage error is finite; used to show that
// refused, overflowing or unreadable input leaves no infinity or NaN behind.
bool recordIsFinite(const MotionRecord& r)
{
    for (const auto& values : r.cellValue) {
        for (float v : values) {
            if (!std::isfinite(v)) {
                return false;
            }
        }
    }
    for (float v : r.positionPercentError) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    for (float v : r.timePercentError) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// Individual time errors of 0, and `second` in row 2.
void individualTimeErrors(Desk& d, const std::string& second)
{
    // The mode is chosen before the texts are written because selecting a mode clears its fields
    // and the shown error rows.
    selectErrorMode(d.pages, Measured::times, ErrorIndividual);
    d.pages.timeErrorText.fill("0");
    // With the default times 0, 1, 2, ..., an error of 2 on row 2 exceeds its time of 1, which
    // gives the time-incongruity refusal.
    d.pages.timeErrorText[1] = second;
}

// Positions i² for i from 0 to 7; with a ΔT of 1 the velocities are 1, 3, 5, ... and each
// acceleration is 2.
const Texts kSquares{"0", "1", "4", "9", "16", "25", "36", "49"};

// Each case breaks a single check on the kSquares desk; expected holds the first line, the second
// line and the full flag.
struct RefusalCase {
    const char* name;
    int language;
    std::function<void(Desk&)> setup;
    Refusal expected; // as the message window shows it
};

// Lets googletest print a failing case by its name instead of its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ConfirmationRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ConfirmationRefusal, ShowsTheMessageOfTheFirstFailingCheck)
{
    const RefusalCase& c = GetParam();
    Desk d = deskWith(kSquares);
    // Starts confirmed so that the refusal must visibly clear the flag.
    d.record.dataConfirmed = true;
    c.setup(d);
    const std::optional<Refusal> refusal = confirmManualData(d.pages, d.record, c.language);
    ASSERT_TRUE(refusal.has_value());
    // The shown lines can be shorter than the stored ones, as the 40-character cut of the M2 case
    // shows.
    EXPECT_EQ(refusal->shownFirst(), c.expected.first);
    EXPECT_EQ(refusal->shownSecond(), c.expected.second);
    // Only the incongruity cases, M3 and M6, expect full to be true.
    EXPECT_EQ(refusal->full, c.expected.full);
    EXPECT_FALSE(d.record.dataConfirmed);
    EXPECT_TRUE(recordIsFinite(d.record));
}

// Names are built from the index because the case names hold spaces and signs that googletest does
// not accept in parameter names.
INSTANTIATE_TEST_SUITE_P(
    Messages, ConfirmationRefusal,
    testing::Values(
        RefusalCase{"M1 comma", Italian, [](Desk& d) { d.pages.positionText[2] = "2,5"; },
                    {"il valore della distanza della ", "3° posizione non è definito", false}},
        RefusalCase{"M2 negative individual error", English,
                    [](Desk& d) {
                        selectErrorMode(d.pages, Measured::positions, ErrorIndividual);
                        // Each visible row gets a valid error, so the negative one in the fourth
                        // row is the only fault.
                        for (std::size_t i = 0; i < 8; ++i) {
                            d.pages.positionErrorText[i] = "0.1";
                        }
                        d.pages.positionErrorText[3] = "-0.1";
                    },
                    // the first line is cut at 40 characters
                    {"the value of the error of the space of t", "4° position is not definite", false}},
        RefusalCase{"M2 equal percentage that does not read", French,
                    [](Desk& d) {
                        selectErrorMode(d.pages, Measured::positions, ErrorEqualPercent);
                        // The field holds a unit sign and does not read as a number; the message
                        // names position 1 rather than a row of its own.
                        d.pages.positionPercentError = "2 %";
                    },
                    {"la valeur de l'erreur sur l'espace de la", "1° position n'est pas définie", false}},
        RefusalCase{"M3 position below its error", Italian, [](Desk& d) { d.pages.positionText[0] = "0.3"; },
                    {"incongruenza dell'errore sulla distanza della", "1° posizione", true}},
        RefusalCase{"M3 in English names the row alone", English, [](Desk& d) { d.pages.positionText[0] = "0.3"; },
                    {"incongruity of the error on the space of the position n.", "1", true}},
        RefusalCase{"M4 variable intervals with an empty time", French,
                    [](Desk& d) {
                        d.pages.variableIntervals = true;
                        // Runs after switching to variable intervals and before typing, because it
                        // rewrites the time texts; the empty third time typed next is what the
                        // refusal names.
                        applyTimeIntervals(d.pages, d.record, French);
                        typeTimes(d, {"0", "1", "", "3", "4", "5", "6", "7"});
                    },
                    {"la valeur du temps de la ", "3° position n'est pas définie", false}},
        RefusalCase{"M5 equal absolute time error that does not read", English,
                    [](Desk& d) {
                        selectErrorMode(d.pages, Measured::times, ErrorEqualAbsolute);
                        // An unreadable equal error is reported against position 1.
                        d.pages.timeAbsoluteError = "abc";
                    },
                    {"the value of the error on the time of th", "1° position is not definite", false}},
        RefusalCase{"M6 time below its error", English,
                    [](Desk& d) { individualTimeErrors(d, "2"); },
                    {"incongruity of the error on the time of the", "2", true}},
        RefusalCase{"M6 in Italian", Italian,
                    [](Desk& d) { individualTimeErrors(d, "2"); },
                    {"incongruenza dell'errore sul tempo della", "2° posizione", true}},
        RefusalCase{"M7 positions not increasing", Italian,
                    [](Desk& d) {
                        // The count is cut to four first; the repeated 2 in rows 2 and 3 breaks
                        // the strictly increasing order.
                        setDataRowCount(d.pages, 4);
                        d.pages.positionText = {"0", "2", "2", "5"};
                    },
                    {"incongruenza sulle distanze", "", false}},
        RefusalCase{"M7 a negative first position behind a negative equal error", Italian,
                    [](Desk& d) {
                        // Neither the negative equal error nor the first position lying beneath it
                        // draws an error-field message; the refusal is the distance-order one.
                        d.pages.positionAbsoluteError = "-2";
                        d.pages.positionText[0] = "-1";
                    },
                    {"incongruenza sulle distanze", "", false}},
        RefusalCase{"M8 times not increasing", French,
                    [](Desk& d) {
                        setDataRowCount(d.pages, 4);
                        // Times are typed straight after the switch, without applyTimeIntervals;
                        // the repeated 1 breaks the increasing times.
                        d.pages.variableIntervals = true;
                        typeTimes(d, {"0", "1", "1", "3"});
                    },
                    {"inconséquence sur les temps", "", false}},
        RefusalCase{"M8 after an unreadable time interval", English,
                    [](Desk& d) {
                        d.pages.deltaTField = "abc";
                        // Its own refusal is ignored here; an unreadable ΔT sets the times to
                        // 0.00, so confirmation stops on the order of the times.
                        applyTimeIntervals(d.pages, d.record, English);
                    },
                    {"incongruity on the times", "", false}}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return "case" + std::to_string(param.index); });

TEST(ConfirmationTest, EqualAbsoluteAndPercentErrors)
{
    Desk d = deskWith(kSquares);
    // The untouched starting errors must pass.
    ASSERT_FALSE(confirmManualData(d.pages, d.record, Italian).has_value());
    const MotionRecord& r = d.record;
    EXPECT_TRUE(r.dataConfirmed);
    EXPECT_EQ(r.rowCount, 8);
    EXPECT_EQ(r.text(C::positionError, 1), " ± 0.5");
    EXPECT_EQ(r.value(C::positionError, 4), 0.5F);
    // Row 4 holds position 9, so its percentage is 0.5 / 9 × 100, about 5.56.
    EXPECT_FLOAT_EQ(r.positionPercentError[3], 0.5F / 9.0F * 100.0F);
    // Two percent of the times 0, 1 and 2 gives 0.00, 0.02 and 0.04; the page fields get the same
    // numbers without the ± sign.
    EXPECT_EQ(column(r, C::timeError, 3), (Texts{" ± 0.00", " ± 0.02", " ± 0.04"}));
    EXPECT_EQ(d.pages.positionErrorText[0], "0.5");
    EXPECT_EQ(d.pages.timeErrorText[2], "0.04");
    // Index 5 is row 6; equal percentage stores the typed 2 for each row.
    EXPECT_EQ(r.timePercentError[5], 2.0F);
    EXPECT_EQ(r.positionErrorMode, ErrorEqualAbsolute);
    EXPECT_EQ(r.timeErrorMode, ErrorEqualPercent);
    // Percentage time errors leave the derived time errors to the derivation.
    EXPECT_EQ(r.text(C::velocityTimeError, 1), " ± 0.01");
    // Differences of successive positions over a ΔT of 1: 1 − 0, 4 − 1 and 9 − 4.
    EXPECT_EQ(column(r, C::velocity, 3), (Texts{"1.00", "3.00", "5.00"}));
    // For s = t², twice the parabola's c2 is the acceleration 2.
    EXPECT_EQ(r.fitText[FitRowTwiceC2][FitParabola], "2.00");
    EXPECT_TRUE(r.rescalePositionGraph && r.rescaleVelocityGraph && r.rescaleAccelerationGraph);
}

TEST(ConfirmationTest, UnknownAndIndividualErrors)
{
    Desk d = deskWith(kSquares);
    // Text typed before choosing unknown errors is cleared by the selection; text typed after it
    // is cleared by confirmation.
    d.pages.positionErrorText[0] = "stale";
    selectErrorMode(d.pages, Measured::positions, ErrorUnknown);
    selectErrorMode(d.pages, Measured::times, ErrorIndividual);
    for (std::size_t i = 0; i < 8; ++i) {
        d.pages.timeErrorText[i] = "0.125";
    }
    d.pages.positionErrorText[0] = "typed";
    ASSERT_FALSE(confirmManualData(d.pages, d.record, Italian).has_value());
    const MotionRecord& r = d.record;
    EXPECT_EQ(d.pages.positionErrorText[0], "");
    EXPECT_EQ(column(r, C::positionError, 2), (Texts{"", ""}));
    EXPECT_EQ(r.value(C::positionError, 2), 0.0F);
    EXPECT_EQ(column(r, C::timeError, 2), (Texts{" ± 0.125", " ± 0.125"}));
    // Individual time errors are copied to the derived time columns of the same row.
    EXPECT_EQ(r.text(C::velocityTimeError, 1), " ± 0.125");
    EXPECT_EQ(r.value(C::accelerationTimeError, 1), 0.125F);
    // Row 2 has time 1, so 0.125 / 1 × 100 gives 12.5 %.
    EXPECT_FLOAT_EQ(r.timePercentError[1], 12.5F);
    EXPECT_EQ(r.meanPositionError, 0.0F);
}

TEST(ConfirmationTest, WhatEarlierStepsWroteStaysWritten)
{
    Desk d = deskWith(kSquares);
    // Flags from an earlier state of the record, which must be cleared even though the
    // confirmation is refused.
    d.record.sourceFile = true;
    d.record.conclusionsReady = true;
    d.pages.positionText[2] = "abc";
    ASSERT_TRUE(confirmManualData(d.pages, d.record, Italian).has_value());
    // Rows up to the bad one, including its text, are already in the record when the third
    // position fails to read; its value is left at 0.
    EXPECT_EQ(column(d.record, C::position, 3), (Texts{"0", "1", "abc"}));
    EXPECT_EQ(d.record.value(C::position, 3), 0.0F);
    EXPECT_EQ(d.record.text(C::positionError, 2), " ± 0.5");
    EXPECT_FALSE(d.record.sourceFile || d.record.conclusionsReady || d.record.dataConfirmed);
}

TEST(ConfirmationTest, ConstantIntervalsFillTheTimesFromDeltaT)
{
    Desk d = deskWith(kSquares);
    // Constant intervals give row index i the time i × ΔT, with two decimals.
    d.pages.deltaTField = "0.5";
    EXPECT_FALSE(applyTimeIntervals(d.pages, d.record, Italian).has_value());
    EXPECT_EQ(d.record.deltaT, 0.5F);
    EXPECT_EQ(d.record.deltaTText, "0.5");
    EXPECT_EQ(d.pages.timeText[0], "0.00");
    EXPECT_EQ(d.pages.timeText[3], "1.50");
    // All hundred time entries are filled, not only the eight rows in use: index 99 gets 99 × 0.5
    // = 49.50.
    EXPECT_EQ(d.pages.timeText[99], "49.50");
    ASSERT_FALSE(confirmManualData(d.pages, d.record, Italian).has_value());
    EXPECT_EQ(column(d.record, C::time, 3), (Texts{"0.00", "0.50", "1.00"}));
    // With a ΔT of 0.5 the first velocity is (1 − 0) / 0.5 = 2.00.
    EXPECT_EQ(d.record.text(C::velocity, 1), "2.00");
}

TEST(ConfirmationTest, IntervalModes)
{
    Desk d = deskWith(kSquares);
    d.record.dataConfirmed = true;
    d.pages.deltaTField = "abc";
    // An unreadable ΔT is refused, clears dataConfirmed and sets the times to 0.00.
    const std::optional<Refusal> refusal = applyTimeIntervals(d.pages, d.record, Italian);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->shownFirst(), "intervalli di tempo non definiti");
    EXPECT_EQ(refusal->shownSecond(), "");
    EXPECT_FALSE(d.record.dataConfirmed);
    EXPECT_EQ(d.pages.timeText[0], "0.00");
    EXPECT_EQ(d.pages.timeText[99], "0.00");

    // A negative interval is refused but still fills the times from the value read.
    d.pages.deltaTField = "-1";
    ASSERT_TRUE(applyTimeIntervals(d.pages, d.record, Italian).has_value());
    EXPECT_EQ(d.pages.timeText[2], "-2.00");

    // Variable intervals accept the shown times, blank the first one and clear the stored ΔT text,
    // while later rows keep the values of the negative ΔT.
    d.pages.variableIntervals = true;
    EXPECT_FALSE(applyTimeIntervals(d.pages, d.record, Italian).has_value());
    EXPECT_EQ(d.pages.timeText[0], "");
    EXPECT_EQ(d.pages.timeText[1], "-1.00");
    EXPECT_EQ(d.record.deltaTText, "");
}

TEST(ConfirmationTest, NinetyNineRows)
{
    Texts squares;
    // kMaxDataRows squares, the largest count the pages take, as the row count of 99 below shows.
    for (int i = 0; i < kMaxDataRows; ++i) {
        squares.push_back(std::to_string(i * i));
    }
    Desk d = deskWith(squares);
    selectErrorMode(d.pages, Measured::times, ErrorEqualAbsolute);
    d.pages.timeAbsoluteError = "0.01";
    ASSERT_FALSE(confirmManualData(d.pages, d.record, Italian).has_value());
    EXPECT_EQ(d.record.rowCount, 99);
    // Row 99 has time 98 with a ΔT of 1; row 98's velocity is 98² − 97² = 195.
    EXPECT_EQ(d.record.text(C::time, 99), "98.00");
    EXPECT_EQ(d.record.text(C::velocity, 98), "195.00");
    EXPECT_EQ(d.record.text(C::acceleration, 97), "2.00");
    // Row 97's acceleration is timed at 97, between the velocities timed at 96.5 and 97.5.
    EXPECT_EQ(d.record.text(C::accelerationTime, 97), "97.00");
    EXPECT_TRUE(d.record.accelerationsNonZero);
}

TEST(ConfirmationTest, RowCountsOutsideThePageAreARangeError)
{
    Desk d = deskWith(kSquares);
    // Writing the count directly bypasses the clamp, so confirmation meets a count past the 99-row
    // grid and throws rather than refusing.
    d.pages.rowCount = 100;
    EXPECT_THROW(confirmManualData(d.pages, d.record, Italian), RangeError);
    setDataRowCount(d.pages, 200);
    EXPECT_EQ(d.pages.rowCount, 99);
    setDataRowCount(d.pages, -5);
    EXPECT_EQ(d.pages.rowCount, 3);
}

// Whatever a student types as a position gets a number or its row's message.
TEST(ConfirmationTest, AnyTypedPositionGetsANumberOrItsMessage)
{
    struct Typed {
        std::string text;
        const char* firstLine; // nullptr: confirmed
    };
    // m1's second line names row 2; m7 is the distance-order message.
    const char* m1 = "il valore della distanza della ";
    const char* m7 = "incongruenza sulle distanze";
    // Unreadable texts, values past float range, non-decimal forms, a trailing space, full-width
    // digits, invalid bytes and an embedded NUL draw m1. A leading space and a plus sign are read.
    // 1e-50 and -0 end up equal to row 1's 0 and break the order.
    const std::vector<Typed> cases{
        {"", m1},
        {"2,5", m1},
        {"abc", m1},
        {"1e999", m1},
        {"1e39", m1},
        {"nan", m1},
        {"inf", m1},
        {"0x10", m1},
        {"2.5 ", m1},
        {"１２", m1},
        {"\xff\xfe", m1},
        {std::string("2\0", 2), m1},
        {" 2.5", nullptr},
        {"+3", nullptr},
        {"1e-50", m7},
        {"-0", m7},
        {std::string(40, '7'), nullptr}, // cut to 777777777
        {"2.5e1", nullptr},
    };
    for (const Typed& typed : cases) {
        // Rows 1 and 3 hold 0 and 1e30, so any value read in between passes the order check; row
        // 2's x is replaced by each case.
        Desk d = deskWith({"0", "x", "1e30"});
        // Unknown errors keep the error checks out of the way, so only reading and order decide.
        selectErrorMode(d.pages, Measured::positions, ErrorUnknown);
        d.pages.positionText[1] = typed.text;
        const std::optional<Refusal> refusal = confirmManualData(d.pages, d.record, Italian);
        if (typed.firstLine == nullptr) {
            EXPECT_FALSE(refusal.has_value()) << typed.text;
        } else {
            ASSERT_TRUE(refusal.has_value()) << typed.text;
            EXPECT_EQ(refusal->first, typed.firstLine) << typed.text;
            if (std::string(typed.firstLine) == m1) {
                EXPECT_EQ(refusal->second, "2° posizione non è definito") << typed.text;
            }
        }
        EXPECT_TRUE(recordIsFinite(d.record)) << typed.text;
        // However long the typed text, the stored position holds at most nine characters as
        // counted by charCount.
        EXPECT_LE(charCount(d.record.text(C::position, 2)), 9U) << typed.text;
    }
}

TEST(ConfirmationTest, HugeNumbersStayFinite)
{
    Desk d = deskWith({"1e-30", "3e38", "3.1e38"});
    d.pages.positionAbsoluteError = "1e30"; // a percentage of 1e62 before the check refuses it
    // An absolute error of 1e30 on a position of 1e-30 is refused as an incongruity.
    const std::optional<Refusal> refusal = confirmManualData(d.pages, d.record, Italian);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->full);
    EXPECT_TRUE(recordIsFinite(d.record));

    Desk p = deskWith({"0", "3e38", "3.2e38"});
    selectErrorMode(p.pages, Measured::positions, ErrorEqualPercent);
    // 300 % of 3.2e38 is past float range; confirmation refuses and the record stays finite.
    p.pages.positionPercentError = "300";
    ASSERT_TRUE(confirmManualData(p.pages, p.record, Italian).has_value());
    EXPECT_TRUE(recordIsFinite(p.record));

    // Velocities beyond the largest float: the motion is confirmed with finite numbers.
    Desk v = deskWith({"0", "3e38", "3.3e38"});
    selectErrorMode(v.pages, Measured::positions, ErrorUnknown);
    v.pages.variableIntervals = true;
    // Times a thousandth apart give a velocity near 3e41, above the largest float.
    typeTimes(v, {"0", "0.001", "0.002"});
    ASSERT_FALSE(confirmManualData(v.pages, v.record, Italian).has_value());
    EXPECT_TRUE(recordIsFinite(v.record));
    for (const FitResult& fit : {v.record.positionParabolaFit, v.record.positionLineFit, v.record.velocityLineFit,
                                 v.record.accelerationLineFit}) {
        EXPECT_TRUE(std::isfinite(fit.c0) && std::isfinite(fit.c1) && std::isfinite(fit.c2) &&
                    std::isfinite(fit.score));
    }
}

// The modes, the one field each uses, and the Italian first lines of the refusals expected,
// distances before times.
struct ErrorPageCase {
    const char* name;
    std::uint8_t positionMode;
    std::string positionField;
    std::uint8_t timeMode;
    std::string timeField;
    std::vector<std::string> firstLines; // Italian, in order
};

TEST(ErrorPageTest, EachFailingFieldGivesItsMessage)
{
    const std::vector<ErrorPageCase> cases{
        {"both fail", ErrorEqualAbsolute, "abc", ErrorEqualPercent, "-1",
         {"errore assoluto sulle distanze", "errore relativo sui tempi"}},
        {"zero is accepted", ErrorEqualAbsolute, "0", ErrorEqualAbsolute, "0", {}},
        {"percentages", ErrorEqualPercent, "", ErrorEqualAbsolute, "1e39",
         {"errore relativo sulle distanze", "errore assoluto sui tempi"}},
        {"unknown and individual check nothing", ErrorUnknown, "", ErrorIndividual, "", {}},
    };
    for (const ErrorPageCase& c : cases) {
        MotionRecord record;
        EntryPages pages = openEntryPages(record);
        // Modes are set directly, not through selectErrorMode, so the fields keep what the case
        // types.
        pages.positionErrorMode = c.positionMode;
        // errorField gives the percentage field when the mode is equal percent, and the absolute
        // field otherwise.
        pages.errorField(Measured::positions, c.positionMode == ErrorEqualPercent) = c.positionField;
        pages.timeErrorMode = c.timeMode;
        pages.errorField(Measured::times, c.timeMode == ErrorEqualPercent) = c.timeField;
        // Starts confirmed; a failing field must clear the flag, a passing page leaves it set.
        record.dataConfirmed = true;
        const std::vector<Refusal> refusals = confirmErrorPage(pages, record, Italian);
        std::vector<std::string> firstLines;
        for (const Refusal& r : refusals) {
            firstLines.push_back(r.first);
            EXPECT_EQ(r.second, "indefinito") << c.name;
        }
        EXPECT_EQ(firstLines, c.firstLines) << c.name;
        EXPECT_EQ(record.dataConfirmed, c.firstLines.empty()) << c.name;
    }
}

TEST(ErrorPageTest, GoodFieldsDoNotConfirmAMotion)
{
    MotionRecord record;
    EntryPages pages = openEntryPages(record);
    selectErrorMode(pages, Measured::positions, ErrorUnknown);
    selectErrorMode(pages, Measured::times, ErrorUnknown);
    // A passing page returns no refusals but does not confirm a fresh motion by itself.
    EXPECT_TRUE(confirmErrorPage(pages, record, English).empty());
    EXPECT_FALSE(record.dataConfirmed);
}

TEST(ErrorPageTest, ChoosingAModeResetsItsFieldsAndTheShownErrorColumn)
{
    MotionRecord record;
    EntryPages pages = openEntryPages(record);
    setDataRowCount(pages, 4);
    // Five texts with a count of four: the fifth lies in a hidden row.
    pages.positionErrorText = {"1", "2", "3", "4", "5"};
    selectErrorMode(pages, Measured::positions, ErrorIndividual);
    EXPECT_EQ(pages.positionAbsoluteError, "");
    EXPECT_EQ(pages.positionPercentError, "");
    EXPECT_EQ(pages.positionErrorText[3], "");
    EXPECT_EQ(pages.positionErrorText[4], "5"); // a hidden row keeps its text

    selectErrorMode(pages, Measured::times, ErrorEqualPercent);
    // Equal percent on times starts at 2.00; switching to absolute then gives 0.05 and clears the
    // typed percentage.
    EXPECT_EQ(pages.timePercentError, "2.00");
    pages.timePercentError = "7";
    selectErrorMode(pages, Measured::times, ErrorEqualAbsolute);
    EXPECT_EQ(pages.timeAbsoluteError, "0.05");
    EXPECT_EQ(pages.timePercentError, "");
}

TEST(EntryPagesTest, OpeningLeavesTheMotionAndFreesTheSlots)
{
    MotionRecord record;
    // The record has content of its own, to show that opening keeps cells and counts but frees
    // slot 3.
    record.setCell(C::time, 1, "7.5", 7.5F);
    record.rowCount = 12;
    record.lawRowCount = 30;
    record.memories[2].marker = 3;
    record.setUnits(true);
    const EntryPages pages = openEntryPages(record);
    EXPECT_EQ(record.memories[2].marker, 0);
    EXPECT_EQ(record.text(C::time, 1), "7.5");
    EXPECT_EQ(record.rowCount, 12);
    EXPECT_EQ(record.lawRowCount, 30);
    // The pages start with times 0.00 up to index 98, eight rows and 20 law positions, and take
    // their units from the record, whose ΔT text becomes 1.0000.
    EXPECT_EQ(pages.timeText[0], "0.00");
    EXPECT_EQ(pages.timeText[98], "98.00");
    EXPECT_EQ(pages.rowCount, 8);
    EXPECT_EQ(pages.lawPositions, 20);
    EXPECT_TRUE(pages.si);
    EXPECT_EQ(record.deltaTText, "1.0000");
}

} // namespace
} // namespace quivela
