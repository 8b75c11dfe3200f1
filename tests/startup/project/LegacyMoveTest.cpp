// An old install's scrambled store, written with the shipped password, is moved into the save file
// when the project container starts from content: the password reaches the move through settings.

#include "persistence/dataservice/IDataService.h"
#include "support/startup/BootedProject.h"
#include "support/startup/LegacyStore.h"
#include "support/startup/ProjectFixture.h"

#include <gtest/gtest.h>

namespace {

struct LegacyInstall : Support::Startup::BootedProject {
    LegacyInstall()
        : BootedProject([](Support::Startup::StartupEngine& booting) {
              Support::Startup::LegacyStore legacy(booting.preferences, *Support::Startup::LegacyStoreFromContent());
              legacy.store.SetString("Tutorial", "kept");
              if (!legacy.store.Save()) throw Platform::Exception("the legacy store was not written");
          }) {}
};

TEST_F(LegacyInstall, TheProjectMovesTheStoreWithThePasswordFromContent) {
    EXPECT_EQ(Project().Resolve<Zelk::DataService::IDataService>().GetString("Tutorial", "lost"), "kept");
    EXPECT_EQ(engine.preferences.GetString("UpgradeDataService.PlayerPreferences"), "Done");
}

} // namespace
