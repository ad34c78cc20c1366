/*
 * Builds a class exercise in memory. checkSettings turns the typed settings into a Plan, or throws
 * Refused with a localized message naming the setting. drawFile then gives each file index its own
 * DrawStream from the seed and that index, draws a kind, a law and noisy rounded positions, and
 * confirms them through the manual data page, drawing again up to kMostDraws times. makeExercise
 * catches any Refused, drops every file already made, and otherwise builds the CSV key. All chance
 * is integer arithmetic, and doubles appear only in the early size check, so one seed gives the
 * same bytes everywhere.
 */
#include "exercises/exercise.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <map>
#include <random>
#include <string_view>

#include "exchange/decimal_text.h"
#include "exchange/delimited_writer.h"
#include "exercises/draw_stream.h"
#include "exercises/exact_units.h"
#include "files/motion_file.h"
#include "motion/manual_entry.h"
#include "motion/numbers.h"
#include "texts/exercise_texts.h"

namespace quivela::exercises {

namespace {

// Draws of one motion before the settings are said to make none.
constexpr int kMostDraws = 1000;
// A typed value has at most 9 whole digits and 6 decimals, so units stay near 10^15 and well
// inside int64 before any law arithmetic.
constexpr int kMostDecimals = 6;
// Values below 10^9: no position of a motion file's 9 characters is larger.
constexpr int kMostWholeDigits = 9;
// An error cell holds " ± " and the error's text.
constexpr std::size_t kErrorTextCapacity = 6;

// Thrown while checking the settings, caught where the exercise is made.
struct Refused {
    // The setting it names lets a dialog point at the offending field.
    SettingsProblem problem;
};

// Gives the setting's localized label, which fills %1 of every refusal; the return after the
// switch covers a value outside the enumerators.
const TriText& settingName(Setting setting)
{
    switch (setting) {
    case Setting::count: return texts::kExerciseCount;
    case Setting::positions: return texts::kExercisePositions;
    case Setting::s0: return texts::kExerciseS0;
    case Setting::v0: return texts::kExerciseV0;
    case Setting::a: return texts::kExerciseA;
    case Setting::jerk: return texts::kExerciseJerk;
    case Setting::noise: return texts::kExerciseNoise;
    case Setting::positionError: return texts::kExercisePositionError;
    case Setting::timeError: return texts::kExerciseTimeError;
    case Setting::folder: return texts::kExerciseFolder;
    }
    return texts::kExerciseCount;
}

// A value drawn from low..high in steps of 10^-decimals.
struct Range {
    // low and high are both counted in units of 10^-decimals; range() never makes decimals less
    // than 1.
    std::int64_t low = 0;
    std::int64_t high = 0;
    int decimals = 1;
};

// of() falls through to jerk for any setting other than s0, v0 and a.
struct KindRanges {
    Range s0, v0, a, jerk;
    Range& of(Setting setting)
    {
        return setting == Setting::s0 ? s0 : setting == Setting::v0 ? v0 : setting == Setting::a ? a : jerk;
    }
};

// The settings, checked and read.
struct Plan {
    // In a mixed exercise each file's kind is drawn from this list, so its order decides which
    // kind an upTo result picks.
    std::vector<MotionKind> kinds; // one, or the three of a mixed exercise
    std::map<MotionKind, KindRanges> ranges;
    int positions = 10;
    int decimals = 1; // of the positions, as a student writes them
    // The noise's standard deviation, exactly as typed.
    Exact noise;
    // Written into the data page's equal absolute error fields exactly as checked, so the page
    // reads the teacher's own text.
    std::string positionErrorText;
    std::string timeErrorText;
};

// Each check either returns the read value or throws Refused through refuse(), in the language
// given at construction.
class Checker {
public:
    explicit Checker(int language) : language_(language) {}

    // The message names the setting (%1), then the values (%2, %3...).
    [[noreturn]] void refuse(Setting setting, const TriText& pattern,
                             std::initializer_list<std::string_view> values) const
    {
        // Missing values become empty views, so fillText always gets the name and three values.
        auto value = [&](std::size_t i) { return i < values.size() ? values.begin()[i] : std::string_view(); };
        const std::string name = text(settingName(setting), language_);
        throw Refused{{setting, fillText(pick(pattern, language_), {name, value(0), value(1), value(2)})}};
    }

    void wholeNumber(Setting setting, int value, int low, int high) const
    {
        if (value < low || value > high) {
            refuse(setting, texts::kWholeNumberOutside,
                   {std::to_string(value), std::to_string(low), std::to_string(high)});
        }
    }

    Exact exact(Setting setting, const std::string& typed) const
    {
        // Blanks are removed first, and only '.' is read as the decimal point.
        const std::optional<exchange::DecimalNumber> number = exchange::readDecimal(withoutBlanks(typed), '.');
        if (!number) {
            refuse(setting, texts::kNotDecimal, {typed});
        }
        // whole counts the digits before the point: digits "1234" with exponent -2 (12.34) gives
        // whole 2 and decimals 2.
        const int whole = static_cast<int>(number->digits.size()) + number->exponent;
        if (!number->isZero() && whole > kMostWholeDigits) {
            refuse(setting, texts::kValueTooLarge, {typed});
        }
        const int decimals = std::max(0, -number->exponent);
        if (decimals > kMostDecimals) {
            refuse(setting, texts::kTooManyDecimals, {typed});
        }
        // A positive exponent is folded into the units and a negative one is kept as decimals:
        // digits "15" with exponent 1 gives units 150 and decimals 0.
        const std::int64_t digits = std::stoll(number->digits);
        const std::int64_t units = digits * powerOfTen(std::max(0, number->exponent));
        return {number->negative ? -units : units, decimals};
    }

    Range range(Setting setting, const ValueRange& typed) const
    {
        const Exact low = exact(setting, typed.low);
        const Exact high = exact(setting, typed.high);
        Range r;
        // Both ends are brought to the larger number of decimals, and to 1 at least: "1" and
        // "5.25" give decimals 2, low 100 and high 525.
        r.decimals = std::max({low.decimals, high.decimals, 1});
        r.low = low.units * powerOfTen(r.decimals - low.decimals);
        r.high = high.units * powerOfTen(r.decimals - high.decimals);
        if (r.low > r.high) {
            refuse(setting, texts::kRangeReversed, {exactText(low), exactText(high)});
        }
        // Initial position and velocity ranges cannot reach below zero.
        if ((setting == Setting::s0 || setting == Setting::v0) && r.low < 0) {
            refuse(setting, texts::kLawTakesNoNegative, {exactText(low)});
        }
        return r;
    }

    Exact notNegative(Setting setting, const std::string& typed) const
    {
        const Exact x = exact(setting, typed);
        if (x.units < 0) {
            refuse(setting, texts::kMustNotBeNegative, {exactText(x)});
        }
        return x;
    }

    std::string errorFieldText(Setting setting, const Exact& error) const
    {
        const std::string typed = exactText(error);
        // The length is counted by charCount, not in bytes, because the text must fit the data
        // page's error cell.
        if (charCount(typed) > kErrorTextCapacity) {
            refuse(setting, texts::kErrorTooLong, {typed});
        }
        return typed;
    }

private:
    int language_;
};

// Uniform motions have no acceleration, and only varied motions have a jerk; every other setting
// belongs to every kind.
bool kindHas(MotionKind kind, Setting setting)
{
    switch (setting) {
    case Setting::a: return kind != MotionKind::uniform;
    case Setting::jerk: return kind == MotionKind::varied;
    default: return true;
    }
}

const std::optional<ValueRange>& given(const ExerciseSettings& s, Setting setting)
{
    // Any setting other than s0, v0 and a maps to the jerk field.
    return setting == Setting::s0 ? s.s0 : setting == Setting::v0 ? s.v0 : setting == Setting::a ? s.a : s.jerk;
}

// The decimals of positions known within `error`: the fewest with
// error x 10^k >= 0.9, as the precision of a confirmed column; 2 for no error.
int decimalsFor(const Exact& error)
{
    if (error.units == 0) {
        return 2;
    }
    int k = 0;
    // Worked cases: 0.5 (5, 1) fails at k=0 (50 < 90) and passes at k=1 (500), giving 1; 0.05
    // passes only at k=2; 2 (2, 0) passes at k=0 (20 ≥ 9), giving 0.
    while (k < kMostDecimals && error.units * powerOfTen(k) * 10 < 9 * powerOfTen(error.decimals)) {
        ++k;
    }
    return k;
}

// Used only for the early size estimate, never for a drawn value.
double valueOf(std::int64_t units, int decimals)
{
    return static_cast<double>(units) / static_cast<double>(powerOfTen(decimals));
}

Plan checkSettings(const ExerciseSettings& s, int language)
{
    const Checker check(language);
    Plan plan;
    // Count runs from 1 to kMostExerciseFiles and positions from kMinLawRows to kMaxLawRows;
    // anything outside is refused before any range is read.
    check.wholeNumber(Setting::count, s.count, 1, kMostExerciseFiles);
    check.wholeNumber(Setting::positions, s.positions, kMinLawRows, kMaxLawRows);
    plan.positions = s.positions;
    switch (s.kind) {
    case ExerciseKind::uniform: plan.kinds = {MotionKind::uniform}; break;
    case ExerciseKind::accelerated: plan.kinds = {MotionKind::uniformlyAccelerated}; break;
    case ExerciseKind::varied: plan.kinds = {MotionKind::varied}; break;
    case ExerciseKind::mixed:
        plan.kinds = {MotionKind::uniform, MotionKind::uniformlyAccelerated, MotionKind::varied};
        break;
    }
    // A range given for a value the chosen kind lacks is refused rather than ignored.
    if (s.a && s.kind == ExerciseKind::uniform) {
        check.refuse(Setting::a, texts::kUniformHasNone, {});
    }
    if (s.jerk && (s.kind == ExerciseKind::uniform || s.kind == ExerciseKind::accelerated)) {
        check.refuse(Setting::jerk, texts::kOnlyVariedHaveOne, {});
    }
    for (MotionKind kind : plan.kinds) {
        KindRanges& ranges = plan.ranges[kind];
        for (Setting setting : {Setting::s0, Setting::v0, Setting::a, Setting::jerk}) {
            if (!kindHas(kind, setting)) {
                continue; // zero
            }
            const std::optional<ValueRange>& typed = given(s, setting);
            // defaultRange always gives a value here, because kindHas was checked just above.
            ranges.of(setting) = check.range(setting, typed ? *typed : *defaultRange(setting, kind));
        }
        // A range that is only zero could never give a law of its kind; a range that merely
        // contains zero is allowed, and a zero draw is thrown away later as lawOfItsKind.
        if (kind == MotionKind::uniformlyAccelerated && ranges.a.low == 0 && ranges.a.high == 0) {
            check.refuse(Setting::a, texts::kRangeOnlyZero, {});
        }
        if (kind == MotionKind::varied && ranges.jerk.low == 0 && ranges.jerk.high == 0) {
            check.refuse(Setting::jerk, texts::kRangeOnlyZero, {});
        }
        // Unused a and jerk keep the Range default of 0, so for a uniform motion this refuses only
        // a v0 range that is exactly zero.
        if (ranges.v0.high == 0 && ranges.a.high <= 0 && ranges.jerk.high <= 0) {
            throw Refused{{Setting::v0, text(texts::kNeverMovesForward, language)}};
        }
    }

    plan.noise = check.notNegative(Setting::noise, s.noise);
    const Exact positionError = check.notNegative(Setting::positionError, s.positionError);
    plan.positionErrorText = check.errorFieldText(Setting::positionError, positionError);
    const Exact timeError = check.notNegative(Setting::timeError, s.timeError);
    plan.timeErrorText = check.errorFieldText(Setting::timeError, timeError);
    // The time error must stay below one second, the interval between the page's times.
    if (timeError.units >= powerOfTen(timeError.decimals)) {
        check.refuse(Setting::timeError, texts::kTimeErrorTooLarge, {plan.timeErrorText});
    }
    plan.decimals = decimalsFor(positionError);

    // The farthest a law of these ranges goes, four standard deviations of
    // noise beyond, must be written in 9 characters with the decimals.
    const double last = s.positions - 1;
    const double noise = valueOf(plan.noise.units, plan.noise.decimals);
    // The decimals and their point take characters from the 9: one decimal leaves 7 whole digits,
    // so the limit is 10^7.
    const int wholeDigits = kMostWholeDigits - (plan.decimals > 0 ? plan.decimals + 1 : 0);
    const double limit = static_cast<double>(powerOfTen(wholeDigits));
    for (const auto& [kind, r] : plan.ranges) {
        auto high = [](const Range& range) { return std::max(0.0, valueOf(range.high, range.decimals)); };
        // An upper estimate at the last second, t = positions - 1, using each range's high end
        // clamped at zero; drawn positions are still checked exactly in drawPositions.
        const double farthest = high(r.s0) + high(r.v0) * last + high(r.a) * last * last / 2.0 +
                                high(r.jerk) * last * last * last / 6.0 + 4.0 * noise;
        // Half a unit of the last written decimal is added because rounding can carry the farthest
        // value up to the limit.
        if (farthest + 0.5 / static_cast<double>(powerOfTen(plan.decimals)) >= limit) {
            throw Refused{{Setting::positions,
                           fillText(pick(texts::kPositionsTooLarge, language), {fixText(farthest, 0, plan.decimals)})}};
        }
    }
    return plan;
}

// One motion's law, every value in units of 10^-decimals.
struct Law {
    MotionKind kind = MotionKind::uniform;
    std::int64_t s0 = 0, v0 = 0, a = 0, jerk = 0;
    int decimals = 1;
    DrawnLaw texts;

    // 6 s(t) in units of 10^-decimals.
    std::int64_t sixTimesPosition(std::int64_t t) const
    {
        // Six times the position keeps t²/2 and t³/6 whole: 6 s0 + 6 v0 t + 3 a t² + j t³, with
        // every product and sum throwing Overflow instead of wrapping.
        return plus(plus(times(6, s0), times(6 * t, v0)), plus(times(3 * t * t, a), times(t * t * t, jerk)));
    }
};

Law drawLaw(DrawStream& stream, MotionKind kind, const KindRanges& ranges)
{
    Law law;
    law.kind = kind;
    law.texts.kind = kind;
    // A range that is not drawn keeps the Range default of 1 decimal, so for a uniform motion only
    // s0 and v0 decide law.decimals.
    law.decimals = std::max({ranges.s0.decimals, ranges.v0.decimals, ranges.a.decimals, ranges.jerk.decimals});
    auto draw = [&](const Range& r, std::int64_t& value, std::string& shown) {
        // upTo includes both ends: the range 1.0..5.0 is 10..50 in units, so step runs over 0..40
        // with no bias. The fixed order s0, v0, a, jerk consumes the stream, and any change to it
        // changes every file a seed makes.
        const auto step = static_cast<std::int64_t>(stream.upTo(static_cast<std::uint64_t>(r.high - r.low)));
        const std::int64_t units = r.low + step;
        shown = exactText(units, r.decimals);
        value = units * powerOfTen(law.decimals - r.decimals);
    };
    draw(ranges.s0, law.s0, law.texts.s0);
    draw(ranges.v0, law.v0, law.texts.v0);
    if (kindHas(kind, Setting::a)) {
        draw(ranges.a, law.a, law.texts.a);
    } else {
        // The key shows a uniform motion's acceleration as "0"; its jerk text stays empty.
        law.texts.a = std::string(1, '0'); // the law of a uniform motion
    }
    if (kindHas(kind, Setting::jerk)) {
        draw(ranges.jerk, law.jerk, law.texts.jerk);
    }
    return law;
}

// Why a draw gave no motion.
enum class Miss { none, lawOfItsKind, backwards, tooLarge, refused };

// Miss values are ranked by their order in the enum; drawFile reports the latest-listed one it has
// seen.
struct Drawn {
    Miss miss = Miss::none;
    std::vector<std::string> positions;
    std::string longText; // with tooLarge: a position that needs more than 9 characters
};

Drawn drawPositions(DrawStream& stream, const Law& law, const Plan& plan)
{
    Drawn drawn;
    // A law of its kind changes its velocity (accelerated) or its acceleration (varied).
    if ((law.kind == MotionKind::uniformlyAccelerated && law.a == 0) ||
        (law.kind == MotionKind::varied && law.jerk == 0)) {
        // A zero acceleration or jerk would make the law one of another kind, so the draw is
        // discarded.
        drawn.miss = Miss::lawOfItsKind;
        return drawn;
    }
    try {
        std::vector<std::int64_t> ideal;
        for (int t = 0; t < plan.positions; ++t) {
            ideal.push_back(law.sixTimesPosition(t));
            // Every ideal position, compared on the same six-times scale, must be strictly larger
            // than the one before.
            if (t > 0 && ideal[static_cast<std::size_t>(t)] <= ideal[static_cast<std::size_t>(t - 1)]) {
                drawn.miss = Miss::backwards;
                return drawn;
            }
        }
        // Fine units of 10^-fine, where the law, the noise and the rounding are exact.
        const int fine = std::max({law.decimals, plan.decimals, plan.noise.decimals}) + 2;
        const std::int64_t sigma = plan.noise.units * powerOfTen(fine - plan.noise.decimals);
        // sigma is split into parts above and below kNormalUnit, so g times sigma over 65536 is
        // computed without overflowing g * sigma; g * sigmaLow stays small because sigmaLow <
        // 65536.
        const std::int64_t sigmaHigh = sigma / kNormalUnit;
        const std::int64_t sigmaLow = sigma % kNormalUnit;
        // One rounded division turns 6s in fine units into written units. Example: s0 10.0 (law
        // decimals 1) and plan decimals 1 give fine 3; at t=0, 6s is 600, scaled to 60000, and
        // 60000 / 600 gives 100, written "10.0". roundedQuotient needs an even divisor, and both
        // this and kNormalUnit are even.
        const std::int64_t written = 6 * powerOfTen(fine - plan.decimals);
        for (const std::int64_t sixTimes : ideal) {
            const std::int64_t g = stream.normal();
            // Example: a noise of 0.1 gives sigma 100, sigmaHigh 0 and sigmaLow 100; a deviate g
            // of 65536 (one standard deviation) adds 100 fine units, 0.100.
            const std::int64_t noise = plus(times(g, sigmaHigh), roundedQuotient(g * sigmaLow, kNormalUnit));
            const std::int64_t position =
                roundedQuotient(plus(times(sixTimes, powerOfTen(fine - law.decimals)), times(6, noise)), written);
            std::string text = exactText(position, plan.decimals);
            // A position too long for a data page cell ends the draw and is kept to show in the
            // message.
            if (charCount(text) > kCellTextCapacity) {
                drawn.miss = Miss::tooLarge;
                drawn.longText = std::move(text);
                return drawn;
            }
            drawn.positions.push_back(std::move(text));
        }
    } catch (const Overflow&) {
        // An overflow in the law or the noise counts as too large, with no text to show.
        drawn.miss = Miss::tooLarge;
    }
    return drawn;
}

// The manual page's OK on the positions as typed, with the exercise's errors
// and the page's own times (constant intervals of 1 s).
std::optional<Refusal> confirmTyped(const std::vector<std::string>& positions, const Plan& plan, bool si,
                                    MotionRecord& record, int language)
{
    record.setUnits(si);
    EntryPages pages = openEntryPages(record);
    pages.positionErrorMode = ErrorEqualAbsolute;
    pages.positionAbsoluteError = plan.positionErrorText;
    pages.timeErrorMode = ErrorEqualAbsolute;
    pages.timeAbsoluteError = plan.timeErrorText;
    setDataRowCount(pages, static_cast<int>(positions.size()));
    // The copy writes through positionText.begin(), so setDataRowCount must have given it room for
    // every position first.
    std::copy(positions.begin(), positions.end(), pages.positionText.begin());
    // Returns the page's refusal, if any; otherwise the record holds the confirmed motion that
    // encodeMotionFile will save.
    return confirmManualData(pages, record, language);
}

Verdict verdictOfFile(const std::string& bytes, bool answer, int language)
{
    MotionRecord loaded;
    // The verdict comes from the file's bytes decoded again, so it is what a student opening the
    // file gets.
    files::applyLoadedRows(loaded, files::decodeMotionFile(bytes).rows);
    return concludeLoadedMotion(loaded, answer, language);
}

std::string fileName(int index, int count)
{
    // The number is zero-padded to the width of the count, at least 2: index 7 of 30 gives
    // "student-07.qvl", and of 1000 gives "student-0007.qvl".
    const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
    std::string number = std::to_string(index);
    number.insert(0, width - std::min(width, number.size()), '0');
    return "student-" + number + ".qvl";
}

ExerciseFile drawFile(const ExerciseSettings& s, const Plan& plan, int index, int language)
{
    // Each file depends only on the seed and its own index, so raising the count leaves earlier
    // files unchanged.
    DrawStream stream(s.seed, static_cast<std::uint64_t>(index));
    // With a single kind this is upTo(0), which still uses one next(), so every kind of exercise
    // reads the stream the same way.
    const MotionKind kind =
        plan.kinds[static_cast<std::size_t>(stream.upTo(static_cast<std::uint64_t>(plan.kinds.size() - 1)))];
    const KindRanges& ranges = plan.ranges.at(kind);
    Miss worst = Miss::none;
    std::string detail;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const Law law = drawLaw(stream, kind, ranges);
        const Drawn drawn = drawPositions(stream, law, plan);
        if (drawn.miss != Miss::none) {
            // The >= lets the latest of equally ranked misses supply the detail.
            if (drawn.miss >= worst) {
                worst = drawn.miss;
                detail = drawn.longText;
            }
            continue;
        }
        MotionRecord record;
        if (const std::optional<Refusal> refusal = confirmTyped(drawn.positions, plan, s.si, record, language)) {
            // A refusal by the data page ranks above every other miss and replaces the detail with
            // its messages.
            worst = Miss::refused;
            detail = refusal->shownFirst();
            if (!refusal->second.empty()) {
                detail += ' ';
                detail += refusal->shownSecond();
            }
            continue;
        }
        ExerciseFile file;
        // Files are numbered from 1, while the stream index starts at 0.
        file.name = fileName(index + 1, s.count);
        file.bytes = files::encodeMotionFile(record, plan.positions);
        file.law = law.texts;
        file.verdict = verdictOfFile(file.bytes, s.accept, language);
        return file;
    }
    // Only lawOfItsKind and backwards reach the default case, and both mean no drawn law moved
    // forward at every second.
    switch (worst) {
    case Miss::refused:
        throw Refused{{Setting::noise, fillText(pick(texts::kNoisyDataRefused, language),
                                                {std::to_string(kMostDraws), exactText(plan.noise), detail})}};
    case Miss::tooLarge:
        throw Refused{{Setting::positions,
                       fillText(pick(texts::kPositionsTooLarge, language), {detail.empty() ? "10^9" : detail})}};
    default:
        throw Refused{{Setting::v0, fillText(pick(texts::kNoLawMovesForward, language),
                                             {std::to_string(plan.positions)})}};
    }
}

} // namespace

std::uint64_t freshSeed()
{
    std::random_device device;
    // Two device outputs are joined into one 64-bit number, then reduced to 1..999999999.
    return 1 + (static_cast<std::uint64_t>(device()) << 32 | device()) % 999999999;
}

std::optional<std::uint64_t> seedFromText(std::string_view typed)
{
    std::uint64_t seed = 0;
    const char* end = typed.data() + typed.size();
    const auto result = std::from_chars(typed.data(), end, seed);
    // An empty text, a sign, blanks, a value above 2^64 - 1, or anything after the digits all give
    // nothing; from_chars skips no whitespace.
    if (typed.empty() || result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return seed;
}

std::optional<ValueRange> defaultRange(Setting setting, MotionKind kind)
{
    // A value the kind's law lacks, and any setting without a range, gives nothing.
    if (!kindHas(kind, setting)) {
        return std::nullopt;
    }
    switch (setting) {
    case Setting::s0: return ValueRange{"5", "20"};
    case Setting::v0:
        return kind == MotionKind::uniform                ? ValueRange{"5", "15"}
               : kind == MotionKind::uniformlyAccelerated ? ValueRange{"0", "10"}
                                                          : ValueRange{"2", "10"};
    case Setting::a: return kind == MotionKind::uniformlyAccelerated ? ValueRange{"1", "5"} : ValueRange{"0", "2"};
    case Setting::jerk: return ValueRange{"0.5", "1.5"};
    default: return std::nullopt;
    }
}

MadeExercise makeExercise(const ExerciseSettings& settings, int language)
{
    MadeExercise made;
    made.exercise.settings = settings;
    try {
        const Plan plan = checkSettings(settings, language);
        // The first file that cannot be drawn throws Refused, and the files drawn before it are
        // discarded in the handler.
        for (int index = 0; index < settings.count; ++index) {
            made.exercise.files.push_back(drawFile(settings, plan, index, language));
        }
    } catch (const Refused& refused) {
        made.problem = refused.problem;
        made.exercise.files.clear();
        return made;
    }
    // The key is built only for a complete exercise.
    made.exercise.key = keyCsv(made.exercise);
    return made;
}

std::string keyCsv(const Exercise& exercise)
{
    exchange::DelimitedWriter out(',', false, false);
    // The fixed law columns come first, then whatever columns the verdict defines.
    std::vector<std::string> header{"file", "seed", "units", "law", "law_s0", "law_v0", "law_a", "law_jerk"};
    header.insert(header.end(), verdictColumns().begin(), verdictColumns().end());
    out.row(header);
    for (const ExerciseFile& file : exercise.files) {
        std::vector<std::string> cells{file.name,
                                       std::to_string(exercise.settings.seed),
                                       exercise.settings.si ? "si" : "cgs",
                                       std::string(kindName(file.law.kind)),
                                       file.law.s0,
                                       file.law.v0,
                                       file.law.a,
                                       file.law.jerk};
        const std::vector<std::string> verdict = verdictCells(file.verdict, true);
        cells.insert(cells.end(), verdict.begin(), verdict.end());
        out.row(cells);
    }
    return out.take();
}

} // namespace quivela::exercises
