/*
 * Writes the loot lying on the ground into a location's save and makes the piles again when that
 * save is loaded. Saving walks the containers, follows each to the structure that owns it, and
 * turns the first stack stored there into records that fit a 16-bit quantity. Loading hands each
 * usable record to the loot factory as a pile of its own, so a stack split on saving comes back as
 * several piles.
 */
#include "commands/loot/LootSaves.h"

#include "commands/loot/LootFactory.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/EContainerType.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/tasks/Task.h"
#include "services/logging/D.h"

#include <algorithm>
#include <string>

namespace Ecs::Loot {

LootLocationSaveProcessor::LootLocationSaveProcessor(const LootLocationSaveProcessorNeeds& needs)
    : Keeps(needs), _containers(needs._storekeeper.GetGroup(StorekeeperMatcher::ContainerType())) {}

void LootLocationSaveProcessor::Process(Saves::LocationSave& save) {
    save.Loot.Clear();
    std::int32_t key = 0;
    for (StorekeeperEntity* container : _containers) {
        if (container->containerType().Value != Storekeeper::EContainerType::EnemyLoot || container->isEmpty())
            continue;
        const StructureEntity* pile =
            container->hasOwner() ? GetEntityWithId(_structures, container->owner().Id) : nullptr;
        // The tests run from pile to item list to its contents because each one guards the read
        // after it; a container without an owner arrives here as null.
        if (pile == nullptr || !pile->hasStoredItems() || !pile->storedItems().Items ||
            pile->storedItems().Items->empty()) {
            continue;
        }
        const ::Blueprints::Ingredient& stack = pile->storedItems().Items->front();
        const Platform::Vector3 position = pile->hasPosition() ? pile->position().Vector : Platform::Vector3{};
        // A stack of 70000 gives records of 32767, 32767 and 4466; a stack of 0 or less gives
        // none.
        for (std::int32_t left = stack.Quantity; left > 0; left -= MaxRecordQuantity) {
            Saves::LootSave record;
            record.Position = position;
            record.ItemId = stack.Item.Value();
            record.Quantity = static_cast<std::int16_t>(std::min(left, MaxRecordQuantity));
            save.Loot.Set(key++, std::move(record));
        }
    }
}

void LootLoadProcessor::Load(const Saves::LocationSave& save) {
    for (const Saves::LootSave& record : save.Loot.Values()) {
        // The record comes from a file: a pile of nothing, or of no item, is not put on the ground.
        if (record.Quantity <= 0 || record.ItemId.empty()) {
            D::Warning("[LootLoadProcessor] The saved loot \"" + record.ItemId + "\" x" +
                       std::to_string(record.Quantity) + " is skipped");
            continue;
        }
        auto task = _factory.Create(Zelk::Storekeeper::ItemId(record.ItemId), record.Quantity, record.Position);
        // The item name is copied into the handler because the task may fail after Load has
        // returned, when the record may be gone.
        task.OnFailed([item = record.ItemId](std::exception_ptr error) {
            D::Error("[LootLoadProcessor] The saved loot " + item +
                     " was not created: " + Platform::Tasks::DescribeException(error));
        });
    }
}

} // namespace Ecs::Loot
