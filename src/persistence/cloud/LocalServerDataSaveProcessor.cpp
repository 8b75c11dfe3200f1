/*
 * Gathers coins, player level, time and preference entries into one record and stores it through
 * the data service under the record's own key. Save rebuilds the record from current values on
 * each call.
 */
#include "persistence/cloud/LocalServerDataSaveProcessor.h"

#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Shared/SharedContext.h"
#include "persistence/cloud/ServerSaveRecords.h"
#include "persistence/dataservice/IDataService.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "services/logging/D.h"

#include <string>

namespace Zelk::ServerSave {

LocalServerDataSave LocalServerDataSaveProcessor::Build() const {
    LocalServerDataSave record;
    record.Coins(_inventory.Count(Trade::TradeItemIdKeys::Coins));
    const SharedEntity* player = _shared.playerEntity();
    // Both the entity and its SaveCharacter component may be absent; the save still goes on,
    // without a level.
    if (player != nullptr && player->hasSaveCharacter()) {
        record.Level(player->saveCharacter().Level);
    } else {
        D::Warning("[LocalServerDataSaveProcessor] No player character to take the level from; it is saved as 0");
    }
    record.Time(std::to_string(_time.UtcNowMilliseconds()));
    // Each key is recorded even when its value is empty, so the list keeps the length and order of
    // CachedKeys.
    for (const std::string_view key : CachedKeys)
        record.CachedPrefs.push_back(CachedPrefs{std::string(key), _preferences.GetString(key, "")});
    return record;
}

void LocalServerDataSaveProcessor::Save() { _dataService.SetObject(LocalServerDataSave::Key, Build()); }

} // namespace Zelk::ServerSave
