/*
 * Turns each Add into a log line and a new entity, while the look-ups, counts and removals take no
 * notice of what was added.
 */
#pragma once

// The mailbox as tests see it: what was added, as "item quantity", in order; it holds nothing.

#include "ecs/Storage/StorageContext.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/entities/storage/IStorage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Support::Items {

class RecordingMailbox final : public Trade::IStorage {
public:
    std::vector<StorageEntity*> GetItems(const Zelk::Storekeeper::ItemId&) override { return {}; }
    StorageEntity& Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        added.push_back(item.Value() + " " + std::to_string(quantity));
        // The interface returns a reference, so a real entity has to exist; it is created in
        // context and is not given the item or quantity here.
        return *context.CreateEntity();
    }
    void Remove(const Zelk::Storekeeper::ItemId&, std::int32_t) override {}
    std::int32_t Count(const Zelk::Storekeeper::ItemId&) override { return 0; }
    const Platform::Ecs::EntitySet<StorageEntity>& GetAll() override { return _none; }
    void MarkAllAsViewed() override {}
    void Load() override {}

    StorageContext context;
    std::vector<std::string> added;

private:
    std::vector<Platform::Ecs::EntitySet<StorageEntity>::Position> _positions;
    // Built over _positions, which must stay declared above it. Nothing here fills either one.
    Platform::Ecs::EntitySet<StorageEntity> _none{_positions};
};

} // namespace Support::Items
