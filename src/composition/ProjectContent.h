#pragma once

// The members are shared tables, so this header names their types only; ProjectContent.cpp reads
// them, and what reads a table includes its header.

#include "economy/adverts/AdvertSettings.h"
#include "platform/audio/AudioContent.h"

#include <filesystem>
#include <memory>

namespace Aliases {
class AliasConfig;
}
namespace Composition {
class ASettingsAssetInstaller;
}
namespace Dialogs {
class DialogsDatabase;
}
namespace Ecs {
class UiPrefabs;
}
namespace Ecs::Building {
class BuildingGridBehaviour;
class BuildingParticlesBehaviour;
class BuildingPrefabsDatabase;
class DynamicMeshListDatabase;
class MeshRendererBehaviour;
class BuildingsDatabaseAsset;
} // namespace Ecs::Building
namespace Ecs::Building::Ui {
class SelectBuildingBehaviour;
}
namespace Ecs::Combat {
class ProjectileDatabase;
}
namespace Ecs::Databases {
class ContainerSettingsDatabase;
}
namespace Ecs::Duderos::Tutorial {
class TutorialData;
class TutorialStepsData;
} // namespace Ecs::Duderos::Tutorial
namespace Ecs::Fsm {
class FsmBlueprintsDatabase;
class FsmDependencies;
} // namespace Ecs::Fsm
namespace Ecs::Scenario {
class ScenarioDatabase;
}
namespace Ecs::Abilities {
class AbilitiesDatabase;
} // namespace Ecs::Abilities
namespace Ui::HelpMessage::Configs {
class HelpMessagesSettingsConfig;
}
namespace Ecs::Npc::Ai::BehaviourTrees {
class BehaviourTreeDependencies;
class TreeTableInstaller;
} // namespace Ecs::Npc::Ai::BehaviourTrees
namespace Ecs::Games {
struct AnimationsDatabase;
class NoiseSourcesDatabase;
struct PetCompanionSettings;
struct RadarSettings;
} // namespace Ecs::Games
namespace Ecs::Loot {
struct LootSpawnConfig;
}
namespace Ecs::Maps {
class MapConfig;
class MapLocationButtonStyles;
} // namespace Ecs::Maps
namespace Ecs::Npc {
class NpcDatabase;
}
namespace Ecs::Raids {
class RaidDatabase;
}
namespace Ecs::Incidents {
class IncidentsDatabase;
}

namespace Ecs::Quests {
class QuestsDatabase;
}
namespace Ecs::RemoteContent {
struct AssetReferencesDatabaseAsset;
struct PrewarmObjectsDatabase;
struct RemoteContentSettings;
} // namespace Ecs::RemoteContent
namespace Ecs::Sound {
class SoundDatabaseAsset;
}
namespace Ecs::Structures {
class ActionsDatabase;
class DarknessSettings;
namespace TimesOfDay {
class TimeOfDayDatabase;
}
} // namespace Ecs::Structures
namespace Ecs::Umpire {
class CharacterDatabase;
}
namespace Ecs::Umpire::Systems {
struct StartingInventoryAsset;
}
namespace Ecs::Analytics {
class AttributionSettings;
}
namespace Ecs::Upgrade {
class LegacyStoreSettings;
}
namespace Ui::CombatPowerPanel {
class CombatPowerUiSettings;
}
namespace Ui::PlayerCreation {
class PlayerCreatingModel;
class PlayerCreatingSettings;
} // namespace Ui::PlayerCreation
namespace Ui::Mutations {
class MutationSettingsDatabase;
}
namespace Ui::Dropboxes {
class DropboxSettings;
}
namespace GameSettings {
class MiscellaneousSettings;
class PlatformSpecificSettings;
} // namespace GameSettings
namespace Map::Configs {
class CloudsSettings;
class LocationPreviewSettings;
} // namespace Map::Configs
namespace Plan {
class LocationsDatabase;
}
namespace Platform::Ui {
class ViewTemplates;
}
namespace Zelk::LocalNotification {
struct LocalNotificationSettingsAsset;
}
namespace Zelk::Debugging {
class DebugSettings;
}
namespace RefillingItems {
class RefillingItemDatabase;
}
namespace Stash {
class StashDatabaseAsset;
}
namespace Stations {
class SleepConfig;
class StationsDatabaseAsset;
} // namespace Stations
namespace Storekeeper {
class IconsByTheirNameDatabase;
class InventoryDatabase;
class ItemIconsDatabase;
} // namespace Storekeeper
namespace Storekeeper::Weapons {
class ImpulseDatabase;
}
namespace TradeImplementation::Assets {
class ProductsDatabaseAsset;
}
namespace Ui::Arena {
class ArenaDatabaseAsset;
}
namespace Ui::Drawings {
class DrawingsDatabase;
}
namespace Ui::Offers::Database {
class OfferSettingsDatabase;
}
namespace Ui::PlayTimeReward {
class PlayTimeRewardsDatabase;
}
namespace Ecs::Subscriptions {
class SubscriptionDatabase;
}
namespace Ui::Hud {
struct ScaleAnimationSettings;
}
namespace Ui::Subscriptions {
class VipDatabase;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Ui::UpdateGameVersionInfo {
class UpdateGameVersionInfoDatabase;
}
namespace Ui::Windows {
class OptionsLinks;
}
namespace Zelk::TweenEditor {
class TweenAnimationAssets;
}
namespace Zelk::Analytics::Gdpr {
class GeoServiceSettings;
}
namespace Zelk::Analytics::Wrappers {
class ProductAnalyticsSettings;
}

namespace Ecs::Bootstrap {

// The configuration assets of the project container, read from the content folder. Loading checks
// every table and throws on the first fault, naming the file.
struct ProjectContent {
    std::shared_ptr<Ecs::Umpire::Systems::StartingInventoryAsset> StartingInventory;
    std::shared_ptr<Ecs::Umpire::CharacterDatabase> Characters;
    std::shared_ptr<Ecs::Npc::NpcDatabase> Npcs;
    std::shared_ptr<Ecs::Quests::QuestsDatabase> Quests;
    std::shared_ptr<Ecs::Incidents::IncidentsDatabase> Incidents;
    std::shared_ptr<Plan::LocationsDatabase> Locations;
    std::shared_ptr<Ecs::Databases::ContainerSettingsDatabase> ContainerSettings;
    // "items/": the item tables, the item icons, the interface's icons by name and the camera impulses.
    std::shared_ptr<::Storekeeper::InventoryDatabase> Inventory;
    std::shared_ptr<::Storekeeper::ItemIconsDatabase> ItemIcons;
    std::shared_ptr<::Storekeeper::IconsByTheirNameDatabase> Icons;
    std::shared_ptr<::Storekeeper::Weapons::ImpulseDatabase> Impulses;
    // "items/aliases.json": the authored aliases of items, trade items and text keys.
    std::shared_ptr<::Aliases::AliasConfig> AliasConfig;
    // "sound/sounds.json": the sound tables.
    std::shared_ptr<Ecs::Sound::SoundDatabaseAsset> Sound;
    // "sound/audio.json": the clips and mixers, registered with the asset system at start, and the
    // game's main mixer ("Audio/Main") among them.
    Platform::Audio::AudioAssets Audio;
    std::shared_ptr<Platform::Audio::AudioMixer> AudioMixer;
    // "sound/noise_sources.json": the noises weapons and tools make, which creatures hear.
    std::shared_ptr<Ecs::Games::NoiseSourcesDatabase> NoiseSources;
    // "scenes/asset_references.json": the object templates the scenes instantiate by name, the
    // weapon models by their items among them.
    std::shared_ptr<Ecs::RemoteContent::AssetReferencesDatabaseAsset> AssetReferences;
    // "ui/ui_prefabs.json": the gameplay and map scenes' interface asset, with the icons by name.
    std::shared_ptr<Ecs::UiPrefabs> UiPrefabs;
    std::shared_ptr<Ecs::Fsm::FsmBlueprintsDatabase> FsmBlueprints;
    // "scenarios/scenarios.json": the scenarios in authoring order, over the scenario machines of "fsm/".
    std::shared_ptr<Ecs::Scenario::ScenarioDatabase> Scenarios;
    // "combat/": what each projectile kind makes.
    std::shared_ptr<Ecs::Combat::ProjectileDatabase> Projectiles;
    // "ui/": the colours of the interface by kind of thing.
    std::shared_ptr<Ui::Styles::StyleConfig> Styles;
    // "ui/tween_animations.json": the interface's animation assets, which its templates play.
    std::shared_ptr<const Zelk::TweenEditor::TweenAnimationAssets> TweenAnimations;
    // Installed into the project container on its own: it binds itself.
    std::shared_ptr<Ecs::Upgrade::LegacyStoreSettings> LegacyStore;
    // The attribution SDK's key and application id, installed on its own the same way.
    std::shared_ptr<Ecs::Analytics::AttributionSettings> Attribution;
    // What the blueprints' conditions and values read of the running scene; it binds itself too.
    std::shared_ptr<Ecs::Fsm::FsmDependencies> FsmDependencies;
    // What the game's behaviour-tree tasks read of the running scene; it binds itself too.
    std::shared_ptr<Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeDependencies> TreeDependencies;
    // "trees/": the behaviour trees of creature abilities, read while the project container is built
    // (the trees tick over the engine's time and random source).
    std::shared_ptr<Ecs::Npc::Ai::BehaviourTrees::TreeTableInstaller> Trees;
    // "structures/": every action set and action kind; it binds itself, for every scene to read.
    std::shared_ptr<Ecs::Structures::ActionsDatabase> Actions;
    std::shared_ptr<Ecs::Structures::TimesOfDay::TimeOfDayDatabase> TimeOfDay;
    std::shared_ptr<Ecs::Structures::DarknessSettings> Darkness;
    // "building/buildings.json": everything the player can build; and the templates of its pieces.
    std::shared_ptr<Ecs::Building::BuildingsDatabaseAsset> Buildings;
    std::shared_ptr<Ecs::Building::BuildingPrefabsDatabase> BuildingPrefabs;
    // The wall meshes the nodes are drawn from, and the node renderer template.
    std::shared_ptr<Ecs::Building::DynamicMeshListDatabase> WallMeshes;
    std::shared_ptr<Ecs::Building::MeshRendererBehaviour> WallNodeRenderer;
    // The template of the burst of particles where a piece is put down.
    std::shared_ptr<Ecs::Building::BuildingParticlesBehaviour> BuildingParticles;
    // The templates of the placement grid and of the frame around the selected piece.
    std::shared_ptr<Ecs::Building::BuildingGridBehaviour> BuildingGrid;
    std::shared_ptr<Ecs::Building::Ui::SelectBuildingBehaviour> SelectionFrame;
    // "animation/animations.json": the humans' clips by action; it binds itself too.
    std::shared_ptr<Ecs::Games::AnimationsDatabase> Animations;
    // "rewards/": the play-time reward lists; "tutorial/": the locations whose tutorial is tracked.
    std::shared_ptr<Ui::PlayTimeReward::PlayTimeRewardsDatabase> PlayTimeRewards;
    // "offers/offer_settings.json": how offers are presented, the backpack offer rotation, the HUD's
    // paid buttons and the offer grid; its offer ids name the products asset's offer rows.
    std::shared_ptr<Ui::Offers::Database::OfferSettingsDatabase> OfferSettings;
    std::shared_ptr<Ecs::Duderos::Tutorial::TutorialStepsData> TutorialSteps;
    // "tutorial/tutorial_data.json": the items the tutorial's search steps send the player to fetch.
    std::shared_ptr<Ecs::Duderos::Tutorial::TutorialData> TutorialData;
    // "ui/options_links.json": the addresses of the pages the options screens and texts link to.
    std::shared_ptr<Ui::Windows::OptionsLinks> OptionsLinks;
    // "startup/geo_service.json": where the consent look-up asks; "startup/product_analytics.json":
    // how the product-analytics SDK starts.
    std::shared_ptr<Zelk::Analytics::Gdpr::GeoServiceSettings> GeoService;
    std::shared_ptr<Zelk::Analytics::Wrappers::ProductAnalyticsSettings> ProductAnalytics;
    // "store/products.json": the store's catalogue, which the trade installer fills its tables from.
    std::shared_ptr<TradeImplementation::Assets::ProductsDatabaseAsset> Products;
    // "store/adverts.json": the advert service's application keys and rewarded units.
    Advertising::AdvertSettings Adverts;
    // "stations/stations.json": the station definitions, over the item tables' blueprints.
    std::shared_ptr<::Stations::StationsDatabaseAsset> Stations;
    // "stations/drawings.json": which blueprint each drawing unlocks, and the drafts of an erased one.
    std::shared_ptr<Ui::Drawings::DrawingsDatabase> Drawings;
    // "dialogues/dialogues.json" with the scripts' bytes the build compiled into the resources folder.
    // Content loaded without a resources folder (tests that build no scripts) has no dialogue.
    std::shared_ptr<Dialogs::DialogsDatabase> Dialogues;
    // "ui/update_game_version_info.json": the update information, so far the end-of-content reward.
    std::shared_ptr<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase> UpdateGameVersionInfo;
    // "ui/map_location_button_styles.json": the map's marker style of each location state.
    std::shared_ptr<Ecs::Maps::MapLocationButtonStyles> MapLocationButtonStyles;
    // "ui/map_config.json": the map's zoom range and speed and the markers' sizes along it.
    std::shared_ptr<Ecs::Maps::MapConfig> MapConfig;
    // "locations/location_preview_settings.json": where each location's picture sits on its splash.
    std::shared_ptr<::Map::Configs::LocationPreviewSettings> LocationPreviews;
    std::shared_ptr<::Map::Configs::CloudsSettings> Clouds;
    // "store/subscriptions.json": what each subscription grants and how its window shows it.
    std::shared_ptr<Ecs::Subscriptions::SubscriptionDatabase> Subscriptions;
    // "store/vip.json": the VIP offer's product, showings and features.
    std::shared_ptr<Ui::Subscriptions::VipDatabase> Vip;
    // "stations/sleep_config.json": what a night in a bed restores and how long the bed rests.
    std::shared_ptr<::Stations::SleepConfig> Sleep;
    // "items/loot_spawn.json": where loot of a death or a throw lands.
    std::shared_ptr<Ecs::Loot::LootSpawnConfig> LootSpawn;
    // "offers/refilling_items.json": the trade items that refill by themselves; the energy must be there.
    std::shared_ptr<RefillingItems::RefillingItemDatabase> RefillingItems;
    // "offers/stashes.json": the stash table, bound with the gameplay managers' templates.
    std::shared_ptr<::Stash::StashDatabaseAsset> Stashes;
    // "startup/notification_settings.json": the local notifications' mode, badging and channels.
    std::shared_ptr<Zelk::LocalNotification::LocalNotificationSettingsAsset> LocalNotifications;
    // "startup/debug_settings.json": whether the developer overlay and aids show.
    std::shared_ptr<Zelk::Debugging::DebugSettings> Debug;
    // "startup/": the miscellaneous tuning values and the sign-in button's platform data.
    std::shared_ptr<GameSettings::MiscellaneousSettings> Miscellaneous;
    std::shared_ptr<GameSettings::PlatformSpecificSettings> PlatformSpecific;
    // "npc/pet_companion_settings.json": how far the pet strays and where beside the player it keeps.
    std::shared_ptr<Ecs::Games::PetCompanionSettings> PetCompanion;
    std::shared_ptr<Ui::Dropboxes::DropboxSettings> Dropboxes;
    std::shared_ptr<Ui::CombatPowerPanel::CombatPowerUiSettings> CombatPowerUi;
    // The character creation screen's choices and its default look.
    std::shared_ptr<Ui::PlayerCreation::PlayerCreatingSettings> PlayerCreatingSettings;
    std::shared_ptr<Ui::PlayerCreation::PlayerCreatingModel> PlayerCreatingModel;
    std::shared_ptr<Ui::Mutations::MutationSettingsDatabase> MutationSettings;
    std::shared_ptr<Ecs::Abilities::AbilitiesDatabase> Abilities;
    // "ui/help_messages.json": what each one-time help message shows.
    std::shared_ptr<Ui::HelpMessage::Configs::HelpMessagesSettingsConfig> HelpMessages;
    // "locations/raid_settings.json": the raid station and its full tank of fuel cans.
    std::shared_ptr<Ecs::Raids::RaidDatabase> Raids;
    // "arena/arena.json": the arena's levels, batches of waves, rewards and costs.
    std::shared_ptr<Ui::Arena::ArenaDatabaseAsset> Arena;
    // "ui/": the HUD radar's reach and the pressed buttons' scaling.
    std::shared_ptr<Ecs::Games::RadarSettings> Radar;
    std::shared_ptr<Ui::Hud::ScaleAnimationSettings> ScaleAnimation;
    // "ui/<Panel>.json": the views of the panels the full-screen windows share.
    std::shared_ptr<const Platform::Ui::ViewTemplates> CommonPanelViews;
    // "ui/DownloadPanel.json": the content download window's panel.
    std::shared_ptr<const Platform::Ui::ViewTemplates> DownloadPanelViews;
    // "ui/OptionsPanel.json": the options window's panel.
    std::shared_ptr<const Platform::Ui::ViewTemplates> OptionsPanelViews;
    // "startup/remote_content.json": the content server's address and the groups it offers.
    std::shared_ptr<Ecs::RemoteContent::RemoteContentSettings> RemoteContent;
    // "scenes/prewarm_objects.json": the pooled objects a gameplay scene loads in advance.
    std::shared_ptr<Ecs::RemoteContent::PrewarmObjectsDatabase> PrewarmObjects;

    static ProjectContent Load(const std::filesystem::path& content, const std::filesystem::path& resources = {});

    static std::shared_ptr<Dialogs::DialogsDatabase> LoadDialogues(const std::filesystem::path& list,
                                                                   const std::filesystem::path& resources);

    // {"All": [name, ...]}.
    static std::shared_ptr<Ecs::RemoteContent::PrewarmObjectsDatabase>
    ReadPrewarmObjects(const std::filesystem::path& file);
    // Every address is required: texts and the options window link to them.
    static std::shared_ptr<Ui::Windows::OptionsLinks> ReadOptionsLinks(const std::filesystem::path& file);
    // Every field is optional; an unknown one is refused.
    static std::shared_ptr<Zelk::Analytics::Gdpr::GeoServiceSettings> ReadGeoService(const std::filesystem::path& file);
    static std::shared_ptr<Zelk::Analytics::Wrappers::ProductAnalyticsSettings>
    ReadProductAnalytics(const std::filesystem::path& file);

    void FillPrefabs(Composition::ASettingsAssetInstaller& prefabs) const;
    void FillTrade(Composition::ASettingsAssetInstaller& trade) const;
    void FillSettings(Composition::ASettingsAssetInstaller& settings) const;
};

} // namespace Ecs::Bootstrap
