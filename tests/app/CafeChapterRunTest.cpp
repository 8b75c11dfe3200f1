// The Cafe's tutorial chapter played end to end: a player who has finished the tutorial, Ellie
// sent ahead to the Cafe at the City's end, plays content/scripts/cafe.script from the base to the
// Cafe and back. And the same trip on a copy of the content whose Cafe lacks Ellie's preset: the chapter
// waits at its first step and leaves the barrier gate shut.

#include "MainJob.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Ecs::Bootstrap::GameApplication;
using Tests::App::GameRun;
using Tests::App::MainJob;

class CafeChapterRun : public MainJob {
protected:
    // The shipped content copied, the Cafe left with its regular preset only.
    std::filesystem::path ContentWithARegularCafe() {
        return ContentWith("locations/locations.json", [](nlohmann::json& locations) {
            bool found = false;
            for (nlohmann::json& location : locations) {
                if (location.value("Id", std::string()) != "Location.Cafe") continue;
                location["Presets"] = nlohmann::json::array({{{"Id", "Cafe.Regular"}, {"IsInitial", true}}});
                found = true;
            }
            EXPECT_TRUE(found) << "the location list has no Cafe";
        });
    }

    std::string Script(const std::string& name, const std::string& text) {
        const std::filesystem::path file = scripts.Path() / name;
        std::ofstream(file) << text;
        return file.string();
    }

    Support::Engine::TempFolder scripts;
};

TEST_F(CafeChapterRun, EllieQuestsPlayFromTheGateOpeningToTheWayHome) {
    PlayHome();
    const std::filesystem::path shipped = VARNHOLT_CONTENT_DIR;
    ExpectPlayedClean(Play({"--script", (shipped / "scripts" / "cafe.script").string()}));
}

// Without Ellie's preset the chapter runs but holds at the gate's step, and the gate stays shut.
TEST_F(CafeChapterRun, ACafeWithoutEllieQuestPresetHoldsTheChapterAtTheShutGate) {
    // The map keeps each location's preset in the save: the way home (the City's chapter, then the
    // Base's) is played on the same content, so that the save never names a preset this content lacks.
    const std::filesystem::path regular = ContentWithARegularCafe();
    const GameRun city = Play({"--script", (regular / "scripts" / "city.script").string()}, regular);
    ASSERT_EQ(city.exitCode, GameApplication::ExitPlayed);
    for (const std::string_view name : Tests::App::HomeChain) {
        const GameRun chapter = Play({"--script", (regular / "scripts" / name).string()}, regular);
        ASSERT_EQ(chapter.exitCode, GameApplication::ExitPlayed) << name;
    }
    const std::string script =
        Script("regular-cafe.script", "expect location Location.Base\n"
                                      "wait-until element Root.OffersPreview active 10\n"
                                      "tap Root.OffersPreview.ProductPreviewPanel.CloseButton\n"
                                      "wait-until element Root.Hud.MoveJoystickPanel.Joystick active 5\n"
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
                                      "wait-until element Root.OffersPreview active 10\n"
                                      "tap Root.OffersPreview.ProductPreviewPanel.CloseButton\n"
                                      "wait-until element Root.Hud.MoveJoystickPanel.Joystick active 5\n"
                                      "wait-until tutorial Location.Cafe index 1010 10\n"
                                      "wait 3\n"
                                      "expect tutorial Location.Cafe active\n"
                                      "expect tutorial Location.Cafe index 1010\n"
                                      "expect structure Outdoor.BarrierGate shut\n"
                                      "save-and-quit\n");
    ExpectPlayedClean(Play({"--script", script}, regular));
}

} // namespace
