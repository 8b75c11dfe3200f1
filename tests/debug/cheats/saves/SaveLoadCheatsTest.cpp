// The copy of the old secured store's entry: what Save writes and keeps, what Load and Delete put
// on disk before they quit, and a copy refused when the preferences can't be written.

#include "debug/cheats/saves/SaveLoadCheats.h"

#include "persistence/saves/upgrade/UpgradeDataService.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Preferences.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace SaveLoadCheatsTest {

namespace Files = Platform::Engine::Files;
using Ecs::Upgrade::UpgradeDataService;

// Calls the preference cheats directly and checks three places: the live preferences, the text
// file, and a second store opened on the same folder. Save copies entries and leaves the game
// running, while Load and Delete change the preferences, write them to disk and then ask the
// application to quit. The application and the preference store share one temporary folder.
class PreferenceCopy : public ::testing::Test {
protected:
    Support::Engine::TempFolder folder;
    Platform::Engine::PreferenceStore preferences{folder.Path()};
    Platform::Engine::Application application{{.persistentDataPath = folder.Path()}};
    Ui::Cheats::SaveLoadCheats cheats{preferences, application};
};

TEST_F(PreferenceCopy, DrawsOnlyAnEmptyRow) {
    CheatFixture::Panel panel;
    cheats.Create(panel.drawer);
    // One child without children of its own: the row exists, but no button is drawn in it.
    ASSERT_EQ(panel.root.ChildCount(), 1u);
    EXPECT_EQ(panel.root.Child(0).ChildCount(), 0u);
}

TEST_F(PreferenceCopy, SaveWritesTheEntryAsTextAndKeepsTheGameKeyWithTheVersion) {
    preferences.SetString(UpgradeDataService::LegacyKey, "secured blob");
    preferences.SetString("SaveGameKey", "game key");
    ASSERT_TRUE(cheats.Save().Ok());
    auto text = Files::ReadWhole(folder.Path() / "save" / "Save.txt");
    ASSERT_TRUE(text.Ok());
    EXPECT_EQ(*text, "secured blob");
    // The kept value comes from "SaveGameKey", while the secured entry goes to the text file; the
    // two different texts show that they are not mixed up.
    EXPECT_EQ(preferences.GetString("CheatSave"), "game key");
    // No version stored yet: the copy says so.
    EXPECT_EQ(preferences.GetString("SaveVersion"), "None");
    EXPECT_FALSE(application.IsQuitRequested());
}

TEST_F(PreferenceCopy, LoadPutsTheCopyBackWritesThePreferencesAndQuits) {
    preferences.SetString("CheatSave", "kept blob");
    preferences.SetString("SaveVersion", "1.2");
    ASSERT_TRUE(cheats.Load().Ok());
    EXPECT_TRUE(application.IsQuitRequested());
    // A fresh store reads what reached the disk; asking the first one would also pass on values
    // held in memory.
    Platform::Engine::PreferenceStore reread{folder.Path()};
    EXPECT_EQ(reread.GetString(UpgradeDataService::LegacyKey), "kept blob");
    // The version kept under "SaveVersion" returns under "Version", the reverse of what Save does.
    EXPECT_EQ(reread.GetString("Version"), "1.2");
}

TEST_F(PreferenceCopy, DeleteRemovesTheEntryOnDiskAndQuits) {
    preferences.SetString(UpgradeDataService::LegacyKey, "secured blob");
    // The entry has to be on disk first, or its absence after the delete would prove nothing.
    ASSERT_TRUE(preferences.Save());
    ASSERT_TRUE(cheats.Delete().Ok());
    EXPECT_TRUE(application.IsQuitRequested());
    Platform::Engine::PreferenceStore reread{folder.Path()};
    EXPECT_FALSE(reread.HasKey(UpgradeDataService::LegacyKey));
}

TEST_F(PreferenceCopy, PreferencesThatCannotBeWrittenKeepTheGameRunning) {
    Platform::LogCapture logs;
    // ENOSPC is the system error for a full disk; it makes the preference write fail while this
    // object is in scope.
    Platform::Engine::Files::FaultInjection failing(1, ENOSPC);
    EXPECT_FALSE(cheats.Delete().Ok());
    // Quitting depends on a successful write, so a failed one must leave the game running.
    EXPECT_FALSE(application.IsQuitRequested());
    EXPECT_GE(logs.Count(Platform::ELogLevel::Error), 1u);
}

} // namespace SaveLoadCheatsTest
