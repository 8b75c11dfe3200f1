// The House's tutorial chapter's end played on the shipped content: a player at home, the tutorial
// finished with the House's chapter left at its result screen's base button, runs to the old house
// with content/scripts/house.script, where the chapter's last pauses play and complete it with no
// fade home (the dog's quest is handed in), and the game saves and quits in the house. The next
// start comes back to the house, the chapter still complete, and
// content/scripts/house-after-restart.script leaves by the HUD's map button and the trip's result
// screen's base button for the base, where the dog stands.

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

TEST_F(HouseChapterRun, TheChapterEndsInTheHouseFromHomeAndAfterARestartThereTheWayHomeIsOpen) {
    PlayHome();
    const std::filesystem::path scripts = std::filesystem::path(VARNHOLT_CONTENT_DIR) / "scripts";

    const GameRun toTheEnd = Play({"--script", (scripts / "house.script").string()});
    ExpectPlayedToTheEnd(toTheEnd, "save-and-quit");
    // The House walks on its own mesh, reached by the trip from the base.
    const Step houseMesh = toTheEnd.Find("walkable mesh of \"House\": ");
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
