// The world map's and the Forest's tutorial chapters played end to end: the first loop plays from
// home, then content/scripts/forest.script on its data folder hands the rope in to Dider and takes his
// forest quest, follows the map chapter's finger to the Forest, fells a pine, empties the tent, goes
// home by the result screen, hands the quest in and travels once more until both chapters are
// complete; a restart after it keeps both rewards once.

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

TEST_F(ForestChapterRun, TheMapAndForestChaptersPlayFromDidersQuestToBothComplete) {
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
        "wait-until quest Quest.Dider.Rope absent 5",
        "wait-until trade Currency.Coins 125 5",
        "wait-until quest Quest.7 Active 5",
        "wait-until tutorial Location.MapWorld index 1020 5",
        "wait-until pointer Root.Map.Location.Forest 5",
        "wait-until tutorial Location.MapWorld index 1040 5",
        "wait-until tutorial Location.Forest index 1003 5",
        "wait-until quest Quest.7 ReadyToComplete 5",
        "wait-until tutorial Location.Forest index 1030 2",
        "wait-until tutorial Location.Forest index 1050 5",
        "wait-until quest Quest.7 absent 5",
        "wait-until tutorial Location.MapWorld complete 5",
        "wait-until tutorial Location.Forest complete 5",
    };
    std::size_t next = 0;
    for (const std::string& line : lines)
        if (next < milestones.size() && line.ends_with(" ok: " + milestones[next])) ++next;
    EXPECT_EQ(next, milestones.size()) << "missing from the run, in order: "
                                       << milestones[next < milestones.size() ? next : 0];
    EXPECT_TRUE(HasLine(lines, "tap Root.LocationResult.LocationResultPanel.GoBaseButton"));
    EXPECT_NE(lines.back().find("save-and-quit"), std::string::npos) << lines.back();

    // A restart keeps both hand-ins and pays neither again: the rope's 10 and the pine's 20 on the
    // loop's 115 (its daily reward's 50 among them), the rope still carried, and Dider has nothing
    // left to take back.
    const std::filesystem::path restart = folder.Path() / "restart.script";
    std::ofstream(restart) << "expect location Location.Base\n"
                              "wait 2\n"
                              "expect trade Currency.Coins 145\n"
                              "expect quest Quest.Dider.Rope absent\n"
                              "expect quest Quest.7 absent\n"
                              "expect item Resource.Rope 2\n"
                              "save-and-quit\n";
    const GameRun again = Play({"--script", restart.string()});
    EXPECT_TRUE(again.Has("save file loaded"));
    EXPECT_EQ(ExpectPlayedClean(again).size(), 7u);
}

} // namespace
