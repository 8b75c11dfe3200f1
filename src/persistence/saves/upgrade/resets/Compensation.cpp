/*
 * Works out what a player is owed after an update and hands it over. The first Initialize gathers
 * the items on the update-info entity and the second reads them from there, so the gathering must
 * run before the giving. Both do nothing unless this start is an update.
 */
#include "persistence/saves/upgrade/resets/Compensation.h"

#include "economy/store/keys/CompensationDatabase.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/entities/storage/IStorage.h"
#include "platform/core/ArgumentOutOfRange.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Ecs::Upgrade {

void CreateCompensationInfoAfterUpdateSystem::Initialize() {
    if (!_version.IsUpdate()) return;
    const Trade::CompensationEntry* row = _compensations.Get(CompensationVersion);
    if (row == nullptr) return;
    SharedContext& shared = _shared.Context();
    for (const Trade::CompensationElement& element : row->Elements) {
        const auto& previous = element.Previous;
        // The previous version must equal one of the listed strings exactly. Every matching
        // element adds its items, so two matches give both lists, repeats included.
        if (std::find(previous.begin(), previous.end(), _version.PreviousString()) == previous.end()) continue;
        // The update info is made at the first match, so when nothing is owed this step creates
        // none.
        if (!shared.hasUpdateInfo()) {
            shared.ReplaceUpdateInfo(ResetProgress);
            shared.updateInfoEntity()->AddCompensationItems({});
        }
        SharedEntity& info = *shared.updateInfoEntity();
        // Starts from the items already gathered, or from an empty list when the entity carries
        // none.
        std::vector<Trade::ItemRecord> items =
            info.hasCompensationItems() ? info.compensationItems().List : std::vector<Trade::ItemRecord>{};
        items.insert(items.end(), element.Items.begin(), element.Items.end());
        // Replaced, not changed in place, so its listeners hear of it.
        info.ReplaceCompensationItems(items);
    }
}

void GiveCompensationItemsSystem::Initialize() {
    SharedContext& shared = _shared.Context();
    if (!shared.hasUpdateInfo() || !_version.IsUpdate()) return;
    const SharedEntity& info = *shared.updateInfoEntity();
    if (!info.hasCompensationItems()) return;
    for (const Trade::ItemRecord& record : info.compensationItems().List) {
        // The record's type picks the receiver. An unknown type throws in mid-list: records before
        // it have already been given, those after it are not reached.
        switch (record.Type) {
        case Trade::ETradeItemType::Currency:
            _inventory.Add(record.Id.Value() == "Currency.FreeCoins" ? Trade::TradeItemId("Currency.Coins") : record.Id,
                           record.Quantity);
            break;
        case Trade::ETradeItemType::Booster:
            _inventory.Add(record.Id, record.Quantity);
            break;
        case Trade::ETradeItemType::Item:
            _mailbox.Add(Zelk::Storekeeper::ItemId(record.Id.Value()), record.Quantity);
            break;
        default:
            throw Platform::ArgumentOutOfRangeException(
                "Type", "The compensation record " + record.Id.Value() + " has the unknown type " +
                            std::to_string(static_cast<std::int32_t>(record.Type)));
        }
    }
}

} // namespace Ecs::Upgrade
