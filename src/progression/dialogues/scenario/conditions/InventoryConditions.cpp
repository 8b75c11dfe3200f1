/*
 * Walks the cells of the player's containers and reports what lies in them. Some tests ask the
 * cell itself, others take the cell's id to find the item entity there and read its components.
 * The list of required items belongs to the brain, so the same condition can answer differently
 * for two brains. Null cells can occur in a container and are checked for before use.
 */
#include "progression/dialogues/scenario/conditions/InventoryConditions.h"

#include "ecs/Items/ItemsContext.h"
#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "platform/ecs/EntityIndex.h"

#include <algorithm>

namespace Ecs::Scenario {

namespace {

using Storekeeper::EContainerType;
using Zelk::Storekeeper::ItemId;

// Returns a reference, so the empty fallback is static and outlives the call. A brain without the
// component therefore matches no item.
const std::vector<ItemId>& RequiredItemsOf(const ScenarioFsmEntity& brain) {
    static const std::vector<ItemId> none;
    return brain.hasScenarioRequiredItems() ? brain.scenarioRequiredItems().List : none;
}

bool Holds(const std::vector<ItemId>& items, const ItemId& id) {
    return std::find(items.begin(), items.end(), id) != items.end();
}

} // namespace

bool HasBackpackCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    const StorekeeperEntity* spine = PlayerContainer(EContainerType::Spine);
    if (spine == nullptr) return false;
    const Zelk::Storekeeper::CellSpan cells = CellsOf(*spine);
    return !cells.empty() && cells.front() && !cells.front()->IsEmpty();
}

bool BackpackCellsBrokenCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    const StorekeeperEntity* backpack = PlayerContainer(EContainerType::Backpack);
    if (backpack == nullptr) return false;
    for (const Zelk::Storekeeper::CellPtr& cell : CellsOf(*backpack)) {
        // One unbroken cell settles the answer; a null cell is passed over and does not prevent a
        // true result.
        if (cell && !cell->IsBroken()) return false;
    }
    return true;
}

bool QuickSlotEmptyCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    const StorekeeperEntity* belt = PlayerContainer(EContainerType::Belt);
    if (belt == nullptr) return false;
    const Zelk::Storekeeper::CellSpan cells = CellsOf(*belt);
    // A null first cell counts as an empty slot too, whereas a null belt has already failed the
    // test above.
    if (cells.empty() || !cells.front()) return true;
    // Emptiness is judged by whether an item entity refers to the cell, not by asking the cell.
    return GetEntityWithCellId(Required(Dependencies().Items, "Items"), cells.front()->Id()) == nullptr;
}

bool HasItemsInInventoryCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    for (EContainerType type : InventoryContainers) {
        const StorekeeperEntity* container = PlayerContainer(type);
        if (container == nullptr) return false;
        for (const Zelk::Storekeeper::CellPtr& cell : CellsOf(*container)) {
            if (!cell) continue;
            for (const ItemId& item : Items) {
                // The first match ends the search, so containers listed after it are not looked
                // up. An empty Items or InventoryContainers list gives false.
                if (cell->Contains(item)) return true;
            }
        }
    }
    return false;
}

bool HasRequiredItemsInContainerCondition::Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&) const {
    const std::vector<ItemId>& required = RequiredItemsOf(brain);
    ItemsContext& items = Required(Dependencies().Items, "Items");
    bool found = false;
    for (EContainerType type : ContainerTypes) {
        const StorekeeperEntity* container = PlayerContainer(type);
        if (container == nullptr) return false;
        for (const Zelk::Storekeeper::CellPtr& cell : CellsOf(*container)) {
            if (!cell) continue;
            const ItemsEntity* item = GetEntityWithCellId(items, cell->Id());
            // The match is remembered instead of returned, so the remaining containers are still
            // looked up, and one the player lacks raises its error even after a match.
            if (item != nullptr && item->hasItemId() && Holds(required, item->itemId().Id)) found = true;
        }
    }
    return found;
}

// Applies the same broken-weapon test as the repair panel's condition, but to every cell until one
// matches. It overrides Check, so there is no inversion.
bool HasBrokenWeaponInInventoryCondition::Check(ScenarioFsmEntity&, ScenarioFsmStateEntity&,
                                                ScenarioFsmStateEntity*) const {
    ItemsContext& items = Required(Dependencies().Items, "Items");
    for (EContainerType type : InventoryContainers) {
        const StorekeeperEntity* container = PlayerContainer(type);
        if (container == nullptr) return false;
        for (const Zelk::Storekeeper::CellPtr& cell : CellsOf(*container)) {
            if (!cell) continue;
            const ItemsEntity* item = GetEntityWithCellId(items, cell->Id());
            if (item != nullptr && item->isBroken() && item->hasItemType() && item->itemType().IsWeapon()) return true;
        }
    }
    return false;
}

bool CellWithRequiredItemSelectedCondition::Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&) const {
    for (ItemsEntity* item : Required(Dependencies().Items, "Items")) {
        if (!item->isSelected()) continue;
        // The first selected item decides alone: if it lies in no cell or is not required, later
        // selected items are not considered.
        return item->hasItemId() && item->hasCellId() && Holds(RequiredItemsOf(brain), item->itemId().Id);
    }
    return false;
}

} // namespace Ecs::Scenario
