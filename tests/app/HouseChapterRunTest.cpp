// The House's tutorial chapter played end to end on the shipped content: a player who has just flown
// home from the City walks out to the world map, runs to the old house and plays its chapter with
// content/scripts/house.script up to the walk to the injured dog, where the game saves and quits.
// The next start resumes the chapter at that step in the house, the dog back where it lay with its
// actions' icons shown, and content/scripts/house-after-restart.script plays it to its way home: the
// dog healed, the HUD's map button held through the trip's result screen and its base button.

#include "MainJob.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Tests::App::GameRun;
using Tests::App::MainJob;
using Tests::App::Step;

class HouseChapterRun : public MainJob {
protected:
    // Every line of the run passed, down to its last one, and nothing was logged as an error.
    void ExpectPlayedToTheEnd(const GameRun& run, const std::string& lastLine) {
        const std::vector<std::string> lines = ExpectPlayedClean(run);
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(lines.back().ends_with(" ok: " + lastLine)) << lines.back();
    }
};

TEST_F(HouseChapterRun, TheChapterPlaysToTheDogAndAfterARestartFromThereToTheWayHome) {
    PlayHome();
    const std::filesystem::path scripts = std::filesystem::path(VARNHOLT_CONTENT_DIR) / "scripts";

    const GameRun toTheDog = Play({"--script", (scripts / "house.script").string()});
    ExpectPlayedToTheEnd(toTheDog, "save-and-quit");
    // The House walks on its own mesh, reached by the trip from the base.
    const Step houseMesh = toTheDog.Find("walkable mesh of \"House\": ");
    EXPECT_NE(houseMesh.text.find("House.navcache.json"), std::string::npos) << houseMesh.text;

    const GameRun resumed = Play({"--script", (scripts / "house-after-restart.script").string()});
    EXPECT_TRUE(resumed.Has("save file loaded"));
    ExpectPlayedToTheEnd(resumed, "save-and-quit");
    // The restart loads the house itself, and the result screen's base button the base.
    const Step house = resumed.Find("walkable mesh of \"House\": ");
    const Step base = resumed.Find("walkable mesh of \"Base\": ");
    ASSERT_GE(house.frame, 0);
    EXPECT_GT(base.frame, house.frame);
}

} // namespace
