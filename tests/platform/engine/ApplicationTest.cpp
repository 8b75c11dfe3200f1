#include "platform/engine/Application.h"

#include "platform/core/Exception.h"

#include "platform/engine/DeviceStatus.h"
#include "platform/engine/Files.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
    application.SetPaused(true);
    application.SetPaused(false);
    application.SetFocused(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focus, std::vector<bool>{false});
    EXPECT_TRUE(application.IsDebugBuild());
    EXPECT_EQ(application.Version(), "1.0");
    EXPECT_THROW(application.VSyncCount(-1), Platform::Exception);
}

class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : _name(name) {
        if (const char* value = std::getenv(name)) _saved = value;
    }
    ~EnvironmentGuard() {
        if (_saved) {
            ::setenv(_name, _saved->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _saved;
};

TEST(ApplicationTest, TheDataFolderIsTheCommandLineChoiceElseTheUserDataFolder) {
    Support::Engine::TempFolder folder;
    EnvironmentGuard xdg("XDG_DATA_HOME");
    EnvironmentGuard home("HOME");

    const auto chosen = Platform::Engine::ResolvePersistentDataPath(folder.Path() / "cli", "Varnholt");
    EXPECT_EQ(chosen, folder.Path() / "cli");
    EXPECT_TRUE(std::filesystem::is_directory(chosen));

    ::setenv("XDG_DATA_HOME", (folder.Path() / "xdg").c_str(), 1);
    EXPECT_EQ(Platform::Engine::ResolvePersistentDataPath(std::nullopt, "Varnholt"),
              folder.Path() / "xdg" / "Varnholt");

    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", folder.Path().c_str(), 1);
    EXPECT_EQ(Platform::Engine::ResolvePersistentDataPath(std::nullopt, "Varnholt"),
              folder.Path() / ".local" / "share" / "Varnholt");

    EXPECT_THROW(Platform::Engine::ResolvePersistentDataPath(std::nullopt, "../escape"), Platform::Exception);
}

TEST(FilesTest, AnAtomicWriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    Support::Engine::TempFolder folder;
    const auto path = folder.Path() / "save.sqlite";
    ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(path, "old contents"));
    ASSERT_TRUE(Platform::Engine::Files::WriteAtomically(path, "new"));
    EXPECT_EQ(Platform::Engine::Files::ReadWhole(path).value(), "new");
    EXPECT_FALSE(std::filesystem::exists(Platform::Engine::Files::TemporaryPathFor(path)));
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
}

TEST(FilesTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    Support::Engine::TempFolder folder;
    const auto path = folder.Path() / "missing-folder" / "file";
    const auto result = Platform::Engine::Files::WriteAtomically(path, "x");
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    std::string error;
    EXPECT_FALSE(Platform::Engine::Files::ReadWhole(path, &error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST(DeviceInfoTest, SetValuesWinOverTheMachine) {
    Support::Engine::TempFolder folder;
    Platform::Engine::DeviceInfo device(folder.Path());
    EXPECT_GT(device.SystemMemoryMegabytes(), 0);
    EXPECT_GE(device.FreeStorageMegabytes(), 0);
    device.SetFreeStorageMegabytes(12);
    device.SetSystemMemoryMegabytes(2048);
    EXPECT_EQ(device.FreeStorageMegabytes(), 12);
    EXPECT_EQ(device.SystemMemoryMegabytes(), 2048);
}

} // namespace
