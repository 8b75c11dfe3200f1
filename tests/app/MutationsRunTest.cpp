// The mutation screens played on the game: content/scripts/mutations.script on the folder the first
// loop saved buys the muscles' first level from the power window through the tree and the upgrade
// screen; the next start finds the level held and the coins paid once.

#include "MainJob.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Tests::App::MainJob;

class MutationsRun : public MainJob {
protected:
    std::string Script(const std::string& name, const std::string& text) {
        const std::filesystem::path file = scripts.Path() / name;
        std::ofstream(file) << text;
        return file.string();
    }

    Support::Engine::TempFolder scripts;
};

TEST_F(MutationsRun, ALevelIsBoughtFromThePowerWindowAndKeptOverARestart) {
    PlayHome();
    const std::filesystem::path shipped = VARNHOLT_CONTENT_DIR;
    ExpectPlayedClean(Play({"--script", (shipped / "scripts" / "loop.script").string()}));
    ExpectPlayedClean(Play({"--script", (shipped / "scripts" / "mutations.script").string()}));
    ExpectPlayedClean(Play({"--script", Script("kept.script", "expect location Location.Base\n"
                                                              "wait 1\n"
                                                              "expect mutation Mutation.Muscles 1\n"
                                                              "expect mutation Mutation.SecondHeart 1\n"
                                                              "expect trade Currency.Coins 135\n"
                                                              "save-and-quit\n")}));
}

} // namespace
