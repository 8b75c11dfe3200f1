#pragma once

// The main job played through its command line on the shipped content over a fresh data folder,
// its output read back as numbered steps.

#include "HomeChain.h"
#include "app/GameApplication.h"
#include "platform/core/LogSink.h"
#include "support/engine/TempFolder.h"

#include <nlohmann/json_fwd.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace Tests::App {

using Ecs::Bootstrap::GameApplication;

// A digest block with the counts of location visits blanked: every start counts its first
// location's load as a visit, so a restart's digest differs from the saved one in those alone.
inline std::vector<std::string> WithoutVisitCounts(std::vector<std::string> digest) {
    static const std::regex visits(R"((Location\.Visited\.[A-Za-z]+) [0-9.]+/)");
    for (std::string& line : digest) line = std::regex_replace(line, visits, "$1 _/");
    return digest;
}

struct Step {
    std::int64_t frame = -1;
    std::string text;
};

struct GameRun {
    int exitCode = -1;
    std::vector<Step> steps;

    // The first step whose text begins with the prefix; frame -1 when there is none.
    Step Find(std::string_view prefix) const;
    bool Has(std::string_view prefix) const;
};

// The digest blocks of a run, in order: each a run of consecutive "digest ..." steps.
inline std::vector<std::vector<std::string>> Digests(const GameRun& run) {
    std::vector<std::vector<std::string>> blocks;
    bool inside = false;
    for (const Step& step : run.steps) {
        const bool digest = step.text.starts_with("digest ");
        if (digest && !inside) blocks.emplace_back();
        if (digest) blocks.back().push_back(step.text);
        inside = digest;
    }
    return blocks;
}

class MainJob : public ::testing::Test {
protected:
    GameRun Play(std::vector<std::string> extra = {}, std::filesystem::path content = VARNHOLT_CONTENT_DIR);

    std::filesystem::path SavePath() const;

    // A new game's first hour on this folder: the City's chapter played by its script to the base,
    // where the game is saved. What a player who has just come home starts from. The chapter is
    // played once per test program into a folder of its own; every call copies that folder's files
    // over this test's folder, so each test starts from the same save.
    void PlayTheCityChapter();

    // The steps of the City's chapter as PlayTheCityChapter played them, from a new game.
    const GameRun& TheCityChapterRun();

    // Home: the City's chapter, then the Base's, played by their scripts on one folder to the end
    // of the tutorial, where the game is saved: what a player who has finished the tutorial starts
    // from, and what the shipped scripts played "from home" start from. Played once per test
    // program, as the City's chapter is, or copied from the suite's home where the run names one
    // (SuiteHome.h); every call copies its files over this test's folder.
    void PlayHome();

    // Home played here, or the one the run names as played already (SuiteHome::PlayedFolder), written
    // whole to `to`: the suite's home.
    void WriteTheSuitesHome(const std::filesystem::path& to);

    // A script played to its end: every line passed, the game saved and nothing logged as an error.
    // Gives the script's lines as the run reported them.
    std::vector<std::string> ExpectPlayedClean(const GameRun& run);

    // The shipped content copied into a folder of this test's, one of its tables (a path under
    // content/) changed by the edit.
    std::filesystem::path ContentWith(const std::filesystem::path& table,
                                      const std::function<void(nlohmann::json&)>& edit);

    Support::Engine::TempFolder folder;
    Support::Engine::TempFolder copiedContent;
    Platform::LogCapture logs;

private:
    struct Chapter {
        Support::Engine::TempFolder folder;
        int exitCode = -1;
        bool saved = false;
        // The first failed line's report, and the errors the chapter logged, one a line.
        std::string failed;
        std::string errors;
        GameRun run;
    };

    // Played by the first test that asks for it; its log lines are not that test's.
    const Chapter& TheCityChapter();
    // The suite's home copied, or, where the run names none, PlayedHome.
    const Chapter& TheHome();
    const Chapter& PlayedHome();

    // A script played on the chapter's folder: its exit code, its save, its first failed line and the
    // errors it logged are the chapter's.
    static void Record(Chapter& chapter, const GameRun& run, const Platform::LogCapture& log);

    // The chapter's files copied over this test's folder, once it played clean.
    void CopyOver(const Chapter& chapter);

    GameRun PlayOn(const std::filesystem::path& data, std::vector<std::string> extra, std::filesystem::path content);
};

} // namespace Tests::App
