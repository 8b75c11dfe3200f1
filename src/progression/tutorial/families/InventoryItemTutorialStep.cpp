/*
 * Leads the player to one item in the inventory panel and passes once it is picked. Enter points
 * only at the window; Execute follows the item to its instance, its entity, its cell id and the
 * cell's element, and then starts the path at that cell. This chain is walked on each call, so the
 * path follows an item that changes cells.
 */
#include "progression/tutorial/families/InventoryItemTutorialStep.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/inventory/repair/RepairPresenters.h"
#include "ui/inventory/window/InventoryPanel.h"

#include <span>

namespace Ecs::Tutorial {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EPathProcessResult;
using Zelk::Storekeeper::ItemInstanceId;

void ASelectInventoryItemTutorialStep::Enter() {
    const std::string& window = Window();
    DuderoContextExtensions::ReplaceUiPath(_dudero, std::span<const std::string>(&window, 1));
}

void ASelectInventoryItemTutorialStep::Exit() {
    DuderoContextExtensions::ResetUiPath(_dudero);
    DuderoContextExtensions::ResetArrow(_dudero);
}

EPathProcessResult ASelectInventoryItemTutorialStep::Execute() {
    const DuderoEntity* panel = DuderoContextExtensions::Find(_dudero, _inventoryPanel.PanelName.Value());
    if (panel == nullptr || !panel->isActive()) return EPathProcessResult::Failed;
    const Zelk::Storekeeper::ItemId& item = Item();
    const ItemInstanceId& current = _contextMenu.CurrentItem.Value();
    // Compares the item and not the instance, so the menu showing another instance of the same
    // item passes too.
    if (!(current == ItemInstanceId::None()) && current.Target == item) return EPathProcessResult::Success;

    const ItemInstanceId found = _inventory.Find(item);
    // From here on, any missing link between the item and its cell fails the step.
    if (found == ItemInstanceId::None()) return EPathProcessResult::Failed;
    const ItemsEntity* entity = GetEntityWithItemInstanceId(_items, found);
    if (entity == nullptr || !entity->hasCellId()) return EPathProcessResult::Failed;
    DuderoEntity* cell = GetEntityWithCellId(_dudero, entity->cellId().Id);
    if (cell == nullptr || !cell->hasName()) return EPathProcessResult::Failed;

    // A path missing or empty counts as one starting elsewhere: it is laid again.
    const std::string& cellName = cell->name().Value;
    const bool startsAtCell =
        _dudero.hasUiPath() && !_dudero.uiPath().Value.empty() && _dudero.uiPath().Value.front() == cellName;
    if (!startsAtCell) {
        // The cell must come first, because the test above compares the front entry; with Window
        // in front the path would be laid again on every call.
        const std::string path[] = {cellName, Window()};
        DuderoContextExtensions::ReplaceUiPath(_dudero, path);
    } else if (!cell->isPointAt()) {
        cell->isPointAt(true);
    }
    if (!cell->isSelected()) return EPathProcessResult::InProgress;
    // Taken off here because Exit resets the path and the arrow but not this flag.
    cell->isPointAt(false);
    return EPathProcessResult::Success;
}

} // namespace Ecs::Tutorial
