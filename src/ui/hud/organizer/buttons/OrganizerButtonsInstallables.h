#pragma once

// The HUD organizer's buttons. The composition includes this file into its registry
// (composition/InstallableClasses.h); the shop button is bound by no scene.

#include "composition/catalog/Installable.h"
#include "ui/hud/organizer/buttons/OrganizerButtons.h"

VARNHOLT_INSTALLABLE("StorageOrganizerButton", Ui::Hud::OrganizersButtons::StorageOrganizerButton);
VARNHOLT_INSTALLABLE("QuestOrganizerButton", Ui::Hud::OrganizersButtons::QuestOrganizerButton);
VARNHOLT_INSTALLABLE("MutationsOrganizerButton", Ui::Hud::OrganizersButtons::MutationsOrganizerButton);
VARNHOLT_INSTALLABLE("InventoryOrganizerButton", Ui::Hud::OrganizersButtons::InventoryOrganizerButton);
VARNHOLT_INSTALLABLE("BlueprintsOrganizerButton", Ui::Hud::OrganizersButtons::BlueprintsOrganizerButton);
VARNHOLT_INSTALLABLE("BuildingOrganizerButton", Ui::Hud::OrganizersButtons::BuildingOrganizerButton);
