/*
 * Lists the HUD classes for the composition, each entry pairing a string name with a class. The
 * entries stand outside any namespace, so every class is written with its full path from Ui, while
 * the string holds only the bare class name. Two classes of the same name in different namespaces
 * would thus end up with the same string, and here each string appears once. A new entry also
 * needs the header that declares its class among the includes above.
 */
#pragma once

// The HUD's bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/hud/ChangeWeaponPresenter.h"
#include "ui/hud/PlayerGoToExitPresenter.h"
#include "ui/hud/StandInWindows.h"
#include "ui/hud/TurretHudPanelPresenter.h"
#include "ui/hud/exit/GotoLocationListener.h"
#include "ui/hud/exit/PlayerGoToExitPanel.h"
#include "ui/hud/exit/PlayerGotoModel.h"
#include "ui/hud/feed/HudPresenters.h"
#include "ui/hud/feed/PlayerStatusFeed.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"
#include "ui/hud/organizer/OrganizerSystems.h"
#include "ui/hud/organizer/OrganizersMarksController.h"
#include "ui/hud/panels/ActionsHudPanel.h"
#include "ui/hud/panels/GraphicStatusPanel.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "ui/hud/panels/PowerBarPanel.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/hud/world/WorldIconsPanel.h"

// The string is typed separately from the class, so renaming a class means changing both halves of
// its entry.
VARNHOLT_INSTALLABLE("RefreshUmpirePlayerSystem", Ui::Hud::RefreshUmpirePlayerSystem);
VARNHOLT_INSTALLABLE("RefreshNameSystem", Ui::Hud::RefreshNameSystem);
VARNHOLT_INSTALLABLE("PowerChangedUpdateSystem", Ui::Hud::PowerChangedUpdateSystem);
VARNHOLT_INSTALLABLE("PlayerNameUpdateListener", Ui::Hud::PlayerNameUpdateListener);
VARNHOLT_INSTALLABLE("HealthBarListener", Ui::Hud::HealthBarListener);
VARNHOLT_INSTALLABLE("ExperiencePanelListener", Ui::Hud::ExperiencePanelListener);
// Spelled without the "s" that EquipmentsStatusPanelPresenter has further down. Each string
// follows its own class exactly, so the two spellings must not be evened out here alone.
VARNHOLT_INSTALLABLE("EquipmentStatusPanelListener", Ui::Hud::EquipmentStatusPanelListener);
VARNHOLT_INSTALLABLE("HealthBarModel", Ui::Hud::HealthBarModel);
VARNHOLT_INSTALLABLE("HealthBarPresenter", Ui::Hud::HealthBarPresenter);
VARNHOLT_INSTALLABLE("PlayerNamePanelModel", Ui::Hud::PlayerNamePanelModel);
VARNHOLT_INSTALLABLE("PlayerNamePanelPresenter", Ui::Hud::PlayerNamePanelPresenter);
VARNHOLT_INSTALLABLE("PowerBarPanelModel", Ui::Hud::PowerBarPanelModel);
VARNHOLT_INSTALLABLE("PowerBarPanelPresenter", Ui::Hud::PowerBarPanelPresenter);
VARNHOLT_INSTALLABLE("ExperiencePanelPresenter", Ui::Hud::ExperiencePanelPresenter);
VARNHOLT_INSTALLABLE("EquipmentsStatusPanelPresenter", Ui::Hud::EquipmentsStatusPanelPresenter);
VARNHOLT_INSTALLABLE("QuickUsePanelPresenter", Ui::Hud::QuickUsePanelPresenter);
VARNHOLT_INSTALLABLE("GraphicStatusPanelPresenter", Ui::Hud::GraphicStatusPanelPresenter);
VARNHOLT_INSTALLABLE("GraphicStatusPanelListener", Ui::Hud::GraphicStatusPanelListener);
VARNHOLT_INSTALLABLE("RewardItemsFiller", Ui::Hud::RewardItemsFiller);
// The presenter holds the properties through which the actions panel, its model and the combat
// systems meet. It offers itself as IDisposable, and its Dispose puts the primary action back to
// None.
VARNHOLT_INSTALLABLE("ActionHudPanelPresenter", Ui::Hud::ActionHudPanelPresenter);
VARNHOLT_INSTALLABLE("ActionHudPanelModel", Ui::Hud::ActionHudPanelModel);
VARNHOLT_INSTALLABLE("ActionsHudPanel", Ui::Hud::ActionsHudPanel);
VARNHOLT_INSTALLABLE("PlayerGoToExitPresenter", Ui::Hud::PlayerGoToExitPresenter);
VARNHOLT_INSTALLABLE("PlayerGoToExitPanel", Ui::Hud::PlayerGoToExitPanel);
// This class and its die listener write "Goto", while the presenter and panel above write "GoTo".
// A search for one spelling misses the other.
VARNHOLT_INSTALLABLE("PlayerGotoModel", Ui::Hud::PlayerGotoModel);
VARNHOLT_INSTALLABLE("PlayerGotoModelDieListener", Ui::Hud::PlayerGotoModelDieListener);
VARNHOLT_INSTALLABLE("GotoLocationListener", Ui::Hud::GotoLocationListener);
VARNHOLT_INSTALLABLE("FindExitPathAnalytics", Ui::Hud::FindExitPathAnalytics);
// Also offered as IDisposable. Disposing it disposes its three events and four properties.
VARNHOLT_INSTALLABLE("ChangeWeaponPresenter", Ui::Hud::ChangeWeaponPresenter);
// From here on some entries leave Ui::Hud: this one is in Ui::TurretHud, and the two world icon
// classes are in Ui::WorldIcons.
VARNHOLT_INSTALLABLE("TurretHudPanelPresenter", Ui::TurretHud::TurretHudPanelPresenter);
VARNHOLT_INSTALLABLE("WorldIconsPanelModel", Ui::WorldIcons::WorldIconsPanelModel);
VARNHOLT_INSTALLABLE("WorldIconsPanel", Ui::WorldIcons::WorldIconsPanel);
// The two windows sit directly in Ui, without a namespace of their own.
VARNHOLT_INSTALLABLE("InventoryWindow", Ui::InventoryWindow);
VARNHOLT_INSTALLABLE("PlayerMutationWindow", Ui::PlayerMutationWindow);
VARNHOLT_INSTALLABLE("OrganizerHudPanelPresenter", Ui::Hud::OrganizerHudPanelPresenter);
VARNHOLT_INSTALLABLE("OrganizerHudPanelModel", Ui::Hud::OrganizerHudPanelModel);
VARNHOLT_INSTALLABLE("HudOrganizersNewMarkChangedSystem", Ui::Hud::HudOrganizersNewMarkChangedSystem);
VARNHOLT_INSTALLABLE("UpgradeArrowActiveChangedSystem", Ui::Hud::UpgradeArrowActiveChangedSystem);
VARNHOLT_INSTALLABLE("UpgradeArrowActiveOnContainersChangedSystem",
                     Ui::Hud::UpgradeArrowActiveOnContainersChangedSystem);
// The controller is in Ui::Organizers, unlike the organizer presenter and model, which are in
// Ui::Hud.
VARNHOLT_INSTALLABLE("OrganizersMarksController", Ui::Organizers::OrganizersMarksController);
