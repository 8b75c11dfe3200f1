/*
 * Checks the application's pause and focus events, the choice of the persistent data folder and
 * the device figures. The folder tests put a fake environment in place of the real variables and
 * work below a temporary folder, so the result does not depend on the machine. The choice falls
 * from the command line to XDG_DATA_HOME and then to HOME, and ends in an exception when none can
 * be used.
 */
#include "platform/engine/Application.h"

#include "platform/core/Exception.h"

#include "platform/engine/DeviceStatus.h"
#include "support/engine/FakeEnvironment.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Platform::Engine::Application;
using Platform::Engine::ApplicationSettings;

TEST(ApplicationTest, PauseAndFocusFireOnlyOnChange) {
    Application application(ApplicationSettings{"1.0", true, "/tmp", 30});
    std::vector<bool> pauses;
    std::vector<bool> focus;
    application.OnPause().Subscribe([&](bool paused) { pauses.push_back(paused); });
    application.OnFocus().Subscribe([&](bool focused) { focus.push_back(focused); });
    application.SetPaused(true);
    // Already paused, so no event: three calls give only true, false.
    application.SetPaused(true);
    application.SetPaused(false);
    // A single false is reported, which means the application counts as focused from the start.
    application.SetFocused(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focus, std::vector<bool>{false});
    EXPECT_TRUE(application.IsDebugBuild());
    EXPECT_EQ(application.Version(), "1.0");
    EXPECT_THROW(application.VSyncCount(-1), Platform::Exception);
}

TEST(ApplicationTest, TheDataFolderIsTheCommandLineChoiceElseTheUserDataFolder) {
    Support::Engine::TempFolder folder;
    Support::Engine::FakeEnvironment environment;

    // A path given explicitly is used as it is, without the application name appended, and the
    // directory is created if needed.
    const auto chosen = Platform::Engine::ResolvePersistentDataPath(folder.Path() / "cli", "Varnholt");
    EXPECT_EQ(chosen, folder.Path() / "cli");
    EXPECT_TRUE(std::filesystem::is_directory(chosen));

    environment.variables["XDG_DATA_HOME"] = (folder.Path() / "xdg").string();
    EXPECT_EQ(Platform::Engine::ResolvePersistentDataPath(std::nullopt, "Varnholt"),
              folder.Path() / "xdg" / "Varnholt");

    // A relative value is passed over, not resolved against the working directory, so the search
    // goes on to HOME with .local/share below it.
    environment.variables["XDG_DATA_HOME"] = "relative/ignored";
    environment.variables["HOME"] = folder.Path().string();
    EXPECT_EQ(Platform::Engine::ResolvePersistentDataPath(std::nullopt, "Varnholt"),
              folder.Path() / ".local" / "share" / "Varnholt");

    // The name becomes part of the path, so one that would climb out of the data folder is
    // refused.
    EXPECT_THROW(Platform::Engine::ResolvePersistentDataPath(std::nullopt, "../escape"), Platform::Exception);
}

// Without a usable variable the start stops, saying what each variable is: a relative one is not
// an unset one.
TEST(ApplicationTest, NoDataFolderSaysWhyEachVariableCannotBeUsed) {
    // An empty optional leaves the variable out of the environment altogether, and the message
    // must tell that apart from a relative value, which it quotes.
    struct Case {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string message;
    };
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, "No data folder: XDG_DATA_HOME is not set and HOME is not set"},
        {"", "", "No data folder: XDG_DATA_HOME is not set and HOME is not set"},
        {std::nullopt, "home/me", "No data folder: XDG_DATA_HOME is not set and HOME is relative (\"home/me\")"},
        {"data", ".", "No data folder: XDG_DATA_HOME is relative (\"data\") and HOME is relative (\".\")"},
    };
    for (const Case& c : cases) {
        Support::Engine::FakeEnvironment environment;
        if (c.xdg) environment.variables["XDG_DATA_HOME"] = *c.xdg;
        if (c.home) environment.variables["HOME"] = *c.home;
        try {
            (void)Platform::Engine::ResolvePersistentDataPath(std::nullopt, "Varnholt");
            // Reached only if nothing was thrown; the message tells which case it was.
            ADD_FAILURE() << c.message;
        } catch (const Platform::Exception& error) {
            // The text carries the tag of its source in front, while the advice to the user is
            // kept apart in the hint.
            EXPECT_EQ(error.Message(), "[Application] " + c.message);
            EXPECT_EQ(error.Hint(), "Pass the data folder on the command line.");
        }
    }
}

TEST(DeviceInfoTest, SetValuesWinOverTheMachine) {
    Support::Engine::TempFolder folder;
    Platform::Engine::DeviceInfo device(folder.Path());
    // Until a value is set the figures come from the machine, so only bounds can be tested; a full
    // disk may truly report 0.
    EXPECT_GT(device.SystemMemoryMegabytes(), 0);
    EXPECT_GE(device.FreeStorageMegabytes(), 0);
    device.SetFreeStorageMegabytes(12);
    device.SetSystemMemoryMegabytes(2048);
    EXPECT_EQ(device.FreeStorageMegabytes(), 12);
    EXPECT_EQ(device.SystemMemoryMegabytes(), 2048);
}

} // namespace
