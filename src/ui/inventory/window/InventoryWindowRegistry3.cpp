// The inventory window's cell unlocking and the systems that refresh its containers, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/inventory/window/ContainerCellsRefresh.h"
#include "ui/inventory/window/InventoryCells.h"
#include "ui/inventory/window/UnlockCellWidgets.h"
#include "ui/inventory/window/UnlockCells.h"

namespace Registries {

// These bindings complete those of RegisterInventoryWindow and do not stand alone: the big unlock
// widget, for one, is bound there, next to the cell factory and the pool of cells.
void RegisterInventoryWindow3(Composition::Registry& registry) {
    registry.Add<Ui::Organizers::UnlockCellSmallWidget>("UnlockCellSmallWidget");
    registry.Add<Ui::Organizers::UnlockCellWidget>("UnlockCellWidget");
    registry.Add<Ui::Organizers::UnlockCellWidgetsPool>("UnlockCellWidgetsPool");
    registry.Add<Ui::Organizers::UnlockCellsFactory>("UnlockCellsFactory");
    registry.Add<Ui::Organizers::UnlockCellsController>("UnlockCellsController");
    registry.Add<Ui::Organizers::UnlockSlotsAnalytics>("UnlockSlotsAnalytics");
    // InventoryPanelModel, bound in RegisterInventoryWindow, keeps a reference to this controller,
    // so the inventory panel cannot be resolved unless this function has run too.
    registry.Add<Ui::Organizers::UnlockCellsPopupController>("UnlockCellsPopupController");
    registry.Add<Ui::Organizers::UpdateChestContainerSystem>("UpdateChestContainerSystem");
    registry.Add<Ui::Organizers::UpdateContainerSystem>("UpdateContainerSystem");
}

} // namespace Registries
