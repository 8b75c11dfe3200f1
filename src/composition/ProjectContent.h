#pragma once

// Header-only so the start-up tests fill their installers the way the game does without linking the
// game's application library.

#include "ai/fsm/BlackboardValues.h"
#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/fsm/FsmDependencies.h"
#include "ai/navigation/GoToPointSettings.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/conditions/ConditionReaders.h"
#include "ai/npc/states/NpcStateReaders.h"
#include "character/CharacterDatabase.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "combat/weapons/WeaponSettings.h"
#include "commands/loot/LootSpawnConfig.h"
#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "composition/ASettingsAssetInstaller.h"
#include "creatures/NoiseSourcesDatabase.h"
#include "creatures/motion/RootMotionSystems.h"
#include "creatures/sound/SoundDatabaseAsset.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "economy/adverts/AdvertSettings.h"
#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/keys/Ecs/Duderos/Tutorial/TutorialStepsData.h"
#include "ecs/keys/Ui/PlayTimeReward/PlayTimeRewardsDatabase.h"
#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/icons/IconAssets.h"
#include "items/configuration/weapons/ImpulseDatabase.h"
#include "platform/anim/AnimationTable.h"
#include "platform/core/Exception.h"
#include "platform/engine/Resources.h"
#include "platform/ui/ViewTemplate.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/aliases/AliasConfig.h"
#include "services/databases/ContentTable.h"
#include "startup/inventory/ContainerSettings.h"
#include "startup/inventory/StartingInventory.h"
#include "startup/pools/AssetReferencesDatabase.h"
#include "startup/scene/UiPrefabs.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/upgrade/LegacyStoreSettings.h"
#include "ui/controls/MoveDoubleAxis.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/common/CommonPanelTemplates.h"
#include "ui/framework/windows/keys/OptionsLinks.h"
#include "world/map/MapLocationButtonStyles.h"
#include "world/map/camera/MapConfig.h"
#include "world/map/markers/LocationPreviewSettings.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/structures/actions/ActionsDatabase.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

namespace Ecs::Bootstrap {

// The configuration assets of the project container, read from the content folder. Loading checks
// every table and throws on the first fault, naming the file.
struct ProjectContent {
    std::shared_ptr<Ecs::Umpire::Systems::StartingInventoryAsset> StartingInventory;
    std::shared_ptr<Ecs::Umpire::CharacterDatabase> Characters;
    std::shared_ptr<Ecs::Npc::NpcDatabase> Npcs;
    std::shared_ptr<Ecs::Quests::QuestsDatabase> Quests;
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
    // "sound/noise_sources.json": the noises weapons and tools make, which creatures hear.
    std::shared_ptr<Ecs::Games::NoiseSourcesDatabase> NoiseSources;
    // "scenes/asset_references.json": the object templates the scenes instantiate by name, the
    // weapon models by their items among them.
    std::shared_ptr<Ecs::RemoteContent::AssetReferencesDatabaseAsset> AssetReferences;
    // "ui/ui_prefabs.json": the gameplay and map scenes' interface asset, with the icons by name.
    std::shared_ptr<Ecs::UiPrefabs> UiPrefabs;
    std::shared_ptr<Ecs::Fsm::FsmBlueprintsDatabase> FsmBlueprints;
    // "combat/": what each projectile kind makes.
    std::shared_ptr<Ecs::Combat::ProjectileDatabase> Projectiles;
    // "ui/": the colours of the interface by kind of thing.
    std::shared_ptr<Ui::Styles::StyleConfig> Styles;
    // Installed into the project container on its own: it binds itself.
    std::shared_ptr<Ecs::Upgrade::LegacyStoreSettings> LegacyStore;
    // What the blueprints' conditions and values read of the running scene; it binds itself too.
    std::shared_ptr<Ecs::Fsm::FsmDependencies> FsmDependencies;
    // "structures/": every action set and action kind; it binds itself, for every scene to read.
    std::shared_ptr<Ecs::Structures::ActionsDatabase> Actions;
    // "animation/animations.json": the humans' clips by action; it binds itself too.
    std::shared_ptr<Ecs::Games::AnimationsDatabase> Animations;
    // "rewards/": the play-time reward lists; "tutorial/": the locations whose tutorial is tracked.
    std::shared_ptr<Ui::PlayTimeReward::PlayTimeRewardsDatabase> PlayTimeRewards;
    std::shared_ptr<Ecs::Duderos::Tutorial::TutorialStepsData> TutorialSteps;
    // "ui/options_links.json": the addresses of the pages the options screens and texts link to.
    std::shared_ptr<Ui::Windows::OptionsLinks> OptionsLinks;
    // "store/products.json": the store's catalogue, which the trade installer fills its tables from.
    std::shared_ptr<TradeImplementation::Assets::ProductsDatabaseAsset> Products;
    // "store/adverts.json": the advert service's application keys and rewarded units.
    Advertising::AdvertSettings Adverts;
    // "stations/stations.json": the station definitions, over the item tables' blueprints.
    std::shared_ptr<::Stations::StationsDatabaseAsset> Stations;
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
    // "items/loot_spawn.json": where loot of a death or a throw lands.
    std::shared_ptr<Ecs::Loot::LootSpawnConfig> LootSpawn;
    // "offers/refilling_items.json": the trade items that refill by themselves; the energy must be there.
    std::shared_ptr<RefillingItems::RefillingItemDatabase> RefillingItems;
    // "ui/<Panel>.json": the views of the panels the full-screen windows share.
    std::shared_ptr<const Platform::Ui::ViewTemplates> CommonPanelViews;

    static ProjectContent Load(const std::filesystem::path& content, const std::filesystem::path& resources = {}) {
        ProjectContent loaded;
        loaded.StartingInventory = std::make_shared<Ecs::Umpire::Systems::StartingInventoryAsset>(
            Ecs::Umpire::Systems::StartingInventoryAsset::Load(content / "startup" / "starting_inventory.json"));
        loaded.Characters = std::shared_ptr<Ecs::Umpire::CharacterDatabase>(
            Ecs::Umpire::CharacterDatabase::Load(content / "characters" / Ecs::Umpire::CharacterDatabase::FileName));
        loaded.Npcs = std::shared_ptr<Ecs::Npc::NpcDatabase>(
            Ecs::Npc::NpcDatabase::Load(content / "npc" / Ecs::Npc::NpcDatabase::FileName));
        loaded.Quests = std::shared_ptr<Ecs::Quests::QuestsDatabase>(
            Ecs::Quests::QuestsDatabase::Load(content / "quests" / Ecs::Quests::QuestsDatabase::FileName));
        loaded.Locations = std::make_shared<Plan::LocationsDatabase>(
            Plan::LocationsDatabase::Load(content / "locations" / "locations.json"));
        loaded.ContainerSettings = std::make_shared<Ecs::Databases::ContainerSettingsDatabase>();
        Ecs::Databases::ContainerSettingsDatabase::Load(*loaded.ContainerSettings,
                                                        content / "startup" / "container_settings.json",
                                                        content / "startup" / "cell_products.json");
        loaded.FsmDependencies = std::make_shared<Ecs::Fsm::FsmDependencies>();
        Ecs::Fsm::FsmBlueprintReaders readers;
        Ecs::Fsm::RegisterFrameworkReaders(readers);
        Ecs::Fsm::RegisterNpcStateReaders(readers);
        Ecs::Fsm::RegisterBlackboardValueReaders(readers, *loaded.FsmDependencies);
        Ecs::Fsm::RegisterConditionReaders(readers, *loaded.FsmDependencies);
        loaded.FsmBlueprints = std::shared_ptr<Ecs::Fsm::FsmBlueprintsDatabase>(
            Ecs::Fsm::FsmBlueprintsDatabase::Load(content / Ecs::Fsm::FsmBlueprintsDatabase::Folder, readers));
        loaded.LegacyStore = std::make_shared<Ecs::Upgrade::LegacyStoreSettings>(
            Ecs::Upgrade::LegacyStoreSettings::Load(content / "startup" / Ecs::Upgrade::LegacyStoreSettings::FileName));
        const std::filesystem::path items = content / "items";
        loaded.Inventory = ::Storekeeper::InventoryDatabase::Load(items);
        loaded.ItemIcons =
            ::Storekeeper::ItemIconsDatabase::Read(::Databases::Content::ReadFile(items / "item_icons.json"),
                                                   (items / "item_icons.json").generic_string(), loaded.Inventory);
        loaded.Icons = ::Storekeeper::IconsByTheirNameDatabase::Read(
            ::Databases::Content::ReadFile(items / "icons.json"), (items / "icons.json").generic_string());
        loaded.Impulses = ::Storekeeper::Weapons::ImpulseDatabase::Read(
            ::Databases::Content::ReadFile(items / "impulses.json"), (items / "impulses.json").generic_string());
        loaded.AliasConfig =
            ::Aliases::AliasConfig::Read(::Databases::Content::ReadFile(items / ::Aliases::AliasConfig::FileName),
                                         (items / ::Aliases::AliasConfig::FileName).generic_string());
        loaded.UiPrefabs = Ecs::UiPrefabs::Read(::Databases::Content::ReadFile(content / "ui" / "ui_prefabs.json"),
                                                (content / "ui" / "ui_prefabs.json").generic_string(), {loaded.Icons});
        const std::filesystem::path sounds = content / "sound" / Ecs::Sound::SoundDatabaseAsset::FileName;
        loaded.Sound =
            Ecs::Sound::SoundDatabaseAsset::Read(::Databases::Content::ReadFile(sounds), sounds.generic_string());
        loaded.NoiseSources =
            Ecs::Games::NoiseSourcesDatabase::Load(content / "sound" / Ecs::Games::NoiseSourcesDatabase::FileName);
        loaded.AssetReferences = Ecs::RemoteContent::AssetReferencesDatabaseAsset::Load(
            content / "scenes" / Ecs::RemoteContent::AssetReferencesDatabaseAsset::FileName);
        loaded.Projectiles =
            Ecs::Combat::ProjectileDatabase::Load(content / "combat" / Ecs::Combat::ProjectileDatabase::FileName);
        loaded.Styles = Ui::Styles::StyleConfig::Load(content / "ui" / Ui::Styles::StyleConfig::FileName);
        loaded.Actions =
            Ecs::Structures::ActionsDatabase::Load(content / "structures" / Ecs::Structures::ActionsDatabase::FileName);
        const std::filesystem::path animation = content / "animation";
        loaded.Animations = std::make_shared<Ecs::Games::AnimationsDatabase>(Ecs::Games::AnimationsDatabase::LoadFile(
            animation / Ecs::Games::AnimationsDatabase::FileName,
            Platform::Anim::AnimationTable::LoadFile((animation / "clips.json").generic_string())));
        const std::filesystem::path rewards =
            content / "rewards" / Ui::PlayTimeReward::PlayTimeRewardsDatabase::FileName;
        loaded.PlayTimeRewards = Ui::PlayTimeReward::PlayTimeRewardsDatabase::Read(
            ::Databases::Content::ReadFile(rewards), rewards.generic_string());
        const std::filesystem::path steps = content / "tutorial" / Ecs::Duderos::Tutorial::TutorialStepsData::FileName;
        loaded.TutorialSteps = Ecs::Duderos::Tutorial::TutorialStepsData::Read(::Databases::Content::ReadFile(steps),
                                                                               steps.generic_string());
        loaded.OptionsLinks = ReadOptionsLinks(content / "ui" / Ui::Windows::OptionsLinks::FileName);
        loaded.Products = TradeImplementation::Assets::ProductsDatabaseAsset::Load(
            content / "store" / TradeImplementation::Assets::ProductsDatabaseAsset::FileName);
        loaded.Adverts = Advertising::AdvertSettings::Load(content / "store" / Advertising::AdvertSettings::FileName);
        const ::Blueprints::BlueprintDatabase blueprints(*loaded.Inventory->_blueprints);
        loaded.Stations = ::Stations::StationsDatabaseAsset::Load(
            content / "stations" / ::Stations::StationsDatabaseAsset::FileName,
            [&blueprints](const ::Blueprints::BlueprintId& id) { return blueprints.Find(id); });
        loaded.Dialogues =
            LoadDialogues(content / "dialogues" / std::string(Dialogs::DialogsDatabase::FileName), resources);
        loaded.UpdateGameVersionInfo = Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase::Load(
            content / "ui" / std::string(Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase::FileName));
        loaded.MapLocationButtonStyles =
            Ecs::Maps::MapLocationButtonStyles::Load(content / "ui" / Ecs::Maps::MapLocationButtonStyles::FileName);
        loaded.MapConfig = Ecs::Maps::MapConfig::Load(content / "ui" / Ecs::Maps::MapConfig::FileName);
        loaded.LocationPreviews = ::Map::Configs::LocationPreviewSettings::Load(
            content / "locations" / ::Map::Configs::LocationPreviewSettings::FileName);
        loaded.LootSpawn = Ecs::Loot::LootSpawnConfig::Load(content / "items" / Ecs::Loot::LootSpawnConfig::FileName);
        const std::filesystem::path refills =
            content / "offers" / std::string(RefillingItems::RefillingItemDatabase::FileName);
        loaded.RefillingItems = RefillingItems::RefillingItemDatabase::Read(
            ::Databases::Content::ReadFile(refills), refills.generic_string(), {Trade::TradeItemIdKeys::EnergyId});
        loaded.CommonPanelViews = Ui::Hud::LoadCommonPanelViews(content / "ui");
        return loaded;
    }

    static std::shared_ptr<Dialogs::DialogsDatabase> LoadDialogues(const std::filesystem::path& list,
                                                                   const std::filesystem::path& resources) {
        if (resources.empty()) return std::make_shared<Dialogs::DialogsDatabase>();
        return Dialogs::DialogsDatabase::Load(list, Platform::Engine::FolderResources(resources));
    }

    // Both addresses are required: a text links to them.
    static std::shared_ptr<Ui::Windows::OptionsLinks> ReadOptionsLinks(const std::filesystem::path& file) {
        const nlohmann::json document = ::Databases::Content::ReadFile(file);
        const std::string name = file.generic_string();
        if (!document.is_object())
            throw Platform::DataException(name + ": expected an object, found " +
                                          ::Databases::Content::Found(document));
        auto links = std::make_shared<Ui::Windows::OptionsLinks>();
        for (const auto& [field, member] : {std::pair{"Terms", &Ui::Windows::OptionsLinks::Terms},
                                            std::pair{"Policy", &Ui::Windows::OptionsLinks::Policy}}) {
            const auto found = document.find(field);
            std::string wrong;
            if (found == document.end())
                wrong = "nothing";
            else if (!found->is_string())
                wrong = ::Databases::Content::Found(*found);
            else if (found->get_ref<const std::string&>().empty())
                wrong = "an empty string";
            if (!wrong.empty())
                throw Platform::DataException(name + ": field \"" + field + "\": expected a page address, found " +
                                              wrong);
            (*links).*member = found->get<std::string>();
        }
        return links;
    }

    void FillPrefabs(Composition::ASettingsAssetInstaller& prefabs) const {
        prefabs.Set("_startingInventory", StartingInventory);
        prefabs.Set("_locations", Locations);
        prefabs.Set("_character", Characters);
        prefabs.Set("_sound", Sound);
        prefabs.Set("_npc", Npcs);
        prefabs.Set("_aliasConfig", AliasConfig);
        prefabs.Set("_quests", Quests);
        prefabs.Set("_impulse", Impulses);
        prefabs.Set("_fsmBlueprintsDatabase", FsmBlueprints);
        prefabs.Set("_projectile", Projectiles);
        prefabs.Set("_styleConfig", Styles);
        prefabs.Set("_playTimeRewards", PlayTimeRewards);
        prefabs.Set("_noiseSources", NoiseSources);
        prefabs.Set("_tutorialSteps", TutorialSteps);
        prefabs.Set("_stations", Stations);
    }

    void FillTrade(Composition::ASettingsAssetInstaller& trade) const {
        trade.Set("_productsDatabase", Products);
        trade.Set("_inventoryDatabase", Inventory);
    }

    void FillSettings(Composition::ASettingsAssetInstaller& settings) const {
        settings.Set("_containerSettingsDatabase", ContainerSettings);
        settings.Set("_options", OptionsLinks);
        settings.Set("_locationPreviewSettings", LocationPreviews);
        settings.Set("_mediationSettings", Adverts.Mediation);
        settings.Set("_adNetworkSettings", Adverts.AdNetwork);
        settings.Set("_refillingItems", RefillingItems);
        // The class's own values: the content ships no walking settings of its own.
        settings.Set("_goToPointSettings", std::make_shared<Ecs::Games::Agents::GoToPointSettings>());
        // Nor any locomotion blends: the class's own.
        settings.Set("_rotate", std::make_shared<Ecs::Games::Agents::AgentRotateByRootMotionSystem::Settings>());
        // Nor any weapon-change settings: every change plays its clips.
        settings.Set("_switchWeapon", std::make_shared<Ui::Controls::SwitchWeaponSettings>());
        // Nor any joystick response: the straight line.
        settings.Set("_movement", std::make_shared<Ui::Controls::MoveDoubleAxis::Settings>());
    }
};

} // namespace Ecs::Bootstrap
