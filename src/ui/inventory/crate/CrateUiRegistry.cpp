/*
 * Enters the crate interface's classes in the composition registry, each under a fixed text name.
 * The panel goes through AddPanel, while its presenter, the drawer provider, the analytics and the
 * slot machine window are added to the registry directly.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/inventory/crate/ContainerDrawerPanels.h"
#include "ui/inventory/crate/CrateAnalytics.h"
#include "ui/inventory/crate/CratePanel.h"
#include "ui/inventory/crate/HolderSlotMachineWindow.h"

namespace Registries {

void RegisterCrateUi(Composition::Registry& registry) {
    registry.Add<Ui::InventoryUi::ContainerDrawerPanelProvider>("ContainerDrawerPanelProvider");
    registry.Add<Ecs::Analytics::CrateAnalytics>("CrateAnalytics");
    Tarvesk::Windows::AddPanel<Ui::Organizers::CratePanel>(registry, "CratePanel");
    registry.Add<Ui::Organizers::CratePanelPresenter>("CratePanelPresenter");
    registry.Add<Ui::Offers::HolderSlotMachineWindow>("HolderSlotMachineWindow");
}

} // namespace Registries
