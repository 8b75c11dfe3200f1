#pragma once

// The systems around the Storage records: announcing records that changed, and announcing and
// destroying records flagged Destroyed. A listener that throws stops its loop; the records left
// keep their flags for the next run.

#include "ecs/ContextProviders.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Systems.h"
#include "items/entities/storage/StorageListeners.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Ecs::Storekeeper {

// What OnStorageChangedSystem keeps.
struct OnStorageChangedSystemNeeds {
    std::vector<IOnStorageChangedListener*> _storageListeners;
    std::vector<IOnTradeInventoryChangedListener*> _tradeListeners;
};

// Per scene: tells the mailbox or the trade-inventory listeners of each record whose Changed flag was
// added, then clears the flag. At start it also announces what is already Changed, such as the
// entries loaded before the scene existed.
class OnStorageChangedSystem final : public ::Ecs::AReactiveSystem<StorageEntity, Platform::Ecs::IInitializeSystem>,
                                     private Platform::Di::Keeps<OnStorageChangedSystemNeeds> {
public:
    OnStorageChangedSystem(const OnStorageChangedSystemNeeds& needs, ::Shared::StorageContextProvider& storage);

    void Initialize() override;

protected:
    bool Filter(StorageEntity* entity) override { return entity->isChanged(); }
    void React(std::vector<StorageEntity*>& entities) override;

private:
    void Announce(StorageEntity& record);

    StorageContext& _storage;
};

// What StorageCleanerSystem keeps.
struct StorageCleanerSystemNeeds {
    std::vector<IOnStorageChangedListener*> _storageListeners;
    std::vector<IOnTradeInventoryChangedListener*> _tradeListeners;
    ::Shared::StorageContextProvider& _storage;
};

// With the mailbox, for the whole run: tells the listeners of each record flagged Destroyed which item
// or trade item went, then destroys it.
class StorageCleanerSystem final : public ::Ecs::ASystem<Platform::Ecs::ICleanupSystem>,
                                   private Platform::Di::Keeps<StorageCleanerSystemNeeds> {
public:
    explicit StorageCleanerSystem(const StorageCleanerSystemNeeds& needs);

    void Cleanup() override;

private:
    Platform::Ecs::Group<StorageEntity>& _destroyed;
    struct Destroyed {
        StorageEntity* entity;
        int creationIndex;
    };
    std::vector<Destroyed> _buffer;
};

} // namespace Ecs::Storekeeper
