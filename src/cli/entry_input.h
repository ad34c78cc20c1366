#pragma once
// ENTRY.json: what a student types on the data-entry pages, confirmed headless
// exactly as the window's OK confirms it.
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_context.h"
#include "motion/refusal.h"

namespace quivela::cli {

// What a student types for 99 rows is a few kilobytes: never read an unbounded
// file (a device, a mistaken path) into memory.
inline constexpr std::size_t kLargestEntryFile = 1 << 20;

// Reads ENTRY.json at `path`, puts its texts on the pages of a freshly opened
// data-entry window over context.lab and confirms them. Returns the refusal of
// the first failing check (the time-interval check when the times come from ΔT,
// then the confirmation's own), or nothing when context.lab.motion holds the
// confirmed motion.
// A file that cannot be read or is malformed throws UsageError (one line).
std::optional<Refusal> confirmEntryFile(CliContext& context, const std::string& path);
// The same on the bytes of ENTRY.json, read from `path`.
std::optional<Refusal> confirmEntryText(CliContext& context, const std::string& path, std::string_view bytes);

// Prints a refusal as the message window shows it: {"refusal": {...}} with
// --json, otherwise its two lines. Returns ExitRefused.
int printRefusal(CliContext& context, const Refusal& refusal);

// Prints context.lab.motion after taking its source's row count: {"motion": {...}}
// with --json, otherwise the tables and fits. Returns ExitDone.
int printMotion(CliContext& context);

// Saves the rows of context.lab.motion that the windows would show to a motion
// file ("-": the standard output); a file that cannot be written throws UsageError.
void saveMotionTo(CliContext& context, const std::string& path);

} // namespace quivela::cli
