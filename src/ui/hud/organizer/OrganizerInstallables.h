/*
 * Pairs names with the organizer classes the composition can build: the presenter and model, the
 * systems, the buttons and the marks controller. Each string repeats its class name without the
 * namespace, so a renamed class needs both halves changed. The panel itself and the shop button
 * have no entry here.
 */
#pragma once

// The HUD organizer's bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/hud/organizer/OrganizerButtons.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"
#include "ui/hud/organizer/OrganizerSystems.h"
#include "ui/hud/organizer/OrganizersMarksController.h"

// The model and the panel each hold a reference to this presenter; they must get the same
// instance, or taps and marks never meet.
VARNHOLT_INSTALLABLE("OrganizerHudPanelPresenter", Ui::Hud::OrganizerHudPanelPresenter);
VARNHOLT_INSTALLABLE("OrganizerHudPanelModel", Ui::Hud::OrganizerHudPanelModel);
VARNHOLT_INSTALLABLE("HudOrganizersNewMarkChangedSystem", Ui::Hud::HudOrganizersNewMarkChangedSystem);
// The two arrow systems belong together: one follows the player's coins, the other the equipped
// gear. Without either, the arrow goes stale when its side changes.
VARNHOLT_INSTALLABLE("UpgradeArrowActiveChangedSystem", Ui::Hud::UpgradeArrowActiveChangedSystem);
VARNHOLT_INSTALLABLE("UpgradeArrowActiveOnContainersChangedSystem", Ui::Hud::UpgradeArrowActiveOnContainersChangedSystem);
VARNHOLT_INSTALLABLE("StorageOrganizerButton", Ui::Hud::OrganizersButtons::StorageOrganizerButton);
VARNHOLT_INSTALLABLE("QuestOrganizerButton", Ui::Hud::OrganizersButtons::QuestOrganizerButton);
VARNHOLT_INSTALLABLE("MutationsOrganizerButton", Ui::Hud::OrganizersButtons::MutationsOrganizerButton);
VARNHOLT_INSTALLABLE("InventoryOrganizerButton", Ui::Hud::OrganizersButtons::InventoryOrganizerButton);
VARNHOLT_INSTALLABLE("BlueprintsOrganizerButton", Ui::Hud::OrganizersButtons::BlueprintsOrganizerButton);
VARNHOLT_INSTALLABLE("BuildingOrganizerButton", Ui::Hud::OrganizersButtons::BuildingOrganizerButton);
VARNHOLT_INSTALLABLE("OrganizersMarksController", Ui::Organizers::OrganizersMarksController);
