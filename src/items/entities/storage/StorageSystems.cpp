/*
 * Passes changes and removals of Storage records to the listeners that care about their type. The
 * first system announces flagged records and clears the flag, at start and on each reaction; the
 * second announces records flagged Destroyed and then destroys them. Both check a record again
 * just before using it, because a listener may have altered it meanwhile.
 */
#include "items/entities/storage/StorageSystems.h"

#include "ecs/Storage/StorageEntity.h"
#include "ecs/Storage/StorageMatcher.h"

#include <utility>

namespace Ecs::Storekeeper {

OnStorageChangedSystem::OnStorageChangedSystem(const OnStorageChangedSystemNeeds& needs,
                                               ::Shared::StorageContextProvider& storage)
    : AReactiveSystem(storage.Context().CreateCollector(StorageMatcher::Changed())), Keeps(needs),
      _storage(storage.Context()) {}

void OnStorageChangedSystem::Initialize() {
    // A copy: announcing clears the flag, which takes the record out of the group.
    for (StorageEntity* record : _storage.GetGroup(StorageMatcher::Changed()).GetEntities()) {
        if (record->isChanged()) Announce(*record);
    }
}

void OnStorageChangedSystem::React(std::vector<StorageEntity*>& entities) {
    for (StorageEntity* record : entities) {
        if (record->isChanged()) Announce(*record);
    }
}

void OnStorageChangedSystem::Announce(StorageEntity& record) {
    // A record without a type reaches no listener but still loses its flag below. A type other
    // than Storage goes to the trade listeners.
    if (record.hasStorageType()) {
        if (record.storageType().Type == EStorageType::Storage) {
            for (IOnStorageChangedListener* listener : _storageListeners) listener->OnStorageChange(record);
        } else {
            for (IOnTradeInventoryChangedListener* listener : _tradeListeners) listener->OnInventoryChange(record);
        }
    }
    // Cleared after the listeners, so one that throws leaves the record flagged.
    record.isChanged(false);
}

StorageCleanerSystem::StorageCleanerSystem(const StorageCleanerSystemNeeds& needs)
    : Keeps(needs), _destroyed(needs._storage.Context().GetGroup(StorageMatcher::Destroyed())) {}

void StorageCleanerSystem::Cleanup() {
    // Emptied first as well: a failing listener leaves the run half done.
    _buffer.clear();
    // Destroying a record changes the group, so the loop below runs over this copy. The creation
    // index tells a record from a later one reusing the same object.
    for (StorageEntity* record : _destroyed) _buffer.push_back({record, record->creationIndex()});
    for (const auto& [record, creationIndex] : _buffer) {
        // A listener may have ended a record of this run already.
        if (!record->isEnabled() || record->creationIndex() != creationIndex) continue;
        // Here the split is on Inventory, so a record without a type but with an item id is
        // announced to the mailbox listeners.
        if (record->hasStorageType() && record->storageType().Type == EStorageType::Inventory) {
            if (record->hasTradeItemId()) {
                for (IOnTradeInventoryChangedListener* listener : _tradeListeners)
                    listener->OnItemRemoved(record->tradeItemId().Id);
            }
        } else if (record->hasItemId()) {
            for (IOnStorageChangedListener* listener : _storageListeners) listener->OnItemRemoved(record->itemId().Id);
        }
        // Destroyed last, since the listeners are handed ids read from the record. A record
        // without a matching id is destroyed unannounced.
        record->Destroy();
    }
    _buffer.clear();
}

} // namespace Ecs::Storekeeper
