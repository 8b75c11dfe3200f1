/*
 * Adds the organizer's buttons to a composition registry by name, so that they can be looked up as
 * strings. The names are the same as in the installable lists, and a rename has to reach all of
 * them.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/hud/organizer/buttons/OrganizerButtons.h"

namespace Registries {

// ShopOrganizerButton is left out, in line with its not being bound by any scene.
void RegisterOrganizerButtons(Composition::Registry& registry) {
    registry.Add<Ui::Hud::OrganizersButtons::StorageOrganizerButton>("StorageOrganizerButton");
    registry.Add<Ui::Hud::OrganizersButtons::QuestOrganizerButton>("QuestOrganizerButton");
    registry.Add<Ui::Hud::OrganizersButtons::MutationsOrganizerButton>("MutationsOrganizerButton");
    registry.Add<Ui::Hud::OrganizersButtons::InventoryOrganizerButton>("InventoryOrganizerButton");
    registry.Add<Ui::Hud::OrganizersButtons::BlueprintsOrganizerButton>("BlueprintsOrganizerButton");
    registry.Add<Ui::Hud::OrganizersButtons::BuildingOrganizerButton>("BuildingOrganizerButton");
}

} // namespace Registries
