// The Cafe's tutorial chapter played end to end: a player who has just flown home from the City,
// Ellie sent ahead to the Cafe, plays content/scripts/cafe.script from the base to the Cafe and
// back. And the same trip on a copy of the content whose Cafe starts without Ellie's preset: the
// chapter waits at its first step and leaves the barrier gate shut.

#include "MainJob.h"

#include "platform/engine/Files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Ecs::Bootstrap::GameApplication;
using Tests::App::GameRun;
using Tests::App::MainJob;
using Tests::App::Step;

class CafeChapterRun : public MainJob {
protected:
    // Every script line passed, the game saved and nothing logged as an error.
    void ExpectPlayedClean(const GameRun& run) {
        EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
        std::size_t lines = 0;
        for (const Step& step : run.steps) {
            if (!step.text.starts_with("line ")) continue;
            ++lines;
            EXPECT_NE(step.text.find(" ok: "), std::string::npos) << step.text;
        }
        EXPECT_GT(lines, 0u);
        EXPECT_TRUE(run.Has("save written"));
        EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
        EXPECT_EQ(run.steps.back().text, "0 unhandled errors");
    }

    // The shipped content copied, the Cafe left with its regular preset only.
    std::filesystem::path ContentWithARegularCafe() {
        const std::filesystem::path copy = content.Path() / "content";
        std::filesystem::copy(VARNHOLT_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
        const std::filesystem::path list = copy / "locations" / "locations.json";
        std::ifstream in(list);
        nlohmann::json locations = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        in.close();
        bool found = false;
        for (nlohmann::json& location : locations) {
            if (location.value("Id", std::string()) != "Location.Cafe") continue;
            location["Presets"] = nlohmann::json::array({{{"Id", "Cafe.Regular"}, {"IsInitial", true}}});
            found = true;
        }
        EXPECT_TRUE(found) << "the location list has no Cafe";
        EXPECT_TRUE(Platform::Engine::Files::WriteAtomically(list, locations.dump(1)).Ok());
        return copy;
    }

    std::string Script(const std::string& name, const std::string& text) {
        const std::filesystem::path file = content.Path() / name;
        std::ofstream(file) << text;
        return file.string();
    }

    Support::Engine::TempFolder content;
};

TEST_F(CafeChapterRun, EllieQuestsPlayFromTheGateOpeningToTheWayHome) {
    PlayTheCityChapter();
    const std::filesystem::path shipped = VARNHOLT_CONTENT_DIR;
    const GameRun run = Play({"--script", (shipped / "scripts" / "cafe.script").string()});
    ExpectPlayedClean(run);
}

// Without Ellie's preset the chapter runs but holds at the gate's step, and the gate stays shut.
TEST_F(CafeChapterRun, ACafeWithoutEllieQuestPresetHoldsTheChapterAtTheShutGate) {
    // The map keeps each location's preset in the save: the City's chapter is played on the same
    // content, so that the save never names a preset this content lacks.
    const std::filesystem::path regular = ContentWithARegularCafe();
    const GameRun city = Play({"--script", (regular / "scripts" / "city.script").string()}, regular);
    ASSERT_EQ(city.exitCode, GameApplication::ExitPlayed);
    const std::string script =
        Script("regular-cafe.script", "expect location Location.Base\n"
                                      "walk-to Outdoor.ToMap 0.2\n"
                                      "wait-until location Location.MapWorld 20\n"
                                      "wait-until element Root.Map.WorldCanvasPanel active 5\n"
                                      "wait 1\n"
                                      "tap Root.Map.Location.Cafe\n"
                                      "wait-until element Root.MapLocation.Location.Run active 5\n"
                                      "tap Root.MapLocation.Location.Run\n"
                                      "wait-until trip Location.Cafe done 10\n"
                                      "tap Root.Map.Location.Cafe\n"
                                      "wait-until location Location.Cafe 60\n"
                                      "wait-until tutorial Location.Cafe index 1010 10\n"
                                      "wait 3\n"
                                      "expect tutorial Location.Cafe active\n"
                                      "expect tutorial Location.Cafe index 1010\n"
                                      "expect structure Outdoor.BarrierGate shut\n"
                                      "save-and-quit\n");
    const GameRun run = Play({"--script", script}, regular);
    ExpectPlayedClean(run);
}

} // namespace
