/*
 * Keeps the mailbox as entities of the Storage context and moves it to and from the saved data.
 * Load fills the context once at start, Add and Remove then change the entries, and the save
 * processor writes out whatever GetAll returns. Removal only flags an entry Destroyed, so the
 * methods that change or count quantities must pass over flagged entries themselves.
 */
#include "items/entities/storage/StorageEcsController.h"

#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Storage/StorageContext.h"
#include "items/entities/storage/StorageContextExtensions.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <string>

namespace Trade {

using Ecs::Storekeeper::EStorageType;
using Ecs::Storekeeper::StorageContextExtensions;
using Zelk::Storekeeper::ItemId;

namespace {

// The context also holds trade counts, which have another storage type.
bool InMailbox(const StorageEntity& entity) {
    return entity.hasStorageType() && entity.storageType().Type == EStorageType::Storage;
}

} // namespace

StorageEcsController::StorageEcsController(const StorageEcsControllerNeeds& needs,
                                           ::Shared::StorageContextProvider& storage,
                                           ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _storage(storage.Context()), _shared(shared.Context()) {}

std::vector<StorageEntity*> StorageEcsController::GetItems(const ItemId& item) {
    std::vector<StorageEntity*> entries;
    for (StorageEntity* entity : GetEntitiesWithItemId(_storage, item)) {
        if (InMailbox(*entity)) entries.push_back(entity);
    }
    return entries;
}

StorageEntity& StorageEcsController::Add(const ItemId& item, std::int32_t quantity) {
    // An item that does not stack gets its own entry with the whole quantity, even when the
    // mailbox already has one.
    if (!_items.Get(item).IsStackable()) return StorageContextExtensions::CreateStorageEntity(_storage, item, quantity);
    StorageEntity* entry = nullptr;
    for (StorageEntity* candidate : GetItems(item)) {
        if (!candidate->isDestroyed()) {
            entry = candidate;
            break;
        }
    }
    // Starts at 0 because the increase below adds the quantity for new and old entries alike;
    // starting at 5 for a give of 5 would store 10.
    if (entry == nullptr) entry = &StorageContextExtensions::CreateStorageEntity(_storage, item, 0);
    return StorageContextExtensions::IncreaseQuantity(*entry, quantity);
}

void StorageEcsController::Remove(const ItemId& item, std::int32_t quantity) {
    // Removing 5 from entries of 3 and 4 empties and flags the first, leaves 2 to take, and ends
    // with 2 in the second. A quantity of 0 or less changes nothing.
    std::int64_t remaining = quantity;
    for (StorageEntity* entry : GetItems(item)) {
        if (remaining <= 0) break;
        if (entry->isDestroyed()) continue;
        const std::int32_t held = entry->quantity().Value;
        // An entry at or below 0 gives nothing, so it cannot raise what remains to be taken; it is
        // still flagged below.
        const std::int64_t taken = std::min<std::int64_t>(remaining, std::max(held, 0));
        const auto left = static_cast<std::int32_t>(held - taken);
        entry->ReplaceQuantity(left);
        if (left < 1) entry->isDestroyed(true);
        remaining -= taken;
    }
}

std::int32_t StorageEcsController::Count(const ItemId& item) {
    // Added up in 64 bits so that several large entries cannot wrap before the clamp: two of
    // 2000000000 give 2147483647.
    std::int64_t sum = 0;
    for (StorageEntity* entry : GetEntitiesWithItemId(_storage, item)) {
        if (!entry->isDestroyed() && entry->hasQuantity()) sum += entry->quantity().Value;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

const Platform::Ecs::EntitySet<StorageEntity>& StorageEcsController::GetAll() {
    return GetEntitiesWithStorageType(_storage, EStorageType::Storage);
}

void StorageEcsController::MarkAllAsViewed() {
    // Walks a copy of the set, so the loop does not depend on the set staying unchanged while
    // entries are modified.
    for (StorageEntity* entry : GetAll().ToVector()) {
        if (entry->isClaimable()) entry->isHighlight(false);
    }
    Ecs::Shared::SharedContextExtensions::SetHudMark(_shared, Ecs::Shared::EHudOrganizerButton::Storage, false);
}

void StorageEcsController::Load() {
    // A second load would otherwise add every saved entry again.
    if (!GetAll().Empty()) return;
    const std::string key(StorageEntriesKey);
    // With no saved record, as on a first start, the mailbox stays empty and no error is logged.
    if (!_data.Has(key)) return;
    StorageEntries entries;
    try {
        // The whole record is read before any entity is made, so a failure cannot leave a
        // half-filled mailbox.
        entries = _data.GetObject<StorageEntries>(key);
    } catch (const Platform::DataException& error) {
        // The mailbox starts empty; the text is kept so the next save does not destroy the purchases.
        D::Error("[StorageEcsController]", "Can't read", key + ":", error.what());
        // Copies the raw text, which needs no parsing, to the backup key. Save writes to the
        // original key and would replace it.
        _data.SetString(std::string(StorageEntriesBackupKey), _data.GetString(key));
        return;
    }
    for (const StorageEntry& entry : entries.List) StorageContextExtensions::LoadStorageEntity(_storage, entry);
}

void StorageSaveProcessor::Save() {
    // The list is built afresh on each save and replaces the saved one, so an empty mailbox is
    // written as an empty list.
    StorageEntries entries;
    for (const StorageEntity* entry : _storage.GetAll())
        entries.List.push_back(Ecs::Storekeeper::StorageContextExtensions::ToEntry(*entry));
    entries.LatestId = 0;
    _data.SetObject(std::string(StorageEntriesKey), entries);
}

} // namespace Trade
