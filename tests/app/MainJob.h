#pragma once

// The main job played through its command line on the shipped content over a fresh data folder,
// its output read back as numbered steps.

#include "app/GameApplication.h"
#include "persistence/dataservice/FileDataService.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"
#include "support/engine/TempFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Tests::App {

using Ecs::Bootstrap::GameApplication;

struct Step {
    std::int64_t frame = -1;
    std::string text;
};

struct GameRun {
    int exitCode = -1;
    std::vector<Step> steps;

    // The first step whose text begins with the prefix; frame -1 when there is none.
    Step Find(std::string_view prefix) const {
        for (const Step& step : steps) {
            if (step.text.starts_with(prefix)) return step;
        }
        return {};
    }
    bool Has(std::string_view prefix) const { return Find(prefix).frame >= 0; }
};

class MainJob : public ::testing::Test {
protected:
    GameRun Play(std::vector<std::string> extra = {}, std::filesystem::path content = VARNHOLT_CONTENT_DIR) {
        return PlayOn(folder.Path(), std::move(extra), std::move(content));
    }

    std::filesystem::path SavePath() const { return folder.Path() / Zelk::DataService::FileDataService::FileName; }

    // A new game's first hour on this folder: the City's chapter played by its script to the base,
    // where the game is saved. What a player who has just come home starts from. The chapter is
    // played once per test program into a folder of its own; every call copies that folder's files
    // over this test's folder, so each test starts from the same save.
    void PlayTheCityChapter() {
        const Chapter& chapter = TheCityChapter();
        ASSERT_EQ(chapter.exitCode, GameApplication::ExitPlayed) << chapter.failed;
        ASSERT_TRUE(chapter.saved);
        EXPECT_TRUE(chapter.errors.empty()) << "the chapter logged: " << chapter.errors;
        for (const auto& entry : std::filesystem::directory_iterator(chapter.folder.Path())) {
            if (!entry.is_regular_file()) continue;
            std::filesystem::copy_file(entry.path(), folder.Path() / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // The steps of the City's chapter as PlayTheCityChapter played them, from a new game.
    const GameRun& TheCityChapterRun() { return TheCityChapter().run; }

    // A script played to its end: every line passed, the game saved and nothing logged as an error.
    // Gives the script's lines as the run reported them.
    std::vector<std::string> ExpectPlayedClean(const GameRun& run) {
        EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
        std::vector<std::string> lines;
        for (const Step& step : run.steps) {
            if (!step.text.starts_with("line ")) continue;
            EXPECT_NE(step.text.find(" ok: "), std::string::npos) << step.text;
            lines.push_back(step.text);
        }
        EXPECT_FALSE(lines.empty());
        EXPECT_TRUE(run.Has("save written"));
        EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
        EXPECT_EQ(run.steps.back().text, "0 unhandled errors");
        return lines;
    }

    // The shipped content copied into a folder of this test's, one of its tables (a path under
    // content/) changed by the edit.
    std::filesystem::path ContentWith(const std::filesystem::path& table,
                                      const std::function<void(nlohmann::json&)>& edit) {
        const std::filesystem::path copy = copiedContent.Path() / "content";
        if (!std::filesystem::exists(copy))
            std::filesystem::copy(VARNHOLT_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
        const std::filesystem::path file = copy / table;
        const Platform::Result<std::string> text = Platform::Engine::Files::ReadWhole(file);
        EXPECT_TRUE(text.Ok()) << file;
        nlohmann::json rows = nlohmann::json::parse(text.Ok() ? text.Value() : std::string("null"));
        edit(rows);
        EXPECT_TRUE(Platform::Engine::Files::WriteAtomically(file, rows.dump(1)).Ok());
        return copy;
    }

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
    const Chapter& TheCityChapter() {
        static Chapter chapter;
        static bool played = false;
        if (played) return chapter;
        played = true;
        const std::filesystem::path script = std::filesystem::path(VARNHOLT_CONTENT_DIR) / "scripts" / "city.script";
        // A capture of its own, which takes the chapter's lines while it lives.
        const Platform::LogCapture chapterLog;
        const GameRun city = PlayOn(chapter.folder.Path(), {"--script", script.string()}, VARNHOLT_CONTENT_DIR);
        chapter.exitCode = city.exitCode;
        chapter.saved = city.Has("save written");
        for (const Step& step : city.steps)
            if (chapter.failed.empty() && step.text.find(" failed: ") != std::string::npos) chapter.failed = step.text;
        for (const Platform::LogCapture::Line& line : chapterLog.Lines())
            if (line.level >= Platform::ELogLevel::Error) chapter.errors += line.text + "\n";
        chapter.run = city;
        return chapter;
    }

    GameRun PlayOn(const std::filesystem::path& data, std::vector<std::string> extra, std::filesystem::path content) {
        // Strict, so that an unhandled error of a frame fails the test instead of being counted.
        std::vector<std::string> arguments = {"--data-dir", data.string(), "--clock", "headless", "--strict"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const std::vector<std::string_view> views(arguments.begin(), arguments.end());
        std::ostringstream out;
        std::ostringstream err;
        GameRun run;
        run.exitCode =
            GameApplication::Main(views, {"0.1.0", std::move(content), false, VARNHOLT_RESOURCES_DIR}, out, err);
        EXPECT_EQ(err.str(), "");
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            Step step;
            const std::string open = "[frame ";
            const auto close = line.find("] ");
            EXPECT_TRUE(line.starts_with(open) && close != std::string::npos) << "not a step: " << line;
            if (!line.starts_with(open) || close == std::string::npos) continue;
            step.frame = std::stoll(line.substr(open.size(), close - open.size()));
            step.text = line.substr(close + 2);
            run.steps.push_back(std::move(step));
        }
        return run;
    }
};

} // namespace Tests::App
