/*
 * Pays out an opened drop box and keeps two records per box on the player's Shared entity: the
 * guaranteed rewards already received and the openings counted. Both records change the same way:
 * the stored dictionary is copied, or an empty one started, the box's row is set, and the whole
 * dictionary is written back with Replace. The methods here do not call one another, so the caller
 * picks the record to update.
 */
#include "ui/inventory/dropboxes/DropboxController.h"

#include "economy/offers/spinner/ISpinnerSlotsItemGiver.h"
#include "economy/store/DropboxAnalytics.h"
#include "economy/store/assets/AssetDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/entities/inventory/PlayerInventoryInteraction.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "ui/inventory/dropboxes/DropboxSettings.h"

#include <cstddef>

namespace Ui::Dropboxes {

namespace {

// Both counters need a place to be stored, so a missing player throws instead of dropping the
// update.
SharedEntity& PlayerOf(::Shared::SharedContextProvider& shared) {
    SharedEntity* player = shared.Context().playerEntity();
    if (player == nullptr) throw Platform::Exception("The drop box counters need the player's Shared entity");
    return *player;
}

} // namespace

std::pair<bool, Zelk::Storekeeper::ItemId>
DropboxController::GiveRewards(const DropboxId& id, const std::vector<Trade::LootBoxItem>& rewards) {
    // One box leaves the inventory before any reward is given; the box's id text doubles as its
    // item id.
    _inventory.Remove(Zelk::Storekeeper::ItemId(id.ToString()), 1);
    bool mailed = false;
    Zelk::Storekeeper::ItemId first;
    for (const Trade::LootBoxItem& reward : rewards) {
        // A reward the trade-item table lacks is skipped; the table logs it.
        const TradeImplementation::Assets::TradeItemEntry* entry = _tradeItems.Get(reward.Item);
        if (entry == nullptr) continue;
        // GiveItem stands left of the &&, so it still runs for later rewards once mailed is set.
        // The returned id is that of the first reward for which it gave true, or an empty one when
        // none did.
        if (_giver.GiveItem(reward, *entry) && !mailed) {
            mailed = true;
            first = Zelk::Storekeeper::ItemId(reward.Item.Value());
        }
    }
    // The count sent is the length of the whole list, skipped rewards included.
    _analytics.SendOpenDropbox(id.ToString(), static_cast<std::int32_t>(rewards.size()));
    _saveBridge.Save(false);
    return {mailed, first};
}

std::int32_t DropboxController::GetDropboxCount(const DropboxId& id) {
    return _inventory.Count(Zelk::Storekeeper::ItemId(id.ToString()));
}

void DropboxController::UpdateReceivedGuaranteedRewards(const DropboxId& id, std::int32_t currentIndex,
                                                        std::int32_t totalCount) {
    SharedEntity& player = PlayerOf(_shared);
    Ecs::Shared::DropboxRewardIndices rewards;
    if (player.hasGuaranteedDropboxRewards()) rewards = player.guaranteedDropboxRewards().Dictionary;
    std::vector<std::int32_t> received;
    if (const std::vector<std::int32_t>* stored = rewards.Find(id)) received = *stored;
    received.push_back(currentIndex);
    // With [0, 2] stored, index 1 and a total of 3, the list reaches three entries and is stored
    // empty, which starts a new cycle. Indices are not checked for duplicates, so a repeated one
    // counts towards the total too.
    if (static_cast<std::int64_t>(received.size()) >= static_cast<std::int64_t>(totalCount)) received.clear();
    rewards.Set(id, std::move(received));
    player.ReplaceGuaranteedDropboxRewards(rewards);
}

void DropboxController::UpdateDropboxOpenCount(const DropboxId& id) {
    if (_settings.RollsByGrade.empty())
        throw Platform::Exception("The drop box '" + id.ToString() +
                                      "' counts its openings, but the DropboxSettings have no RollsByGrade row",
                                  "Give the DropboxSettings at least one RollsByGrade row.");
    SharedEntity& player = PlayerOf(_shared);
    Ecs::Shared::DropboxCounts counts;
    if (player.hasCountDropboxRewards()) counts = player.countDropboxRewards().Dictionary;
    const std::int32_t* held = counts.Find(id);
    // Added in 64 bits so the sum cannot overflow. If the last row's RollCount is 10, a held 9
    // becomes 10, and a held 10 gives 11, which is past the limit and stores 0.
    const std::int64_t next = (held != nullptr ? static_cast<std::int64_t>(*held) : 0) + 1;
    counts.Set(id, next > _settings.RollsByGrade.back().RollCount ? 0 : static_cast<std::int32_t>(next));
    player.ReplaceCountDropboxRewards(counts);
}

} // namespace Ui::Dropboxes
