// The Base's tutorial chapter played as far as the game takes it, restarted at each step that saves:
// a player who has just flown home from the City plays content/scripts/base-tutorial.script from the
// arrival to the rate-us prompt, where the game saves; base-tutorial-rated.script resumes there and
// plays the chest, the first fights, the backpack, the campfire and its meal, the level-up and the
// mutation tree, up to the fade to the House, which saves again; base-tutorial-house.script resumes
// at the fade, which takes the player to the House, whose chapter plays up to the walk to the dog,
// where the game saves; base-tutorial-home.script plays on on the same folder: the dog healed, home
// again, Dider's word, the dog's bag made and put on the dog, the dog along, quest 7 in the Forest
// and handed in back home, the workbench and the water filler built and used, the dog house opened and
// its first search sent out, and Dider's last word, where the chapter is complete. Each start after a
// restart shows the state the quit before it saved. The shipped Base
// scene binds no chapter installer yet, so the test plays on a copy of the shipped content whose
// scene list adds it to the Base.

#include "MainJob.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Tests::App::GameRun;
using Tests::App::MainJob;

constexpr const char* ChapterInstaller = "BaseTutorialEcsInstaller";

class BaseChapterRun : public MainJob {
protected:
    // The shipped content copied, its Base scene binding the chapter's installer after its own.
    std::filesystem::path ContentWithTheBaseChapter() {
        return ContentWith("scenes/scenes.json", [](nlohmann::json& scenes) {
            bool found = false;
            for (nlohmann::json& scene : scenes) {
                if (scene.value("Address", std::string()) != "Base") continue;
                scene["Installers"].push_back(ChapterInstaller);
                found = true;
            }
            EXPECT_TRUE(found) << "the scene list has no Base";
        });
    }
};

TEST_F(BaseChapterRun, TheChapterPlaysFromTheArrivalHomeToTheHouseAndBackWithTheDogAcrossItsRestarts) {
    PlayTheCityChapter();
    const std::filesystem::path scripts = std::filesystem::path(VARNHOLT_CONTENT_DIR) / "scripts";
    const std::filesystem::path content = ContentWithTheBaseChapter();
    // Each script plays on the folder the one before saved, from the state its quit printed.
    std::vector<std::string> saved;
    for (const char* script : {"base-tutorial.script", "base-tutorial-rated.script", "base-tutorial-house.script",
                               "base-tutorial-home.script"}) {
        SCOPED_TRACE(script);
        const GameRun run = Play({"--script", (scripts / script).string()}, content);
        const std::vector<std::string> lines = ExpectPlayedClean(run);
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(lines.back().ends_with(" ok: save-and-quit")) << lines.back();
        const auto blocks = Tests::App::Digests(run);
        // The start's digest after the load, the quit's after the save.
        ASSERT_EQ(blocks.size(), 2u);
        if (!saved.empty()) {
            EXPECT_EQ(Tests::App::WithoutVisitCounts(blocks.front()), saved);
        }
        saved = Tests::App::WithoutVisitCounts(blocks.back());
    }
}

} // namespace
