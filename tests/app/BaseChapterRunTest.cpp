// The Base's tutorial chapter played end to end: a player who has just flown home from the City
// plays content/scripts/base-tutorial.script from the arrival to the first meal. The shipped Base
// scene binds no chapter installer yet (the chapter's second half leads the player out), so the
// test plays on a copy of the shipped content whose scene list adds it to the Base.

#include "MainJob.h"

#include "platform/engine/Files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Ecs::Bootstrap::GameApplication;
using Tests::App::GameRun;
using Tests::App::MainJob;
using Tests::App::Step;

constexpr const char* ChapterInstaller = "BaseTutorialEcsInstaller";

class BaseChapterRun : public MainJob {
protected:
    // The shipped content copied, its Base scene binding the chapter's installer after its own.
    std::filesystem::path ContentWithTheBaseChapter() {
        const std::filesystem::path copy = content.Path() / "content";
        std::filesystem::copy(VARNHOLT_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
        const std::filesystem::path list = copy / "scenes" / "scenes.json";
        std::ifstream in(list);
        nlohmann::json scenes = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        in.close();
        bool found = false;
        for (nlohmann::json& scene : scenes) {
            if (scene.value("Address", std::string()) != "Base") continue;
            scene["Installers"].push_back(ChapterInstaller);
            found = true;
        }
        EXPECT_TRUE(found) << "the scene list has no Base";
        EXPECT_TRUE(Platform::Engine::Files::WriteAtomically(list, scenes.dump(1)).Ok());
        return copy;
    }

    Support::Engine::TempFolder content;
};

TEST_F(BaseChapterRun, TheChapterPlaysFromTheArrivalHomeToTheFirstMeal) {
    PlayTheCityChapter();
    const std::filesystem::path shipped = VARNHOLT_CONTENT_DIR;
    const GameRun run =
        Play({"--script", (shipped / "scripts" / "base-tutorial.script").string()}, ContentWithTheBaseChapter());
    EXPECT_EQ(run.exitCode, GameApplication::ExitPlayed);
    std::size_t lines = 0;
    for (const Step& step : run.steps) {
        if (!step.text.starts_with("line ")) continue;
        ++lines;
        EXPECT_NE(step.text.find(" ok: "), std::string::npos) << step.text;
    }
    EXPECT_GT(lines, 0u);
    EXPECT_TRUE(run.Has("save written"));
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error) + logs.Count(Platform::ELogLevel::Exception), 0u);
    EXPECT_EQ(run.steps.back().text, "0 unhandled errors");
}

} // namespace
