// The Base's tutorial chapter played on the shipped content, as a player who has just flown home from
// the City plays it, restarted at each step that saves: the scripts of the chain to home
// (HomeChain.h), each on the folder the one before saved. base-tutorial.script plays the
// arrival to the rate-us prompt, where the game saves; base-tutorial-rated.script resumes there and
// plays the chest, the first fights, the backpack, the campfire and its meal, the level-up and the
// mutation tree, up to the fade to the House, which saves again; base-tutorial-house.script resumes at
// the fade, which takes the player to the House, whose chapter plays up to the walk to the dog, where
// the game saves; base-tutorial-home.script plays on from there to the chapter's end. Every script
// plays clean, and each start after a restart shows the state the quit before it saved.

#include "MainJob.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Tests::App::GameRun;
using Tests::App::MainJob;

class BaseChapterRun : public MainJob {};

TEST_F(BaseChapterRun, TheChapterPlaysFromTheArrivalToItsEndAndEveryRestartResumesAsSaved) {
    PlayTheCityChapter();
    const std::filesystem::path scripts = std::filesystem::path(VARNHOLT_CONTENT_DIR) / "scripts";
    const auto city = Tests::App::Digests(TheCityChapterRun());
    ASSERT_FALSE(city.empty());
    std::vector<std::string> saved = Tests::App::WithoutVisitCounts(city.back());
    for (const std::string_view script : Tests::App::HomeChain) {
        SCOPED_TRACE(script);
        const GameRun run = Play({"--script", (scripts / script).string()});
        const std::vector<std::string> lines = ExpectPlayedClean(run);
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(lines.back().ends_with(" ok: save-and-quit")) << lines.back();
        const auto blocks = Tests::App::Digests(run);
        // The start's digest after the load, the quit's after the save.
        ASSERT_EQ(blocks.size(), 2u);
        EXPECT_EQ(Tests::App::WithoutVisitCounts(blocks.front()), saved);
        saved = Tests::App::WithoutVisitCounts(blocks.back());
    }
}

} // namespace
