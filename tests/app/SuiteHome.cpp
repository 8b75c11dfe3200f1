/*
 * Finds the folders that environment variables name for a played home and copies a home's files
 * between folders. Write and CopyOver share one flat copy, but Write replaces its target through a
 * sibling folder while CopyOver merges into a folder that must already exist. Failures come back
 * as results whose text names the path concerned.
 */
#include "SuiteHome.h"

#include "persistence/dataservice/FileDataService.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace Tests::App::SuiteHome {

namespace {

// The regular files of one folder copied into another, which exists.
Platform::Result<> CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    // Not recursive: subfolders are skipped. A failed open or increment ends the loop with the
    // error set, which the check after it reports.
    for (std::filesystem::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
        if (!entry->is_regular_file()) continue;
        std::filesystem::copy_file(entry->path(), to / entry->path().filename(),
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) return Platform::Fail("copying " + entry->path().string() + ": " + error.message());
    }
    if (error) return Platform::Fail("reading " + from.string() + ": " + error.message());
    return {};
}

// The folder an environment variable names, if it names one.
std::optional<std::filesystem::path> Named(const char* variable) {
    const char* named = std::getenv(variable);
    // A variable set to nothing counts as unset.
    if (named == nullptr || *named == '\0') return std::nullopt;
    return std::filesystem::path(named);
}

} // namespace

std::optional<std::filesystem::path> Folder() { return Named("VARNHOLT_TEST_HOME"); }

std::optional<std::filesystem::path> PlayedFolder() { return Named("VARNHOLT_TEST_HOME_PLAYED"); }

Platform::Result<> CheckPlayed(const std::filesystem::path& folder) {
    std::error_code error;
    // A missing folder or a failed lookup also gives false, so the error code needs no check of
    // its own.
    if (!std::filesystem::is_regular_file(folder / Zelk::DataService::FileDataService::FileName, error))
        return Platform::Fail("the home named as played, " + folder.string() + ", holds no save");
    return {};
}

Platform::Result<> Write(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::path partial = to;
    // Appends to the name itself, so "home" becomes its sibling "home.partial"; operator/ would
    // put it inside the folder being replaced.
    partial += ".partial";
    std::error_code error;
    std::filesystem::remove_all(partial, error);
    // The old home goes before the copy starts, so a failed copy leaves nothing at the target,
    // only the partial folder, which the next call clears.
    if (!error) std::filesystem::remove_all(to, error);
    if (!error) std::filesystem::create_directories(partial, error);
    if (error) return Platform::Fail("clearing " + to.string() + ": " + error.message());
    if (Platform::Result<> copied = CopyFiles(from, partial); !copied) return copied;
    std::filesystem::rename(partial, to, error);
    if (error) return Platform::Fail("moving " + partial.string() + " to " + to.string() + ": " + error.message());
    return {};
}

Platform::Result<> CopyOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!std::filesystem::is_directory(from))
        return Platform::Fail("the suite's home " + from.string() +
                              " was not played (its fixture, the main job's tests' setup, runs first)");
    // Files of the same name are overwritten; others already in the target stay.
    return CopyFiles(from, to);
}

} // namespace Tests::App::SuiteHome
