// What the tutorial leaves of the world map's and the Forest's chapters, played end to end: the
// first loop plays from home (its trip completes the map's chapter), then
// content/scripts/forest.script on its data folder hands the rope in to Dider, turns down the forest
// quest the tutorial played already, and travels once more to the Forest, whose chapter completes;
// a restart after it keeps the rope's reward once.

#include "MainJob.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Tests::App::GameRun;
using Tests::App::MainJob;
using Tests::App::Step;

class ForestChapterRun : public MainJob {
protected:
    static bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& line : lines)
            if (line.ends_with(" ok: " + text)) return true;
        return false;
    }
};

TEST_F(ForestChapterRun, TheRopeIsHandedInAndOneMoreTripCompletesTheForestsChapter) {
    const std::filesystem::path content = VARNHOLT_CONTENT_DIR;
    PlayHome();
    ExpectPlayedClean(Play({"--script", (content / "scripts" / "loop.script").string()}));

    const GameRun run = Play({"--script", (content / "scripts" / "forest.script").string()});
    const std::vector<std::string> lines = ExpectPlayedClean(run);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(run.Has("save file loaded"));

    // The Forest walks on its own mesh.
    const Step mesh = run.Find("walkable mesh of \"Forest\": ");
    EXPECT_NE(mesh.text.find("Forest.navcache.json"), std::string::npos) << mesh.text;

    // Each chapter was seen at its steps, in the order the script plays them.
    const std::vector<std::string> milestones{
        "expect tutorial Location.MapWorld complete",
        "expect tutorial Location.Forest index 1030",
        "wait-until quest Quest.Dider.Rope absent 5",
        "wait-until trade Currency.Coins 185 5",
        "expect quest Quest.7 absent",
        "wait-until location Location.Forest 60",
        "wait-until tutorial Location.Forest index 1050 5",
        "wait-until tutorial Location.Forest complete 5",
        "wait-until location Location.Base 60",
    };
    std::size_t next = 0;
    for (const std::string& line : lines)
        if (next < milestones.size() && line.ends_with(" ok: " + milestones[next])) ++next;
    EXPECT_EQ(next, milestones.size()) << "missing from the run, in order: "
                                       << milestones[next < milestones.size() ? next : 0];
    EXPECT_TRUE(HasLine(lines, "tap Root.LocationResult.LocationResultPanel.GoBaseButton"));
    EXPECT_NE(lines.back().find("save-and-quit"), std::string::npos) << lines.back();

    // A restart keeps the hand-in and pays it no more: the rope's 10 on the loop's 175, both ropes
    // still carried, both chapters complete, and Dider has nothing left to take back.
    const std::filesystem::path restart = folder.Path() / "restart.script";
    std::ofstream(restart) << "expect location Location.Base\n"
                              "wait 2\n"
                              "expect trade Currency.Coins 185\n"
                              "expect quest Quest.Dider.Rope absent\n"
                              "expect quest Quest.7 absent\n"
                              "expect item Resource.Rope 2\n"
                              "expect tutorial Location.Forest complete\n"
                              "expect tutorial Location.MapWorld complete\n"
                              "save-and-quit\n";
    const GameRun again = Play({"--script", restart.string()});
    EXPECT_TRUE(again.Has("save file loaded"));
    EXPECT_EQ(ExpectPlayedClean(again).size(), 9u);
}

} // namespace
