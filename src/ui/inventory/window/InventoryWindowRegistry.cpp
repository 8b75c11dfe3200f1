// The inventory window's classes as the installers bind them (its chest-station panels and cell
// unlocking are InventoryWindowRegistry2's and 3's, so no one unit instantiates them all).

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/PlayerMutationWindow.h"
#include "ui/inventory/window/BackpackSlotsBonus.h"
#include "ui/inventory/window/ContainerCellsRefresh.h"
#include "ui/inventory/window/InventoryCells.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/inventory/window/InventoryWindow.h"
#include "ui/inventory/window/MutationUpgradeWindow.h"
#include "ui/inventory/window/OrganizerContextMenuModel.h"
#include "ui/inventory/window/OrganizerContextMenuPanel.h"
#include "ui/inventory/window/OrganizerHelpers.h"
#include "ui/inventory/window/OrganizerPanels.h"
#include "ui/inventory/window/ShowBrokenCellMessage.h"
#include "ui/inventory/window/StationCells.h"
#include "ui/inventory/window/UnlockCellWidgets.h"

namespace Registries {

// Every key is its class's name without the namespace, so Ui::MutationUpgradeWindow, which lies
// outside Organizers, is simply "MutationUpgradeWindow". The lines run alphabetically by key and
// not by dependency.
void RegisterInventoryWindow(Composition::Registry& registry) {
    registry.Add<Ui::Organizers::CellBuilder>("CellBuilder");
    registry.Add<Ui::Organizers::CellsPool>("CellsPool");
    registry.Add<Ui::Organizers::ContainerCellsBuilder>("ContainerCellsBuilder");
    registry.Add<Ui::Organizers::ContainerCellsController>("ContainerCellsController");
    registry.Add<Ui::Organizers::ContextMenuFlipper>("ContextMenuFlipper");
    registry.Add<Ui::Organizers::ContextMenuTracker>("ContextMenuTracker");
    registry.Add<Ui::Organizers::EnlargeBackpackWhenAdvertiseIsWatchedSystem>(
        "EnlargeBackpackWhenAdvertiseIsWatchedSystem");
    registry.Add<Ui::Organizers::InventoryCellFacade>("InventoryCellFacade");
    registry.Add<Ui::Organizers::InventoryCellFactory>("InventoryCellFactory");
    registry.Add<Ui::Organizers::InventoryCellsSettingsBuilder>("InventoryCellsSettingsBuilder");
    registry.Add<Ui::Organizers::InventoryFlipper>("InventoryFlipper");
    // The four classes that go through AddPanel here are the ones from this namespace that
    // InventoryWindow::Rows adds as panels; the models and presenters behind them use plain Add.
    Tarvesk::Windows::AddPanel<Ui::Organizers::InventoryPanel>(registry, "InventoryPanel");
    // The model keeps a reference to UnlockCellsPopupController, which RegisterInventoryWindow3
    // binds, so resolving it takes both functions.
    registry.Add<Ui::Organizers::InventoryPanelModel>("InventoryPanelModel");
    // InventoryPanel and InventoryPanelModel each keep a reference to this presenter and meet
    // through its properties, so they must be given the same instance.
    registry.Add<Ui::Organizers::InventoryPresenter>("InventoryPresenter");
    registry.Add<Ui::Organizers::InventoryUnlockSlotsProvider>("InventoryUnlockSlotsProvider");
    // Its constructor needs OrganizerHeaderPanel, ContextMenuTracker and InventoryFlipper, all
    // bound in this function, and CharacterPanelPresenter, which this function does not bind.
    registry.Add<Ui::Organizers::InventoryWindow>("InventoryWindow");
    registry.Add<Ui::MutationUpgradeWindow>("MutationUpgradeWindow");
    registry.Add<Ui::Organizers::OnBackpackChangeListener>("OnBackpackChangeListener");
    registry.Add<Ui::Organizers::OrganizerContextMenuModel>("OrganizerContextMenuModel");
    // The key differs from the name of the same panel in InventoryWindow's table, where its row is
    // called "ItemContextMenuPanel"; changing one does not change the other.
    Tarvesk::Windows::AddPanel<Ui::Organizers::OrganizerContextMenuPanel>(registry, "OrganizerContextMenuPanel");
    Tarvesk::Windows::AddPanel<Ui::Organizers::OrganizerHeaderPanel>(registry, "OrganizerHeaderPanel");
    Tarvesk::Windows::AddPanel<Ui::Organizers::OrganizerPanel>(registry, "OrganizerPanel");
    registry.Add<Ui::Organizers::OrganizerPanelPresenter>("OrganizerPanelPresenter");
    registry.Add<Ui::PlayerMutationWindow>("PlayerMutationWindow");
    registry.Add<Ui::Organizers::ShowBrokenCellMessageSystem>("ShowBrokenCellMessageSystem");
    // Of the three locked-cell widgets only the big one is bound here; UnlockCellWidget and
    // UnlockCellSmallWidget are bound in RegisterInventoryWindow3.
    registry.Add<Ui::Organizers::UnlockCellBigWidget>("UnlockCellBigWidget");
    registry.Add<Ui::Organizers::UpdateMotorcycleUiContainerSystem>("UpdateMotorcycleUiContainerSystem");
}

} // namespace Registries
