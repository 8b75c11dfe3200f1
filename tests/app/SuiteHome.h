#pragma once

// Home played once for a run of the whole suite. CTest's fixture of the main job's tests plays the
// City's chapter and the Base's once, into the folder VARNHOLT_TEST_HOME names; every test program
// and shard that starts from home copies that folder instead of playing both chapters again. A
// program run by hand, without the variable, plays home itself.

#include "platform/core/Result.h"

#include <filesystem>
#include <optional>

namespace Tests::App::SuiteHome {

// The folder the suite's run names for home, if it names one.
std::optional<std::filesystem::path> Folder();

// A home the run says the game has played already, if it names one (VARNHOLT_TEST_HOME_PLAYED:
// ./test.sh names the data folder its Release leg left after playing the shipped scripts to home),
// which the setup writes as the suite's home instead of playing both chapters again.
std::optional<std::filesystem::path> PlayedFolder();

// A played home's files written to `to`: into a folder beside it, which then takes its place whole,
// so that a folder at `to` always holds a whole home.
Platform::Result<> Write(const std::filesystem::path& from, const std::filesystem::path& to);

// A folder named as played home that holds no save: fails naming it.
Platform::Result<> CheckPlayed(const std::filesystem::path& folder);

// The files of the suite's home at `from` copied over `to`'s: fails when the suite has not played it.
Platform::Result<> CopyOver(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace Tests::App::SuiteHome
