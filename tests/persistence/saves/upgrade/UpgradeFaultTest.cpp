// The start-up step under failing file calls: whichever call of the file layer fails, and however,
// a later start still has the player's save, and the folder holds nothing but the game's files.

#include "persistence/dataservice/PlayerPreferencesDataService.h"
#include "persistence/dataservice/SecuredDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "persistence/saves/upgrade/UpdateVersionProvider.h"
#include "persistence/saves/upgrade/UpgradeDataService.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Preferences.h"
#include "support/persistence/SaveFileFixture.h"
#include "support/startup/LegacyStore.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using Ecs::Upgrade::UpdateVersionProvider;
using Ecs::Upgrade::UpgradeDataService;
using Platform::Engine::Files::FaultInjection;

// Counts the file calls of one undisturbed start, then repeats that start in a new folder for each
// call and each error code with that one call failing. Afterwards the check callback starts again
// without a fault and looks for the player's value, and the folder is searched for stray files.
// StartIn is the start used throughout, in the preparation, the failing run and the check. The
// loader here does nothing, so the calls counted come from the stores and the upgrade step.
class NoLoad final : public Zelk::DataService::ILoad {
public:
    void Load() override {}
};

// One start of the process over the folder; the save-file store it loaded.
std::unique_ptr<Zelk::DataService::FileDataService> StartIn(Support::Persistence::SaveFileFixture& folder) {
    // The constructors do the work of the start. Everything but the store ends with this function,
    // in reverse order, so the upgrade step and the version provider go before the preferences
    // they were given.
    NoLoad load;
    Platform::Engine::PreferenceStore preferences(folder.folder.Path());
    auto store = folder.Make();
    Platform::Engine::Application application(Platform::Engine::ApplicationSettings{"1.6.7", false, {}, 30});
    UpgradeDataService upgrade({*store, {&load}, preferences}, Support::Startup::TestLegacySettings());
    UpdateVersionProvider version(*store, upgrade, preferences, application);
    return store;
}

void ExpectOnlyTheGamesFiles(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 tests for a prefix, so the game's own names with something added,
        // such as ".unsafe", are accepted and any other name is reported.
        EXPECT_TRUE(name.rfind(Zelk::DataService::FileDataService::FileName, 0) == 0 ||
                    name.rfind(Platform::Engine::PreferenceStore::FileName, 0) == 0)
            << name;
    }
}

// Runs start with the Nth file call failing, for every N a start reaches and every error, then
// checks what a later start finds.
void ForEveryFailingCall(const std::function<void(Support::Persistence::SaveFileFixture&)>& prepare,
                         const std::function<void(Support::Persistence::SaveFileFixture&)>& check) {
    std::uint64_t calls = 0;
    {
        Support::Persistence::SaveFileFixture folder;
        prepare(folder);
        // Created after the preparation, so that only the start's own calls are counted.
        FaultInjection counting;
        // The returned store is destroyed at the end of this statement, so file calls made while
        // it closes are in the count too.
        StartIn(folder);
        calls = counting.Calls();
    }
    // Without this check a count of 0 would skip the loops below and the test would pass without
    // trying a single fault.
    ASSERT_GE(calls, 3u) << "a start reads both files and writes the preferences";
    for (const int error : {ENOSPC, EIO, EACCES}) {
        // Calls are numbered from 1. With 5 calls and three errors this makes 15 runs, each in its
        // own folder so that no damage carries over.
        for (std::uint64_t n = 1; n <= calls; ++n) {
            SCOPED_TRACE("call " + std::to_string(n) + ", " + std::strerror(error));
            Support::Persistence::SaveFileFixture folder;
            prepare(folder);
            {
                Platform::LogCapture quiet;
                // Lives only in this block: the preparation before it and the check after it run
                // with working file calls.
                FaultInjection fault(n, error);
                try {
                    StartIn(folder);
                } catch (const Platform::Exception&) {
                    // A start that stops is fine; one that loses the save is not.
                }
                // A fault that was not reached would make this round an ordinary start that proves
                // nothing.
                EXPECT_TRUE(fault.Fired());
            }
            check(folder);
            ExpectOnlyTheGamesFiles(folder.folder.Path());
        }
    }
}

TEST(UpgradeFaultLoop, AReturningPlayerKeepsTheSave) {
    ForEveryFailingCall(
        [](Support::Persistence::SaveFileFixture& folder) {
            auto store = StartIn(folder);
            store->SetString("Inventory", "kept");
            // ASSERT_TRUE leaves only this lambda, so a failed preparation is reported but the
            // loop still goes on.
            ASSERT_TRUE(store->Save());
            ASSERT_TRUE(store->Save());
        },
        [](Support::Persistence::SaveFileFixture& folder) {
            // The second start reads what the first one saved again, so a value that was recovered
            // but not written back properly would show up here.
            for (int start = 0; start < 2; ++start) {
                auto store = StartIn(folder);
                EXPECT_EQ(store->GetString("Inventory", "lost"), "kept") << "start " << start;
                ASSERT_TRUE(store->Save());
            }
        });
}

TEST(UpgradeFaultLoop, ALegacyInstallGetsItsDataMovedAtSomeStart) {
    ForEveryFailingCall(
        [](Support::Persistence::SaveFileFixture& folder) {
            Platform::Engine::PreferenceStore preferences(folder.folder.Path());
            Support::Startup::LegacyStore legacy(preferences);
            legacy.store.SetString("Tutorial", "kept");
            ASSERT_TRUE(legacy.store.Save());
        },
        [](Support::Persistence::SaveFileFixture& folder) {
            // Either the failing start already moved the entry or the first start here does. The
            // second start must then find it from what the first left on disk, as nothing is saved
            // explicitly in between.
            for (int start = 0; start < 2; ++start) {
                auto store = StartIn(folder);
                EXPECT_EQ(store->GetString("Tutorial", "lost"), "kept") << "start " << start;
            }
        });
}

} // namespace
