/*
 * Registers the cell drawers with their factories, pools and views, the cell widget and two cell
 * systems in the composition registry, each under a string key.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/inventory/cells/CellDragAndDrop.h"
#include "ui/inventory/cells/CellDrawers.h"
#include "ui/inventory/cells/CellWidgets.h"
#include "ui/inventory/cells/SlotDrawers.h"

namespace Registries {

// The three drawers go in through AddProduct and everything else through Add; a new drawer should
// follow the same split, with its factory, pool and view beside it.
void RegisterCellsUi(Composition::Registry& registry) {
    registry.Add<Ui::InventoryUi::CellDraggableSystem>("CellDraggableSystem");
    registry.AddProduct<Ui::InventoryUi::CellDrawer>("CellDrawer");
    registry.Add<Ui::InventoryUi::CellDrawerFactory>("CellDrawerFactory");
    registry.Add<Ui::InventoryUi::CellDrawerPool>("CellDrawerPool");
    registry.Add<Ui::InventoryUi::CellDrawerView>("CellDrawerView");
    registry.Add<Ui::InventoryUi::CellDrawerWidget>("CellDrawerWidget");
    registry.AddProduct<Ui::InventoryUi::CellSlotDrawer>("CellSlotDrawer");
    registry.Add<Ui::InventoryUi::CellSlotDrawerFactory>("CellSlotDrawerFactory");
    registry.Add<Ui::InventoryUi::CellSlotDrawerPool>("CellSlotDrawerPool");
    registry.Add<Ui::InventoryUi::CellSlotDrawerView>("CellSlotDrawerView");
    // The key repeats the class name letter for letter, so a rename has to change both.
    registry.Add<Ui::InventoryUi::CellRaycastTargerEnablerSystem>("CellRaycastTargerEnablerSystem");
    registry.AddProduct<Ui::InventoryUi::ClothCellDrawer>("ClothCellDrawer");
    registry.Add<Ui::InventoryUi::ClothCellDrawerFactory>("ClothCellDrawerFactory");
    registry.Add<Ui::InventoryUi::ClothCellDrawerPool>("ClothCellDrawerPool");
    registry.Add<Ui::InventoryUi::ClothCellDrawerView>("ClothCellDrawerView");
}

} // namespace Registries
