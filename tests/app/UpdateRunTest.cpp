// A player who played an older version: the first start after the update brings the save the
// City's chapter left up to date with every upgrade step, and the start after it is no update.

#include "MainJob.h"

#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"
#include "platform/engine/Preferences.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace UpdateRunTest {
namespace {

using Tests::App::GameRun;
using Tests::App::MainJob;
using Tests::App::Step;

class UpdateRun : public MainJob {
protected:
    std::string Script(const std::string& text) {
        const std::filesystem::path path = scripts.Path() / "update.script";
        EXPECT_TRUE(Platform::Engine::Files::WriteAtomically(path, text).Ok());
        return path.string();
    }

    // How often the item shows in the player's pockets, as the run's last digest lists them.
    static std::size_t InPockets(const GameRun& run, std::string_view word) {
        const Step* pockets = nullptr;
        for (const Step& step : run.steps)
            if (step.text.starts_with("digest player Pockets:")) pockets = &step;
        if (pockets == nullptr) return 0;
        const std::string_view text = pockets->text;
        std::size_t count = 0;
        for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) ++count;
        return count;
    }

    static std::string ErrorsOf(const Platform::LogCapture& log) {
        std::string text;
        for (const Platform::LogCapture::Line& line : log.Lines())
            if (line.level >= Platform::ELogLevel::Error) text += line.text + "\n";
        return text;
    }

    Support::Engine::TempFolder scripts;
};

TEST_F(UpdateRun, AStartFromAnOlderVersionUpgradesTheSaveOnceWithoutAnError) {
    ASSERT_NO_FATAL_FAILURE(PlayTheCityChapter());
    // As the digest lists a cell: " id:count".
    const std::string_view bag = " Dog.Bag.Civil:";
    ASSERT_EQ(InPockets(TheCityChapterRun(), bag), 0u);
    {
        Platform::Engine::PreferenceStore preferences(folder.Path());
        const std::string running = preferences.GetString("Version");
        ASSERT_FALSE(running.empty());
        ASSERT_NE(running, "1.0.0");
        preferences.SetString("Version", "1.0.0");
        ASSERT_TRUE(preferences.Save());
    }
    const std::string script = Script("accept-consent\n"
                                      "expect location Location.Base\n"
                                      "wait 1\n"
                                      "save-and-quit\n");

    logs.Clear();
    const GameRun updated = Play({"--script", script});
    ExpectPlayedClean(updated);
    EXPECT_EQ(ErrorsOf(logs), "");
    // The dog's backpack, sent to every player from before 1.4.1, reaches the pockets from the mailbox.
    EXPECT_EQ(InPockets(updated, bag), 1u);
    EXPECT_NE(Platform::Engine::PreferenceStore(folder.Path()).GetString("Version"), "1.0.0");

    logs.Clear();
    const GameRun again = Play({"--script", script});
    ExpectPlayedClean(again);
    EXPECT_EQ(ErrorsOf(logs), "");
    EXPECT_EQ(InPockets(again, bag), 1u) << "the next start is no update: nothing is sent again";
}

} // namespace
} // namespace UpdateRunTest
