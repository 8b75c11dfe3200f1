// The Base's tutorial chapter played end to end: a player who has just flown home from the City
// plays content/scripts/base-tutorial.script from the arrival to the first meal. The shipped Base
// scene binds no chapter installer yet (the chapter's second half leads the player out), so the
// test plays on a copy of the shipped content whose scene list adds it to the Base.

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

TEST_F(BaseChapterRun, TheChapterPlaysFromTheArrivalHomeToTheFirstMeal) {
    PlayTheCityChapter();
    const std::filesystem::path shipped = VARNHOLT_CONTENT_DIR;
    const GameRun run =
        Play({"--script", (shipped / "scripts" / "base-tutorial.script").string()}, ContentWithTheBaseChapter());
    ExpectPlayedClean(run);
}

} // namespace
