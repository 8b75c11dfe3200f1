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

class StorageEcsController final : public IStorage, public Zelk::DataService::ILoad {
public:
    using Injection = Platform::Di::Interfaces<IStorage, Zelk::DataService::ILoad>;

    StorageEcsController(::Shared::StorageContextProvider& storage, Zelk::Storekeeper::IItemsDatabase& items,
                         Zelk::DataService::IDataService& data, ::Shared::SharedContextProvider& shared);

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
    Zelk::Storekeeper::IItemsDatabase& _items;
    Zelk::DataService::IDataService& _data;
    SharedContext& _shared;
};

// Writes every mailbox entry under "StorageEntries".
class StorageSaveProcessor final : public Saves::ASaveProcess {
public:
    using Injection =
        Platform::Di::Interfaces<Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    StorageSaveProcessor(Saves::ISaveFacade& facade, IStorage& storage, Zelk::DataService::IDataService& data)
        : ASaveProcess(facade), _storage(storage), _data(data) {}

    std::int32_t Order() const override { return 30; }
    void Save() override;

private:
    IStorage& _storage;
    Zelk::DataService::IDataService& _data;
};

} // namespace Trade
