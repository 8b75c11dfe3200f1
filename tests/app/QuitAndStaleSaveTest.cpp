// The main job at its edges: a quit that comes while the game is still busy with a kill, and a
// save written before the content dropped something it names. Each ends as a clean run.

#include "MainJob.h"

#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Ecs::Bootstrap::GameApplication;
using Tests::App::GameRun;
using Tests::App::MainJob;
using Tests::App::Step;

class QuitAndStaleSave : public MainJob {
protected:
    // The script written beside the data folder (never into it, which a run may clear).
    std::string Script(const std::string& name, const std::string& text) {
        const std::filesystem::path path = scripts.Path() / name;
        EXPECT_TRUE(Platform::Engine::Files::WriteAtomically(path, text).Ok());
        return path.string();
    }

    static std::vector<std::string> Digest(const GameRun& run) {
        std::vector<std::string> lines;
        for (const Step& step : run.steps) {
            if (step.text.starts_with("digest ")) lines.push_back(step.text);
        }
        return lines;
    }

    std::vector<std::string> Warnings(const std::string& text) const {
        std::vector<std::string> found;
        for (const Platform::LogCapture::Line& line : logs.Lines()) {
            if (line.level == Platform::ELogLevel::Warning && line.text.find(text) != std::string::npos)
                found.push_back(line.text);
        }
        return found;
    }

    // A quit that went well: every step of the quit reached, nothing logged as an error on the way
    // or while the game let go of what it built.
    void ExpectCleanQuit(const GameRun& run) {
        EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
        EXPECT_TRUE(run.Has("quit"));
        ASSERT_FALSE(run.steps.empty());
        EXPECT_EQ(run.steps.back().text, "0 unhandled errors");
        for (const Step& step : run.steps) EXPECT_EQ(step.text.find(" failed"), std::string::npos) << step.text;
        for (const Platform::LogCapture::Line& line : logs.Lines())
            EXPECT_LT(line.level, Platform::ELogLevel::Error) << line.text;
    }

    Support::Engine::TempFolder scripts;
};

// The City's chapter from a new game up to its first kill, ending in the frame after the creature
// dies: its loot is still flying from the body when the game quits and lets go of everything.
TEST_F(QuitAndStaleSave, AQuitInTheFrameAfterAKillReleasesEverythingAndExitsZero) {
    std::ifstream in(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "scripts" / "city.script");
    std::string text;
    bool fought = false;
    for (std::string line; !fought && std::getline(in, line);) {
        text += line + "\n";
        fought = line.starts_with("fight ");
    }
    ASSERT_TRUE(fought) << "city.script has no fight";
    const GameRun run = Play({"--script", Script("first-kill.script", text)});
    ExpectCleanQuit(run);
    // The fight was the last line, and the quit came in the next frame.
    Step lastLine;
    for (const Step& step : run.steps)
        if (step.text.starts_with("line ")) lastLine = step;
    EXPECT_NE(lastLine.text.find(" ok: fight "), std::string::npos) << lastLine.text;
    EXPECT_TRUE(run.Has("script played: quitting without a save"));
    EXPECT_LE(run.Find("quit").frame, lastLine.frame + 1);
}

// The City's chapter played whole from a new game: its quit lets go of everything it built inside
// the run, so an entity some panel, pool or view still held would fail it here, naming the holder.
TEST_F(QuitAndStaleSave, AWholeChapterQuitsWithNothingRetained) {
    PlayTheCityChapter();
    const GameRun& city = TheCityChapterRun();
    EXPECT_EQ(city.exitCode, GameApplication::ExitPlayed);
    EXPECT_TRUE(city.Has("save written"));
    EXPECT_TRUE(city.Has("quit"));
    for (const Step& step : city.steps) {
        EXPECT_EQ(step.text.find("letting go of the game"), std::string::npos) << step.text;
        EXPECT_EQ(step.text.find("retained"), std::string::npos) << step.text;
    }
    ASSERT_FALSE(city.steps.empty());
    EXPECT_EQ(city.steps.back().text, "0 unhandled errors");
}

// A save that names a preset of the City that the content has since dropped: the City goes back to
// its first preset with a warning, the rest of the save is kept, and the start after the next save
// has nothing to warn about.
TEST_F(QuitAndStaleSave, ASaveNamingARemovedPresetLoadsWithThatPresetResetAndTheRestKept) {
    const std::string script =
        Script("home.script", "expect location Location.Base\nwait 1\nexpect location Location.Base\n");
    const std::string saveScript = Script("home-save.script", "expect location Location.Base\nwait 1\nsave-and-quit\n");

    PlayTheCityChapter();
    const GameRun shipped = Play({"--script", script});
    ExpectCleanQuit(shipped);
    const std::vector<std::string> digest = Digest(shipped);
    ASSERT_FALSE(digest.empty());
    EXPECT_TRUE(Warnings("preset [").empty());

    // The City's presets renamed: the save's "City.Regular" is no longer one of them.
    const std::filesystem::path content = ContentWith("locations/locations.json", [](nlohmann::json& rows) {
        for (nlohmann::json& row : rows) {
            if (row["Id"] != "Location.City") continue;
            for (nlohmann::json& preset : row["Presets"])
                if (preset["Id"] == "City.Regular") preset["Id"] = "City.Day";
        }
    });
    PlayTheCityChapter();
    logs.Clear();
    const GameRun stale = Play({"--script", saveScript}, content);
    ExpectCleanQuit(stale);
    EXPECT_TRUE(stale.Has("save written"));
    const std::vector<std::string> warned = Warnings("[City.Regular] of [Location.City]");
    ASSERT_EQ(warned.size(), 2u) << "the current and the next preset";
    EXPECT_NE(warned[0].find("[City.Day] is used instead"), std::string::npos) << warned[0];
    // Everything else the save held came back: the digest at the start equals the one on the
    // shipped content (the first block; the quit prints a second).
    std::vector<std::string> loaded = Digest(stale);
    ASSERT_GE(loaded.size(), digest.size());
    loaded.resize(digest.size());
    EXPECT_EQ(loaded, digest);

    // The save now names the preset the City has: the next start warns of nothing.
    logs.Clear();
    const GameRun again = Play({"--script", script}, content);
    ExpectCleanQuit(again);
    EXPECT_TRUE(Warnings("preset [").empty());
}

} // namespace
