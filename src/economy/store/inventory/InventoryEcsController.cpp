/*
 * Holds the live counts in Storage entities and a second copy in a save record. Add, Remove and
 * Set touch only the entities; the record follows when OnInventoryChange or OnItemRemoved is
 * called, and each of those writes it out. Load works the other way, reading the record and then
 * making the entities that are missing. Until a change is reported, Count, which reads the entity,
 * can therefore differ from Items, which reads the record.
 */
#include "economy/store/inventory/InventoryEcsController.h"

#include "ecs/Storage/StorageContext.h"
#include "items/entities/storage/StorageContextExtensions.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"

#include <string>

namespace TradeImplementation {

using Ecs::Storekeeper::StorageContextExtensions;

InventoryEcsController::InventoryEcsController(const InventoryEcsControllerNeeds& needs,
                                               ::Shared::StorageContextProvider& storage)
    : Keeps(needs), _storage(storage.Context()) {}

StorageEntity* InventoryEcsController::Find(const Trade::TradeItemId& id) const {
    const auto& entities = GetEntitiesWithTradeItemId(_storage, id);
    // With two entities the count would be split between them, and changing either one would give
    // a wrong total, so this stops instead of picking one.
    if (entities.Count() > 1)
        throw Platform::Exception("[InventoryEcsController] The trade item \"" + id.Value() + "\" is held by " +
                                  std::to_string(entities.Count()) + " entities; it must be one");
    // At most one entity is left at this point: the loop returns it, or falls through to null.
    for (StorageEntity* entity : entities) return entity;
    return nullptr;
}

void InventoryEcsController::Add(const Trade::TradeItemId& id, std::int32_t quantity) {
    StorageEntity* entity = Find(id);
    // Made with 0 because the quantity is added just below; starting from the quantity would count
    // it twice.
    if (entity == nullptr) entity = &StorageContextExtensions::CreateTradeItem(_storage, id, 0);
    StorageContextExtensions::IncreaseQuantity(*entity, quantity);
}

void InventoryEcsController::Remove(const Trade::TradeItemId& id, std::int32_t quantity) {
    StorageEntity* entity = Find(id);
    if (entity == nullptr) {
        // Removing nothing from an id that isn't held must not leave an entity behind.
        if (quantity == 0) return;
        entity = &StorageContextExtensions::CreateTradeItem(_storage, id, 0);
    }
    // Negated in 64 bits: the lowest count has no 32-bit negation.
    const std::int64_t count = static_cast<std::int64_t>(entity->quantity().Value) - quantity;
    entity->ReplaceQuantity(StorageContextExtensions::CheckedSum(count, *entity));
    entity->isChanged(true);
}

void InventoryEcsController::Set(const Trade::TradeItemId& id, std::int32_t quantity) {
    StorageEntity* entity = Find(id);
    if (entity == nullptr) entity = &StorageContextExtensions::CreateTradeItem(_storage, id, 0);
    entity->ReplaceQuantity(quantity);
    entity->isChanged(true);
}

std::int32_t InventoryEcsController::Count(const Trade::TradeItemId& id) const {
    const StorageEntity* entity = Find(id);
    return entity == nullptr ? 0 : entity->quantity().Value;
}

std::vector<std::pair<Trade::TradeItemId, std::int32_t>> InventoryEcsController::Items() const {
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> items;
    items.reserve(_save.Save.Count());
    for (const auto& [id, count] : _save.Save.Entries()) items.emplace_back(Trade::TradeItemId(id), count);
    return items;
}

void InventoryEcsController::Load() {
    const std::string key(InventorySave::Key);
    InventorySave save;
    try {
        save = _data.GetBinaryObject<InventorySave>(key, InventorySave{});
    } catch (const Platform::DataException& error) {
        D::Error("[InventoryEcsController] Can't read", key + ":", error.what());
        // RawRecord takes the bytes without parsing them, so it can read what InventorySave
        // rejected. The copy is made here because the next Write replaces the record under the
        // main key.
        const RawRecord bytes = _data.GetBinaryObject<RawRecord>(key, RawRecord{});
        _data.SetBinaryObject(std::string(InventorySave::BackupKey), bytes);
        save = InventorySave{};
    }
    _save = std::move(save);
    for (const auto& [id, count] : _save.Save.Entries()) {
        const Trade::TradeItemId tradeItem(id);
        // An entity that already exists keeps its own quantity, and no second one is made, which
        // Find would throw on.
        if (GetEntitiesWithTradeItemId(_storage, tradeItem).Count() == 0)
            StorageContextExtensions::CreateTradeItem(_storage, tradeItem, count);
    }
}

void InventoryEcsController::OnInventoryChange(StorageEntity& tradeItem) {
    // Copies the current quantity, not a difference, so several changes behind one report still
    // come out right: 5, then +3, then -1 is recorded as 7.
    _save.Save.Set(tradeItem.tradeItemId().Id.Value(), tradeItem.quantity().Value);
    Write();
}

void InventoryEcsController::OnItemRemoved(const Trade::TradeItemId& tradeItem) {
    // Without this the next Load would bring the removed item back as an entity.
    _save.Save.Erase(tradeItem.Value());
    Write();
}

void InventoryEcsController::Write() {
    _data.SetBinaryObject(std::string(InventorySave::Key), _save);
    // The store logs why a save failed; the record stays for the next one.
    if (!_data.Save()) D::Warning("[InventoryEcsController] The inventory was not saved yet");
}

} // namespace TradeImplementation
