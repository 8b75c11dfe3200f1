// The cheat panel played on the game: with --cheats, content/scripts/cheats.script turns favourites
// mode on in the cheats popup from home, and cheats-after-restart.script finds it on at the next
// start. Without --cheats the game has no cheat panel at all.

#include "MainJob.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace CheatsRunTest {

using Tests::App::GameRun;
using Tests::App::MainJob;

class CheatsRun : public MainJob {
protected:
    static std::string Shipped(const char* script) {
        return (std::filesystem::path(VARNHOLT_CONTENT_DIR) / "scripts" / script).string();
    }
};

TEST_F(CheatsRun, FavouritesModeIsChosenInThePopupAndKeptOverARestart) {
    PlayTheCityChapter();
    ExpectPlayedClean(Play({"--cheats", "--script", Shipped("cheats.script")}));
    ExpectPlayedClean(Play({"--cheats", "--script", Shipped("cheats-after-restart.script")}));
}

TEST_F(CheatsRun, WithoutTheOptionThereIsNoCheatToTap) {
    PlayTheCityChapter();
    const GameRun run = Play({"--script", Shipped("cheats.script")});
    EXPECT_EQ(run.exitCode, 1);
    const std::string failed = run.Find("line 6 failed").text;
    EXPECT_NE(failed.find("no cheat panel"), std::string::npos) << failed;
}

} // namespace CheatsRunTest
