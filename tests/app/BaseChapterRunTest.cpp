// The Base's tutorial chapter played to its end: a player who has just flown home
// from the City plays content/scripts/base-tutorial.script from the arrival to the first meal, the
// level-up and the fade to the House, whose chapter plays up to the walk to the dog, where the game
// saves; content/scripts/base-tutorial-home.script plays on on the same folder: the dog healed, home
// again, Dider's word, the dog's bag made and put on the dog, the dog along, quest 7 in the Forest
// and handed in back home, the workbench and the water filler built and used, the dog house opened and
// its first search sent out, and Dider's last word, where the chapter is complete. The shipped Base scene binds no
// chapter installer yet, so the test plays on a copy of the shipped content whose scene list adds it to the Base.

#include "MainJob.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

TEST_F(BaseChapterRun, TheChapterPlaysFromTheArrivalHomeToTheHouseAndBackWithTheDog) {
    PlayTheCityChapter();
    const std::filesystem::path shipped = VARNHOLT_CONTENT_DIR;
    const std::filesystem::path content = ContentWithTheBaseChapter();
    const GameRun toTheHouse = Play({"--script", (shipped / "scripts" / "base-tutorial.script").string()}, content);
    ExpectPlayedClean(toTheHouse);
    const GameRun home = Play({"--script", (shipped / "scripts" / "base-tutorial-home.script").string()}, content);
    ExpectPlayedClean(home);
}

} // namespace
