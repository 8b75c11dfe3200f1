/*
 * Moves mailbox entries into the player's inventory and keeps their suspended flags in step with
 * the room there. A claim measures the room, gives what fits, lowers the entry by that amount,
 * then refreshes the flags and saves. The map processor gives nothing and only clears the flags.
 */
#include "items/entities/storage/StorageEntryClaimProcessors.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/storage/StorageContextExtensions.h"
#include "services/logging/D.h"

#include <algorithm>
#include <string>

namespace Trade {

using Ecs::Storekeeper::StorageContextExtensions;
using Ecs::Storekeeper::StorekeeperContextExtension;

namespace {

// The text the claim log shows.
std::string ClaimText(const std::string& item, std::int32_t amount, std::int32_t quantity) {
    // Widened before the subtraction so the remainder cannot overflow 32 bits; amount 3 of
    // quantity 5 shows 3/5 and a remainder of 2.
    return "Забрали: " + item + " " + std::to_string(amount) + "/" + std::to_string(quantity) +
           " (остаток:" + std::to_string(static_cast<std::int64_t>(quantity) - amount) + ") ";
}

} // namespace

// Looks at the item's type alone; room is measured in OnClaim.
bool StorageEntryClaimProcessor::CanClaim(const Zelk::Storekeeper::ItemId& item) {
    return _items.Get(item).Type != Zelk::Storekeeper::EItemType::Booster;
}

void StorageEntryClaimProcessor::Refresh() {
    const GameEntity* player = _game.playerEntity();
    // Without a player there is nobody to ask about, so the flags stay as they were.
    if (player == nullptr || !player->hasId()) return;
    const InstanceId playerId = player->id().Value;
    for (StorageEntity* entry : _storage.GetAll().ToVector()) {
        // Asks for one piece, not the whole quantity: a claim may be partial, so an entry is
        // suspended only when not even one can be given.
        if (entry->isClaimable()) entry->isSuspended(!_give.CanGive(playerId, entry->itemId().Id, 1));
    }
}

void StorageEntryClaimProcessor::OnClaim(InstanceId id) {
    // An id with no entity is ignored, without a refresh or a save.
    if (StorageEntity* entry = GetEntityWithId(_context, id)) OnClaim(*entry);
}

void StorageEntryClaimProcessor::OnClaim(StorageEntity& entry) {
    const Zelk::Storekeeper::ItemId item = entry.itemId().Id;
    const std::int32_t quantity = entry.quantity().Value;
    // Without the player's inventory there is no room at all.
    const StorekeeperEntity* inventory =
        StorekeeperContextExtension::FindContainerByType(_storekeeper, Ecs::Storekeeper::EContainerType::Compound);
    const std::int32_t room = inventory != nullptr ? _stacks.GetAvailableSpace(inventory->container().Id, item) : 0;
    const std::int32_t amount = std::min(room, quantity);
    D::Log("[StorageEntryClaimProcessor]", ClaimText(item.Value(), amount, quantity));
    const GameEntity* player = _game.playerEntity();
    // TryGive comes last, so it runs only with a positive amount and a player with an id. The
    // entry is lowered only after it succeeds; a refused gift leaves the quantity untouched.
    if (amount > 0 && player != nullptr && player->hasId() && _give.TryGive(player->id().Value, item, amount))
        StorageContextExtensions::Decrease(entry, amount);
    // What was given may have used the room other entries counted on, so their flags are worked
    // out again before saving.
    Refresh();
    _save.Save(false);
}

void MapStorageEntryClaimProcessor::Refresh() {
    for (StorageEntity* entry : _storage.GetAll().ToVector()) {
        if (entry->isClaimable()) entry->isSuspended(false);
    }
}

} // namespace Trade
