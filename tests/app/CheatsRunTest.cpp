// The cheat panel played on the game: with --cheats, content/scripts/cheats.script logs the home's
// dump for a spreadsheet and turns favourites mode on in the cheats popup, and
// cheats-after-restart.script finds it on at the next start. Without --cheats the game has no cheat
// panel at all.

#include "MainJob.h"

#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    PlayHome();
    ExpectPlayedClean(Play({"--cheats", "--script", Shipped("cheats.script")}));
    // The dump is one ordinary message holding all six tables' headers.
    const auto dump = std::find_if(logs.Lines().begin(), logs.Lines().end(), [](const auto& line) {
        return line.level == Platform::ELogLevel::Log && line.text.starts_with("Container\tType\t");
    });
    ASSERT_NE(dump, logs.Lines().end());
    for (const char* header :
         {"Container\tType\tActionId\tItemId\tQuantity\tGrade\n", "\nItemId\tQuantity\tType\tGrade\n",
          "\nItemType\tQuantity\n", "\nActionId\tQuantity\tExperience\tStamina\n",
          "\nNpcId\tQuantity\tLevel\tExperience\n", "\nAction\tQuantity\tInstrument\tExperience\tStamina\n"})
        EXPECT_NE(dump->text.find(header), std::string::npos) << header;
    ExpectPlayedClean(Play({"--cheats", "--script", Shipped("cheats-after-restart.script")}));
}

TEST_F(CheatsRun, WithoutTheOptionThereIsNoCheatToTap) {
    PlayHome();
    const GameRun run = Play({"--script", Shipped("cheats.script")});
    EXPECT_EQ(run.exitCode, 1);
    const std::string failed = run.Find("line 14 failed").text;
    EXPECT_NE(failed.find("no cheat panel"), std::string::npos) << failed;
}

} // namespace CheatsRunTest
