/*
 * Builds the project's configuration record and hands its tables out to the container's
 * installers. Load passes one record through three loading parts in turn, and each Fill method
 * then gives a chosen set of members to the installer it receives, every one under a slot name.
 * The Fill methods are const and expect a record that Load has completed, since a default-made one
 * holds null pointers. Not every table leaves this way: Dialogues and Stashes, for instance, have
 * no slot here.
 */
#include "composition/ProjectContent.h"

#include "ai/navigation/GoToPointSettings.h"
#include "combat/weapons/WeaponSettings.h"
#include "composition/ASettingsAssetInstaller.h"
#include "composition/LocalNotificationInstaller.h"
#include "composition/ProjectContentParts.h"
#include "creatures/motion/RootMotionSystems.h"
#include "persistence/cloud/ServerSaveSettings.h"
#include "services/aliases/AliasConfig.h"
#include "ui/controls/MoveDoubleAxis.h"
#include "ui/framework/windows/keys/OptionsLinks.h"
#include "ui/playercreation/PlayerCreatingSettings.h"

#include <filesystem>
#include <memory>

namespace Ecs::Bootstrap {

// An exception from any part passes straight through and the partly filled record is destroyed
// with it, so a caller gets a completed record or none.
ProjectContent ProjectContent::Load(const std::filesystem::path& content, const std::filesystem::path& resources) {
    ProjectContent loaded;
    ProjectContentParts::LoadRules(loaded, content);
    ProjectContentParts::LoadWorld(loaded, content);
    // Has to stay last: it dereferences loaded.Inventory to resolve the stations' blueprints, so
    // an earlier part must have set that table.
    ProjectContentParts::LoadProgress(loaded, content, resources);
    return loaded;
}

// The slot names are plain strings that the compiler checks against nothing, so renaming a member
// does not rename its slot.
void ProjectContent::FillPrefabs(Composition::ASettingsAssetInstaller& prefabs) const {
    prefabs.Set("_startingInventory", StartingInventory);
    prefabs.Set("_locations", Locations);
    prefabs.Set("_vipDatabase", Vip);
    prefabs.Set("_offerSettings", OfferSettings);
    prefabs.Set("_character", Characters);
    prefabs.Set("_sound", Sound);
    prefabs.Set("_audioMixer", AudioMixer);
    prefabs.Set("_npc", Npcs);
    prefabs.Set("_aliasConfig", AliasConfig);
    prefabs.Set("_quests", Quests);
    prefabs.Set("_incidents", Incidents);
    prefabs.Set("_impulse", Impulses);
    prefabs.Set("_fsmBlueprintsDatabase", FsmBlueprints);
    prefabs.Set("_scenarioDatabase", Scenarios);
    prefabs.Set("_projectile", Projectiles);
    prefabs.Set("_styleConfig", Styles);
    prefabs.Set("_playTimeRewards", PlayTimeRewards);
    prefabs.Set("_noiseSources", NoiseSources);
    prefabs.Set("_tutorialSteps", TutorialSteps);
    prefabs.Set("_stations", Stations);
    prefabs.Set("_drawings", Drawings);
    prefabs.Set("_petCompanionSettings", PetCompanion);
    prefabs.Set("_raidDatabase", Raids);
    prefabs.Set("_arenaDatabase", Arena);
}

// Inventory is the same object the stations' blueprints were taken from during loading.
void ProjectContent::FillTrade(Composition::ASettingsAssetInstaller& trade) const {
    trade.Set("_productsDatabase", Products);
    trade.Set("_inventoryDatabase", Inventory);
}

// Five entries are made afresh on each call instead of being loaded. Two installers filled from
// one record are handed the same loaded tables but separate instances of those five.
void ProjectContent::FillSettings(Composition::ASettingsAssetInstaller& settings) const {
    settings.Set("_containerSettingsDatabase", ContainerSettings);
    settings.Set("_options", OptionsLinks);
    settings.Set("_geoServiceSettings", GeoService);
    // The class's own values: placeholder endpoints that never resolve, until the service exists.
    settings.Set("_serverSaveSettings", std::make_shared<Zelk::ServerSave::ServerSaveSettings>());
    settings.Set("_productAnalyticsApiSettings", ProductAnalytics);
    settings.Set("_locationPreviewSettings", LocationPreviews);
    settings.Set("_cloudsSettings", Clouds);
    // Adverts is a value member read from one file; its two halves go to separate slots.
    settings.Set("_mediationSettings", Adverts.Mediation);
    settings.Set("_adNetworkSettings", Adverts.AdNetwork);
    settings.Set("_refillingItems", RefillingItems);
    settings.Set("_miscellaneousSettings", Miscellaneous);
    settings.Set("_platformSpecificSettings", PlatformSpecific);
    settings.Set("_localNotificationSettings", LocalNotifications);
    settings.Set("_remoteContentSettings", RemoteContent);
    settings.Set("_dropboxSettings", Dropboxes);
    settings.Set("_combatPowerUiSettings", CombatPowerUi);
    settings.Set("_playerCreatingModel", PlayerCreatingModel);
    settings.Set("_playerCreatingSettings", PlayerCreatingSettings);
    settings.Set("_helpMessagesSettings", HelpMessages);
    settings.Set("_debugSettings", Debug);
    // The class's own values: the content ships no walking settings of its own.
    settings.Set("_goToPointSettings", std::make_shared<Ecs::Games::Agents::GoToPointSettings>());
    // Nor any locomotion blends: the class's own.
    settings.Set("_rotate", std::make_shared<Ecs::Games::Agents::AgentRotateByRootMotionSystem::Settings>());
    // Nor any weapon-change settings: every change plays its clips.
    settings.Set("_switchWeapon", std::make_shared<Ui::Controls::SwitchWeaponSettings>());
    // Nor any joystick response: the straight line.
    settings.Set("_movement", std::make_shared<Ui::Controls::MoveDoubleAxis::Settings>());
}

} // namespace Ecs::Bootstrap
