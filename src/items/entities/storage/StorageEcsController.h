#pragma once

// The mailbox of stored purchases over the project-level Storage context, and its save. A saved
// record that cannot be read leaves the mailbox empty and is kept under "StorageEntries.bak", so the
// next save does not destroy the purchases it holds.

#include "ecs/ContextProviders.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/ItemServices.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/dataservice/ILoad.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityIndex.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Trade {

inline constexpr std::string_view StorageEntriesKey = "StorageEntries";
inline constexpr std::string_view StorageEntriesBackupKey = "StorageEntries.bak";

// What StorageEcsController keeps.
struct StorageEcsControllerNeeds {
    Zelk::Storekeeper::IItemsDatabase& _items;
    Zelk::DataService::IDataService& _data;
};

class StorageEcsController final : public IStorage,
                                   public Zelk::DataService::ILoad,
                                   private Platform::Di::Keeps<StorageEcsControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStorage, Zelk::DataService::ILoad>;

    StorageEcsController(const StorageEcsControllerNeeds& needs, ::Shared::StorageContextProvider& storage,
                         ::Shared::SharedContextProvider& shared);

    std::vector<StorageEntity*> GetItems(const Zelk::Storekeeper::ItemId& item) override;
    // An entry flagged Destroyed is on its way out: a stackable item's quantity goes to a new entry
    // rather than into it.
    StorageEntity& Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    // Entries flagged Destroyed have nothing left to give.
    void Remove(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    // Entries flagged Destroyed are not counted; the sum stops at the 32-bit limit.
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override;
    const Platform::Ecs::EntitySet<StorageEntity>& GetAll() override;
    void MarkAllAsViewed() override;
    void Load() override;

private:
    StorageContext& _storage;
    SharedContext& _shared;
};

// What StorageSaveProcessor keeps.
struct StorageSaveProcessorNeeds {
    IStorage& _storage;
    Zelk::DataService::IDataService& _data;
};

// Writes every mailbox entry under "StorageEntries".
class StorageSaveProcessor final : public Saves::ASaveProcess, private Platform::Di::Keeps<StorageSaveProcessorNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    StorageSaveProcessor(const StorageSaveProcessorNeeds& needs, Saves::ISaveFacade& facade)
        : ASaveProcess(facade), Keeps<StorageSaveProcessorNeeds>(needs) {}

    std::int32_t Order() const override { return 30; }
    void Save() override;
};

} // namespace Trade
