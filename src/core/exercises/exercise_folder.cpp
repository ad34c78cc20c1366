// Writing a class's files and key into a folder, and telling what was written.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "exercises/exercise.h"
#include "exercises/grading.h"
#include "files/file_cause.h"
#include "files/whole_file.h"
#include "texts/exercise_texts.h"

namespace quivela::exercises {

WrittenExercise writeExercise(const ExerciseSettings& settings, const ExerciseTarget& target, int language)
{
    WrittenExercise written;
    // makeExercise's own problem is returned at once, before the folder is looked at, with the
    // exercise already moved into the result.
    MadeExercise made = makeExercise(settings, language);
    written.exercise = std::move(made.exercise);
    if (made.problem) {
        written.problem = made.problem;
        return written;
    }
    const std::filesystem::path folder(target.folder);
    // Without a chosen key path the key goes beside the files: folder "out" gives "out/key.csv".
    // It is set before any check, so every result returned after this line carries it.
    written.keyPath = target.keyPath.empty() ? (folder / "key.csv").string() : target.keyPath;
    // refuse stores a problem on the folder setting in written and returns a copy. Callers that
    // must mark the problem further ignore the copy and change written itself.
    auto refuse = [&](const TriText& pattern, std::initializer_list<std::string_view> values) {
        written.problem = SettingsProblem{Setting::folder, fillText(pick(pattern, language), values)};
        return written;
    };
    auto unusable = [&](const std::string& why) { return refuse(texts::kFolderNotUsable, {target.folder, why}); };

    struct stat info {};
    if (target.folder.empty()) {
        return unusable(text(texts::kNotAFolder, language));
    }
    // A missing folder is created, one level only, with the permissions the umask leaves. Any
    // other stat failure, or a failed mkdir, is reported from errno.
    if (::stat(target.folder.c_str(), &info) != 0) {
        if (errno != ENOENT || ::mkdir(target.folder.c_str(), 0777) != 0) {
            return unusable(files::causeText(files::causeOfError(errno, target.folder), language));
        }
    } else if (!S_ISDIR(info.st_mode)) {
        return unusable(text(texts::kNotAFolder, language));
    }
    // Creating files in the folder needs both write and search permission on it.
    if (::access(target.folder.c_str(), W_OK | X_OK) != 0) {
        return unusable(files::causeText(files::causeOfError(errno, target.folder), language));
    }
    std::error_code unread;
    // is_empty returns false on an error, so an unreadable folder also enters this branch. unread
    // then tells a read failure from a folder that really holds entries.
    if (target.emptyFolderOnly && !std::filesystem::is_empty(folder, unread)) {
        return unread ? unusable(files::causeText(files::causeOfError(unread.value(), target.folder), language))
                      : refuse(texts::kFolderNotEmpty, {target.folder});
    }
    if (!target.force) {
        const ListedFiles there = motionFilesIn(target.folder, language);
        // Only the list of paths matters here: an empty folder also gets a problem text from
        // motionFilesIn, which is ignored.
        if (!there.paths.empty()) {
            const std::string first = std::filesystem::path(there.paths.front()).filename().string();
            refuse(texts::kFolderHoldsMotions, {target.folder, first, std::to_string(there.paths.size())});
            written.problem->wouldWriteOver = true;
            return written;
        }
        // info is reused here. Any existing entry at the key path blocks writing, whatever kind of
        // entry it is.
        if (target.writeKey && ::stat(written.keyPath.c_str(), &info) == 0) {
            refuse(texts::kKeyExists, {written.keyPath});
            written.problem->wouldWriteOver = true;
            return written;
        }
    }
    // The pointers reach into written.exercise, which must stay unchanged until the writes end.
    // Files are written in order with the key last, and the first failure stops the run, leaving
    // earlier files on disk.
    std::vector<std::pair<std::string, const std::string*>> outputs;
    for (const ExerciseFile& file : written.exercise.files) {
        outputs.emplace_back((folder / file.name).string(), &file.bytes);
    }
    if (target.writeKey) {
        outputs.emplace_back(written.keyPath, &written.exercise.key);
    }
    for (const auto& [path, bytes] : outputs) {
        const files::FileCause cause = files::writeWholeFile(path, *bytes);
        if (cause != files::FileCause::None) {
            return refuse(texts::kNotWritten, {path, files::causeText(cause, language)});
        }
    }
    return written;
}

std::string writtenSummary(const WrittenExercise& written, const std::string& folder, int language)
{
    const Exercise& exercise = written.exercise;
    std::string summary = fillText(pick(texts::kExerciseWritten, language),
                                   {std::to_string(exercise.files.size()), folder, written.keyPath,
                                    std::to_string(exercise.settings.seed)});
    std::string unlike;
    std::size_t count = 0;
    for (const ExerciseFile& file : exercise.files) {
        // A file counts when it was not classified, or was classified as another kind than its
        // law. Names are joined with ", ": for example "a.qvl, c.qvl" with count 2.
        if (!file.verdict.classified || file.verdict.kind != file.law.kind) {
            unlike.append(count++ == 0 ? "" : ", ").append(file.name);
        }
    }
    if (count > 0) {
        summary.append("\n").append(
            fillText(pick(texts::kNotClassifiedAsLaw, language), {std::to_string(count), unlike}));
    }
    return summary;
}

} // namespace quivela::exercises
