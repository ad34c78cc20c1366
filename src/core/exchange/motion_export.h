#pragma once
// The tables of a confirmed motion as delimited text for a spreadsheet: one
// table with a header row naming each column and its unit (time, position,
// position error, time error, velocity time, velocity, its error,
// acceleration time, acceleration, its error; rows of the shorter columns
// left empty), then after a blank line the four fits (c0, c1, c2, score, the
// standard uncertainties of c0, c1, c2 and R², empty where undefined), and for
// a typed motion how its errors were given. Numbers are the texts the tables
// show; a fit's number is the shortest text that reads back to its 32-bit value.
// Fields are quoted as RFC 4180 says; lines end in CR LF.
#include <cstdint>
#include <optional>
#include <string>

#include "motion/motion_record.h"
#include "motion/refusal.h"

namespace quivela::exchange {

enum class ExportFormat : std::uint8_t { csv, tsv };

struct ExportOptions {
    ExportFormat format = ExportFormat::csv;
    // Decimal commas, and ";" between fields in place of ",", for spreadsheets
    // set to Italian or French.
    bool decimalComma = false;
    // A UTF-8 byte-order mark first, so that spreadsheets read "²" and "à" right.
    bool byteOrderMark = true;
    int language = 1; // of the header texts: 0 Italian, 1 English, 2 French
};

struct ExportedTables {
    std::optional<Refusal> refusal; // a motion that is not confirmed: the tables' refusal
    std::string bytes;
};

// The rows the tables would show: the motion's source's row count.
ExportedTables exportTables(const MotionRecord& motion, const ExportOptions& options);

} // namespace quivela::exchange
