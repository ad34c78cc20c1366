/*
 * Turns what was typed on the data-entry pages into the motion record. EntryPages holds the grid
 * texts, the two error modes and the shared error fields. openEntryPages, selectErrorMode,
 * setDataRowCount and applyTimeIntervals prepare and edit the pages, and confirmErrorPage checks
 * the shared fields. confirmManualData parses every position row, then every time row, through
 * confirmRow inside receiveMotion's callback, checks that both columns rise, and only then derives
 * velocities and accelerations.
 */
#include "motion/manual_entry.h"

#include <algorithm>

#include "errors.h"
#include "motion/derived.h"
#include "motion/new_motion.h"
#include "motion/numbers.h"
#include "texts/entry_texts.h"

namespace quivela {

namespace {

using C = MotionColumn;

// Rows are numbered from 1; row 1 is element 0 of every per-row array.
std::size_t cellIndex(int row) { return static_cast<std::size_t>(row - 1); }

// Record columns and messages of one measured quantity.
struct Quantity {
    Measured what;
    C value;
    C error;
    const TriText& valueMessage;
    const TriText& errorMessage;
    const TriText& incongruousMessage;
};

const Quantity kPositions{Measured::positions, C::position, C::positionError, texts::kPositionUndefined,
                          texts::kPositionErrorUndefined, texts::kPositionErrorIncongruous};
const Quantity kTimes{Measured::times, C::time, C::timeError, texts::kTimeUndefined, texts::kTimeErrorUndefined,
                      texts::kTimeErrorIncongruous};

// at() throws std::out_of_range for a row beyond the percent arrays rather than writing past them.
float& percentOf(MotionRecord& record, Measured what, int row)
{
    return what == Measured::positions ? record.positionPercentError.at(cellIndex(row))
                                       : record.timePercentError.at(cellIndex(row));
}

// The second text is the row number followed by the not-defined text. The flag is false here and
// true only for confirmRow's incongruous-row refusal.
Refusal undefinedRow(const TriText& first, int row, int language)
{
    return {text(first, language), std::to_string(row) + text(texts::kRowNotDefined, language), false, row};
}

// Relative error in percent, 0 for a zero value.
float percentage(float error, float value)
{
    // Example: an error of 0.05 on a value of 2 gives 2.5.
    return value != 0.0F ? finiteFloat(static_cast<double>(error) / value * 100.0) : 0.0F;
}

// The value, the error and the error's check of row `row`.
std::optional<Refusal> confirmRow(EntryPages& pages, MotionRecord& record, const Quantity& q, int row,
                                  int language)
{
    const std::string typed = cutText(pages.valueColumn(q.what)[cellIndex(row)], kCellTextCapacity);
    const std::optional<float> parsed = parseNumber(typed);
    // The cell is written even when parsing fails, with value 0, so the record keeps what was
    // typed. The text is cut to cell size before parsing, so the value parsed is the one the
    // record shows.
    record.setCell(q.value, row, typed, parsed.value_or(0.0F));
    if (!parsed) {
        return undefinedRow(q.valueMessage, row, language);
    }
    const float value = *parsed;
    std::string& errorCell = pages.errorColumn(q.what)[cellIndex(row)];
    float error = 0.0F;

    switch (pages.errorMode(q.what)) {
    case ErrorUnknown:
        errorCell.clear();
        record.setCell(q.error, row, "", 0.0F);
        percentOf(record, q.what, row) = 0.0F;
        break;
    case ErrorEqualAbsolute: {
        // One shared field gives every row the same absolute error; its sign is checked by
        // confirmErrorPage, not here.
        const std::string& field = pages.errorField(q.what, false);
        const std::optional<float> absolute = parseNumber(field);
        if (!absolute) {
            return undefinedRow(q.errorMessage, row, language);
        }
        error = *absolute;
        errorCell = field;
        record.setCell(q.error, row, errorText(std::string_view(field)), error);
        percentOf(record, q.what, row) = percentage(error, value);
        break;
    }
    case ErrorEqualPercent: {
        const std::optional<float> percent = parseNumber(pages.errorField(q.what, true));
        if (!percent) {
            return undefinedRow(q.errorMessage, row, language);
        }
        percentOf(record, q.what, row) = *percent;
        // The absolute error follows from this row's value: 2 % of 2.5 is 0.05, and it is written
        // back to the page cell as formatted text.
        error = finiteFloat(static_cast<double>(value) * *percent / 100.0);
        errorCell = cutText(formatNumber(error), kCellTextCapacity);
        record.setCell(q.error, row, errorText(std::string_view(errorCell)), error);
        break;
    }
    case ErrorIndividual: {
        const std::string cell = cutText(errorCell, kCellTextCapacity);
        const std::optional<float> individual = parseNumber(cell);
        // Only this mode refuses a negative error row by row.
        if (!individual || *individual < 0.0F) {
            return undefinedRow(q.errorMessage, row, language);
        }
        error = *individual;
        record.setCell(q.error, row, errorText(std::string_view(cell)), error);
        percentOf(record, q.what, row) = percentage(error, value);
        break;
    }
    default: throw RangeError("error mode " + std::to_string(pages.errorMode(q.what)));
    }

    // In percent mode, computeDerivedQuantities fills both derived time-error cells itself.
    // Otherwise it replaces only their values, so their texts come from this copy of the row's
    // time error.
    if (q.what == Measured::times && pages.timeErrorMode != ErrorEqualPercent) {
        const std::string& errorCellText = record.text(C::timeError, row);
        record.setCell(C::velocityTimeError, row, errorCellText, error);
        record.setCell(C::accelerationTimeError, row, errorCellText, error);
    }

    // A value must exceed its error unless it is 0. A value of 0.04 with error 0.05 is refused, a
    // value of 0 passes whatever its error, and with an error of 0 or more any negative value is
    // refused.
    if (!(value > error || value == 0.0F)) {
        return Refusal{text(q.incongruousMessage, language),
                       std::to_string(row) + text(texts::kRowIncongruous, language), true, row};
    }
    return std::nullopt;
}

Refusal plainRefusal(const TriText& first, int language) { return {text(first, language), "", false}; }

} // namespace

std::string& EntryPages::errorField(Measured what, bool percent)
{
    if (what == Measured::positions) {
        return percent ? positionPercentError : positionAbsoluteError;
    }
    return percent ? timePercentError : timeAbsoluteError;
}

const std::string& EntryPages::errorField(Measured what, bool percent) const
{
    // Reuses the non-const overload, which only selects a member and writes nothing.
    return const_cast<EntryPages*>(this)->errorField(what, percent);
}

std::uint8_t& EntryPages::errorMode(Measured what)
{
    return what == Measured::positions ? positionErrorMode : timeErrorMode;
}

std::uint8_t EntryPages::errorMode(Measured what) const
{
    return what == Measured::positions ? positionErrorMode : timeErrorMode;
}

EntryPages::GridColumn& EntryPages::valueColumn(Measured what)
{
    return what == Measured::positions ? positionText : timeText;
}

EntryPages::GridColumn& EntryPages::errorColumn(Measured what)
{
    return what == Measured::positions ? positionErrorText : timeErrorText;
}

const EntryPages::GridColumn& EntryPages::valueColumn(Measured what) const
{
    return what == Measured::positions ? positionText : timeText;
}

const EntryPages::GridColumn& EntryPages::errorColumn(Measured what) const
{
    return what == Measured::positions ? positionErrorText : timeErrorText;
}

EntryPages openEntryPages(MotionRecord& record)
{
    // The current motion is left as it is: only the pages start afresh.
    for (MemorySlot& slot : record.memories) {
        slot.marker = 0;
    }
    record.memoryListText.clear();

    EntryPages pages;
    for (int i = 1; i <= kMaxDataRows; ++i) {
        pages.timeText[cellIndex(i)] = formatNumber(i - 1);
    }
    pages.si = record.lengthUnit == "(m)";
    record.deltaTText = cutText(pages.deltaTField, kCellTextCapacity);
    return pages;
}

void selectErrorMode(EntryPages& pages, Measured what, std::uint8_t mode)
{
    if (mode > ErrorIndividual) {
        throw RangeError("error mode " + std::to_string(mode));
    }
    pages.errorMode(what) = mode;
    auto& errors = pages.errorColumn(what);
    const int rows = std::clamp(pages.rowCount, 0, kMotionRows);
    for (int i = 1; i <= rows; ++i) {
        errors[cellIndex(i)].clear();
    }
    // Switching mode erases the individual errors of rows up to rowCount. It presets the new
    // mode's shared field to 0.05 (absolute) or 2.00 (percent) and empties the other field.
    pages.errorField(what, false) = mode == ErrorEqualAbsolute ? "0.05" : "";
    pages.errorField(what, true) = mode == ErrorEqualPercent ? "2.00" : "";
}

void setDataRowCount(EntryPages& pages, int rows)
{
    // Counts outside the range are pulled to its nearer end rather than refused, and shownRows
    // follows.
    pages.rowCount = std::clamp(rows, kMinDataRows, kMaxDataRows);
    pages.shownRows = pages.rowCount;
}

std::vector<Refusal> confirmErrorPage(const EntryPages& pages, MotionRecord& record, int language)
{
    struct Field {
        Measured what;
        std::uint8_t mode;
        const TriText& message;
    };
    const Field fields[] = {
        {Measured::positions, ErrorEqualAbsolute, texts::kPositionAbsoluteMessage},
        {Measured::positions, ErrorEqualPercent, texts::kPositionPercentMessage},
        {Measured::times, ErrorEqualAbsolute, texts::kTimeAbsoluteMessage},
        {Measured::times, ErrorEqualPercent, texts::kTimePercentMessage},
    };
    std::vector<Refusal> refusals;
    // Each quantity has one mode, so at most one of its two fields is checked and at most two
    // refusals result; an unused field is ignored.
    for (const Field& field : fields) {
        if (pages.errorMode(field.what) != field.mode) {
            continue;
        }
        const std::optional<float> value = parseNumber(pages.errorField(field.what, field.mode == ErrorEqualPercent));
        if (!value || *value < 0.0F) {
            refusals.push_back({text(field.message, language), text(texts::kUndefined, language), false});
        }
    }
    // A bad field unconfirms the motion; good fields confirm nothing by themselves.
    if (!refusals.empty()) {
        record.dataConfirmed = false;
    }
    return refusals;
}

std::optional<Refusal> applyTimeIntervals(EntryPages& pages, MotionRecord& record, int language)
{
    // Variable intervals leave the typed times alone except row 1's text, which is emptied along
    // with the record's interval text.
    if (pages.variableIntervals) {
        pages.timeText[0].clear();
        record.deltaTText.clear();
        return std::nullopt;
    }
    std::optional<Refusal> refusal;
    record.deltaTText = cutText(pages.deltaTField, kCellTextCapacity);
    const std::optional<float> deltaT = parseNumber(record.deltaTText);
    // An unreadable interval stores 0, so every time written below comes out as 0 while the
    // refusal is returned.
    record.deltaT = deltaT.value_or(0.0F);
    if (!deltaT || record.deltaT < 0.0F) {
        refusal = plainRefusal(texts::kIntervalsUndefined, language);
        record.dataConfirmed = false;
    }
    // Times are built by adding the interval in float, one row at a time, each sum rounded to
    // float. They are written even when the interval was refused.
    float time = 0.0F;
    for (int i = 1; i <= kMotionRows; ++i) {
        pages.timeText[cellIndex(i)] = formatNumber(time);
        time = finiteFloat(static_cast<double>(time) + record.deltaT);
    }
    return refusal;
}

std::optional<Refusal> confirmManualData(EntryPages& pages, MotionRecord& record, int language)
{
    const int n = pages.rowCount;
    if (n < kMinDataRows || n > kMaxDataRows) {
        throw RangeError("number of data " + std::to_string(n) + " outside 3..99");
    }
    return receiveMotion(record, MotionSource::manual, n, [&](MotionRecord& r) -> std::optional<Refusal> {
        // The record's error modes are set before parsing, because computeDerivedQuantities reads
        // them from the record, not from the pages.
        r.positionErrorMode = pages.positionErrorMode;
        for (int i = 1; i <= n; ++i) {
            // All positions are parsed before any time. The first refused row ends the callback,
            // leaving the later rows of the record unwritten by it.
            if (auto refusal = confirmRow(pages, r, kPositions, i, language)) {
                return refusal;
            }
        }
        r.timeErrorMode = pages.timeErrorMode;
        for (int i = 1; i <= n; ++i) {
            if (auto refusal = confirmRow(pages, r, kTimes, i, language)) {
                return refusal;
            }
        }

        auto s = [&](int row) { return r.value(C::position, row); };
        auto t = [&](int row) { return r.value(C::time, row); };
        // The negated form also refuses a NaN first value, since every comparison with NaN is
        // false.
        if (!(s(1) >= 0.0F)) {
            return plainRefusal(texts::kPositionsIncongruous, language);
        }
        if (!(t(1) >= 0.0F)) {
            return plainRefusal(texts::kTimesIncongruous, language);
        }
        // Every pair is compared, positions before times for each pair, so the message depends on
        // the first pair that breaks either rule; positions 0, 2, 2 fail at rows 2 and 3. Strictly
        // rising columns keep every ds and dt in computeDerivedQuantities above zero.
        for (int b = 1; b <= n - 1; ++b) {
            for (int d = b + 1; d <= n; ++d) {
                if (s(b) >= s(d)) {
                    return plainRefusal(texts::kPositionsIncongruous, language);
                }
                if (t(b) >= t(d)) {
                    return plainRefusal(texts::kTimesIncongruous, language);
                }
            }
        }
        computeDerivedQuantities(r);
        return std::nullopt;
    });
}

} // namespace quivela
