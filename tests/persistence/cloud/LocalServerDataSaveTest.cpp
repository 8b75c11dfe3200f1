// The metadata record every game save writes for the cloud save: its text exactly, and its way back.

#include "economy/store/keys/TradeKeys.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/cloud/LocalServerDataSaveProcessor.h"
#include "persistence/cloud/ServerSaveRecords.h"
#include "persistence/saves/SaveFacade.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "support/economy/CountingInventory.h"
#include "support/engine/TempFolder.h"
#include "support/persistence/MemoryDataService.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace LocalServerDataSaveTest {

using Zelk::ServerSave::LocalServerDataSave;
using Zelk::ServerSave::LocalServerDataSaveProcessor;

// A player of level 7 with 250 coins at a fixed time, the values the record must show. The 9 free
// coins are there to be left out: counted in, they would make 259.
struct SaveWorld {
    SaveWorld() {
        SharedEntity* player = shared.CreateEntity();
        player->isPlayer(true);
        player->AddSaveCharacter(7, 100, 0, 0, 0, 0, 0, {});
        inventory.Set(Trade::TradeItemIdKeys::Coins, 250);
        inventory.Set(Trade::TradeItemId(std::string(Trade::TradeItemIdKeys::FreeCoinsId)), 9);
        time.SetUtcMilliseconds(1767225600123);
    }

    // The order of declaration matters. The preferences need the folder's path, the facade needs
    // the bus and the preferences, and the processor uses nearly all of them, so it comes last and
    // is destroyed first.
    Support::Engine::TempFolder folder;
    Platform::Engine::PreferenceStore preferences{folder.Path()};
    Platform::Di::SignalBus bus{"Project"};
    Saves::SaveFacade facade{bus, preferences};
    Support::Persistence::MemoryDataService data;
    Support::Economy::CountingInventory inventory;
    SharedContext shared;
    Platform::Engine::EngineTime time;
    LocalServerDataSaveProcessor processor{{data, inventory, shared, preferences, time}, facade};
};

// The text is compared whole, so member order, spacing and escaping are all fixed. The cached keys
// follow a set order, and a missing one is still written with an empty value instead of being left
// out.
TEST(LocalServerDataSave, TheSaveWritesTheCompactRecordWithEveryCachedKeyInOrder) {
    SaveWorld world;
    world.preferences.SetString("FirstStart", "0");
    world.preferences.SetString("FirstSession", "1");
    world.preferences.SetString("Tutorial", "Chapter \"City\"");
    world.preferences.SetString("UpgradeDataService.PlayerPreferences", "{\"a\":1}");
    world.preferences.SetString("Version", "1.2.3");
    // An entry of another kind reads as absent text, as "PlayerCountry", which is not there at all.
    world.preferences.SetInt("FirstSession", 1);
    EXPECT_EQ(LocalServerDataSaveProcessor::SaveOrder, 10000);
    world.processor.Save();
    EXPECT_EQ(world.data.GetString(LocalServerDataSave::Key),
              "{\"_coins\":250,\"_level\":7,\"_unixTimeMilliseconds\":\"1767225600123\",\"CachedPrefs\":["
              "{\"Key\":\"FirstStart\",\"Value\":\"0\"},{\"Key\":\"FirstSession\",\"Value\":\"\"},"
              "{\"Key\":\"Tutorial\",\"Value\":\"Chapter \\\"City\\\"\"},{\"Key\":\"PlayerCountry\",\"Value\":\"\"},"
              "{\"Key\":\"UpgradeDataService.PlayerPreferences\",\"Value\":\"{\\\"a\\\":1}\"},"
              "{\"Key\":\"Version\",\"Value\":\"1.2.3\"}]}");

    // Reading the record back proves that the escaped quotes survive. The preferences haven't
    // changed since Save, so a second Build must give the same cached pairs.
    const auto back = world.data.GetObject<LocalServerDataSave>(LocalServerDataSave::Key);
    EXPECT_EQ(back.Coins(), 250);
    EXPECT_EQ(back.Level(), 7);
    EXPECT_EQ(back.Time(), "1767225600123");
    EXPECT_EQ(back.CachedPrefs, world.processor.Build().CachedPrefs);
}

// Initialize ties the processor to the facade: saving through the facade writes the record without
// a direct call to the processor. Dispose ends that tie while both still exist.
TEST(LocalServerDataSave, TheRecordRunsInTheSavePass) {
    SaveWorld world;
    world.processor.Initialize();
    static_cast<void>(world.facade.Save());
    EXPECT_TRUE(world.data.Has(LocalServerDataSave::Key));
    world.processor.Dispose();
}

TEST(LocalServerDataSave, AStoredRecordOfTheWrongKindIsRefused) {
    Support::Persistence::MemoryDataService data;
    // A member of the wrong kind, an object in place of the list, and a list in place of the
    // record. Each throws instead of falling back to defaults.
    for (const char* text : {"{\"_coins\":\"many\"}", "{\"CachedPrefs\":{}}", "[1]"}) {
        data.SetString(LocalServerDataSave::Key, text);
        EXPECT_THROW(static_cast<void>(data.GetObject<LocalServerDataSave>(LocalServerDataSave::Key)),
                     Platform::DataException)
            << text;
    }
    // Missing and unknown members are accepted, so a record with fewer or additional fields still
    // loads.
    data.SetString(LocalServerDataSave::Key, "{\"_level\":4,\"later\":true}");
    EXPECT_EQ(data.GetObject<LocalServerDataSave>(LocalServerDataSave::Key).Level(), 4);
}

} // namespace LocalServerDataSaveTest
