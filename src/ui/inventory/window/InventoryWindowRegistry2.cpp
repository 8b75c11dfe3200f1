// The inventory window's chest-station panels, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/inventory/window/ChestStation.h"
#include "ui/inventory/window/ChestStationPanel.h"

namespace Registries {

// The description, the items and the station itself each bring a model, a panel and a presenter,
// and ChestVipOfferOpenProcessor stands alone. A new part of the station would normally add three
// lines.
void RegisterInventoryWindow2(Composition::Registry& registry) {
    registry.Add<Ui::Organizers::ChestDescriptionModel>("ChestDescriptionModel");
    registry.Add<Ui::Organizers::ChestDescriptionPanel>("ChestDescriptionPanel");
    registry.Add<Ui::Organizers::ChestDescriptionPresenter>("ChestDescriptionPresenter");
    registry.Add<Ui::Organizers::ChestItemsModel>("ChestItemsModel");
    registry.Add<Ui::Organizers::ChestItemsPanel>("ChestItemsPanel");
    registry.Add<Ui::Organizers::ChestItemsPresenter>("ChestItemsPresenter");
    registry.Add<Ui::Organizers::ChestStationModel>("ChestStationModel");
    // Only the station's panel goes through AddPanel; the description and items panels use plain
    // Add. It is also the only one of the three whose view RegisterInventoryWindowPanels registers
    // as a template.
    Tarvesk::Windows::AddPanel<Ui::Organizers::ChestStationPanel>(registry, "ChestStationPanel");
    registry.Add<Ui::Organizers::ChestStationPresenter>("ChestStationPresenter");
    registry.Add<Ui::Organizers::ChestVipOfferOpenProcessor>("ChestVipOfferOpenProcessor");
}

} // namespace Registries
