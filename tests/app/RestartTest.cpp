// A game quit anywhere a player can quit starts again on the next run: in the City's chapter of a new
// game, and from home (the tutorial's end) at the base, on the map, on a trip under way, in the City,
// and while a location loads. Each first run plays the loop's steps to that place and saves as the
// game saves before it quits; the second run must start, load the save and come back where the first
// left off.

#include "MainJob.h"

#include "platform/engine/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Ecs::Bootstrap::GameApplication;
using Tests::App::GameRun;
using Tests::App::MainJob;
using Tests::App::Step;

// The start-up offer that every start at home shows first, closed.
const std::string OfferClosed = "wait-until element Root.OffersPreview active 10\n"
                                "wait-until element Root.OffersPreview.ProductPreviewPanel.CloseButton active 2\n"
                                "tap Root.OffersPreview.ProductPreviewPanel.CloseButton\n"
                                "wait-until element Root.OffersPreview inactive 5\n"
                                "wait-until element Root.Hud.MoveJoystickPanel.Joystick active 5\n";
// The loop's way from the base, where the tutorial leaves the player, to the City, step by step.
const std::string ToMap = "expect location Location.Base\n" + OfferClosed +
                          "walk-to Outdoor.ToMap 0.2\n"
                          "wait-until location Location.MapWorld 20\n";
const std::string TripStarted = ToMap + "wait 1\n"
                                        "tap Root.Map.Location.City\n"
                                        "wait-until element Root.MapLocation.Location.Run active 5\n"
                                        "tap Root.MapLocation.Location.Run\n";
const std::string TripDone = TripStarted + "wait-until trip Location.City done 10\n"
                                           "tap Root.Map.Location.City\n";

struct QuitPlace {
    const char* name;
    std::string script;
    // Where the second start finds the player.
    const char* location;
    // Whether the state comes back whole: a trip's progress and a load's stage are not kept.
    bool sameDigest;
    // Whether the first run goes on from home, a player who has played the tutorial to its end.
    bool fromHome = true;
};

class Restart : public MainJob, public ::testing::WithParamInterface<QuitPlace> {
protected:
    std::string Script(const std::string& name, const std::string& text) {
        const std::filesystem::path path = scripts.Path() / name;
        EXPECT_TRUE(Platform::Engine::Files::WriteAtomically(path, text).Ok());
        return path.string();
    }

    static std::string Failed(const GameRun& run) {
        std::string text;
        for (const Step& step : run.steps) text += "[frame " + std::to_string(step.frame) + "] " + step.text + "\n";
        return text;
    }

    Support::Engine::TempFolder scripts;
};

TEST_P(Restart, TheNextStartLoadsTheSaveAndPlaysOn) {
    const QuitPlace& place = GetParam();
    if (place.fromHome) {
        ASSERT_NO_FATAL_FAILURE(PlayHome());
    }
    const GameRun first =
        Play({"--script", Script("first.script", "accept-consent\n" + place.script + "save-and-quit\n")});
    ASSERT_EQ(first.exitCode, GameApplication::ExitPlayed) << Failed(first);
    ASSERT_TRUE(first.Has("save written")) << Failed(first);

    const GameRun second = Play({"--script", Script("second.script", "expect location " + std::string(place.location) +
                                                                         "\nwait 1\nsave-and-quit\n")});
    ASSERT_EQ(second.exitCode, GameApplication::ExitPlayed) << Failed(second);
    EXPECT_TRUE(second.Has("save file loaded")) << Failed(second);
    EXPECT_TRUE(second.Has("save written")) << Failed(second);
    const auto saved = Tests::App::Digests(first);
    const auto loaded = Tests::App::Digests(second);
    // A first run over home's save shows the loaded state before its lines, and each run its state
    // at its quit.
    ASSERT_EQ(saved.size(), place.fromHome ? 2u : 1u);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].front(), "digest location " + std::string(place.location));
    if (place.sameDigest) {
        // The second start's first location counts as a visit.
        EXPECT_EQ(Tests::App::WithoutVisitCounts(loaded[0]), Tests::App::WithoutVisitCounts(saved.back()));
    }
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
    EXPECT_EQ(first.steps.back().text, "0 unhandled errors");
    EXPECT_EQ(second.steps.back().text, "0 unhandled errors");
}

// The first place is a new game's start, its look confirmed and the City's chapter under way; the others
// come after it.
INSTANTIATE_TEST_SUITE_P(
    EveryQuitPlace, Restart,
    ::testing::Values(QuitPlace{"CityChapter",
                                "expect location Location.City\n"
                                "wait-until element Root.PlayerCreating.CreateCharacter active 10\n"
                                "tap Root.PlayerCreating.CreateCharacter.Accept\n"
                                "wait-until element Root.PlayerCreating inactive 5\n"
                                "wait-until element Root.Hud.MoveJoystickPanel.Joystick active 10\n"
                                "wait-until tutorial Location.City index 8 5\n",
                                "Location.City", true, false},
                      QuitPlace{"Base", "expect location Location.Base\n", "Location.Base", true},
                      QuitPlace{"Map", ToMap, "Location.MapWorld", true},
                      QuitPlace{"TripUnderWay", TripStarted + "wait 1\n", "Location.MapWorld", false},
                      // The City once its chapter is over is not where a start goes: the base is.
                      QuitPlace{"City", TripDone + "wait-until location Location.City 60\n" + OfferClosed,
                                "Location.Base", false},
                      // The map is being unloaded: the loader holds it while the game is torn down.
                      // The save still names the map, where the next start comes back.
                      QuitPlace{"LocationUnloading", TripDone + "wait 0.3\n", "Location.MapWorld", false},
                      // The City's scenes are loading: the save names the City, so the start goes to the base.
                      QuitPlace{"LocationLoading", TripDone + "wait 1.2\n", "Location.Base", false}),
    [](const ::testing::TestParamInfo<QuitPlace>& place) { return std::string(place.param.name); });

} // namespace
