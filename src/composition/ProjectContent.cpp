#include "composition/ProjectContent.h"

#include "ai/fsm/BlackboardValues.h"
#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/fsm/FsmDependencies.h"
#include "ai/navigation/GoToPointSettings.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/conditions/ConditionReaders.h"
#include "ai/npc/states/NpcStateReaders.h"
#include "ai/npc/trees/AbilitiesDatabase.h"
#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "ai/npc/trees/TreeTable.h"
#include "character/CharacterDatabase.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "combat/weapons/WeaponSettings.h"
#include "commands/loot/LootSpawnConfig.h"
#include "commands/states/interaction/SleepConfig.h"
#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "composition/ASettingsAssetInstaller.h"
#include "composition/GameCatalog.h"
#include "composition/LocalNotificationInstaller.h"
#include "composition/SettingsRecords.h"
#include "core/debug/DebugSettings.h"
#include "creatures/CreatureSettings.h"
#include "creatures/NoiseSourcesDatabase.h"
#include "creatures/motion/RootMotionSystems.h"
#include "creatures/sound/SoundDatabaseAsset.h"
#include "creatures/views/FootstepsBehaviour.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "economy/offers/database/OfferSettingsReader.h"
#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "economy/offers/rewards/PlayTimeRewardsDatabase.h"
#include "economy/offers/stash/StashTableFile.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/subscriptions/SubscriptionDatabase.h"
#include "economy/store/subscriptions/VipDatabase.h"
#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/icons/IconAssets.h"
#include "items/configuration/weapons/ImpulseDatabase.h"
#include "persistence/cloud/ServerSaveSettings.h"
#include "persistence/saves/upgrade/LegacyStoreSettings.h"
#include "platform/anim/AnimationTable.h"
#include "platform/core/Exception.h"
#include "platform/di/catalog/Registration.h"
#include "platform/engine/Resources.h"
#include "platform/ui/ViewTemplate.h"
#include "progression/arena/ArenaDatabaseAsset.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/scenario/ScenarioDatabase.h"
#include "progression/dialogues/scenario/ScenarioStateSettings.h"
#include "progression/dialogues/scenario/actions/ScenarioActionKinds.h"
#include "progression/dialogues/scenario/conditions/ScenarioConditionReaders.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/raids/data/RaidDatabase.h"
#include "progression/tutorial/TutorialData.h"
#include "progression/tutorial/keys/TutorialStepsData.h"
#include "services/aliases/AliasConfig.h"
#include "services/analytics/AttributionSettings.h"
#include "services/analytics/gdpr/GeoServiceSettings.h"
#include "services/analytics/wrappers/ProductAnalyticsSettings.h"
#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"
#include "services/settings/GameSettings.h"
#include "startup/inventory/ContainerSettings.h"
#include "startup/inventory/StartingInventory.h"
#include "startup/pools/AssetReferencesDatabase.h"
#include "startup/pools/PrewarmObjectsDatabase.h"
#include "startup/remotecontent/RemoteContentSettings.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/UiPrefabs.h"
#include "ui/combatpower/CombatPowerUiSettings.h"
#include "ui/controls/MoveDoubleAxis.h"
#include "ui/download/DownloadPanelTemplate.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/tweeneditor/TweenAnimationAssets.h"
#include "ui/framework/windows/common/CommonPanelTemplates.h"
#include "ui/framework/windows/keys/OptionsLinks.h"
#include "ui/guidance/help/HelpMessagesSettings.h"
#include "ui/hud/keys/ScaleAnimationButtonBehaviour.h"
#include "ui/hud/options/OptionsPanelTemplate.h"
#include "ui/mutations/MutationSettingsDatabase.h"
#include "ui/playercreation/PlayerCreatingSettings.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/views/BuildingGridBehaviour.h"
#include "world/building/views/BuildingParticles.h"
#include "world/building/views/ShippedBuildingTemplates.h"
#include "world/building/views/ShippedWallMeshes.h"
#include "world/map/MapLocationButtonStyles.h"
#include "world/map/camera/MapConfig.h"
#include "world/map/clouds/Clouds.h"
#include "world/map/markers/LocationPreviewSettings.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/drawings/DrawingsDatabase.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/lights/TimeOfDayDatabase.h"
#include "world/structures/view/Darkness.h"

#include "ui/inventory/dropboxes/DropboxSettings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string_view>

namespace Ecs::Bootstrap {

namespace {

// The main mixer among the audio content: the one the master level and the channels' levels drive.
constexpr std::string_view MainAudioMixerKey = "Audio/Main";

// The behaviour templates the interface asset names by address, each found on its copy by the
// game's binder of its class.
Ecs::BehaviourTemplate InterfaceBehaviourTemplate(std::string_view address, std::string_view className) {
    if (address == Ecs::Games::Behaviours::FootstepsAddress) {
        // No installer's row binds the footprints: the interface asset does, so its binder is made
        // here rather than registered for rows.
        static const Composition::ClassBinder footsteps =
            Composition::MakeBinder<Ecs::Games::Behaviours::FootstepsBehaviour>(className, "composition");
        return {&Ecs::Games::Behaviours::BuildFootsteps, &footsteps};
    }
    return {};
}

} // namespace

ProjectContent ProjectContent::Load(const std::filesystem::path& content, const std::filesystem::path& resources) {
    ProjectContent loaded;
    loaded.StartingInventory = std::make_shared<Ecs::Umpire::Systems::StartingInventoryAsset>(
        Ecs::Umpire::Systems::StartingInventoryAsset::Load(content / "startup" / "starting_inventory.json"));
    loaded.Characters = std::shared_ptr<Ecs::Umpire::CharacterDatabase>(
        Ecs::Umpire::CharacterDatabase::Load(content / "characters" / Ecs::Umpire::CharacterDatabase::FileName));
    loaded.Npcs = std::shared_ptr<Ecs::Npc::NpcDatabase>(
        Ecs::Npc::NpcDatabase::Load(content / "npc" / Ecs::Npc::NpcDatabase::FileName));
    loaded.Quests = std::shared_ptr<Ecs::Quests::QuestsDatabase>(
        Ecs::Quests::QuestsDatabase::Load(content / "quests" / Ecs::Quests::QuestsDatabase::FileName));
    loaded.Incidents = std::shared_ptr<Ecs::Incidents::IncidentsDatabase>(
        Ecs::Incidents::IncidentsDatabase::Load(content / "incidents" / Ecs::Incidents::IncidentsDatabase::FileName));
    loaded.Locations = std::make_shared<Plan::LocationsDatabase>(
        Plan::LocationsDatabase::Load(content / "locations" / "locations.json"));
    loaded.ContainerSettings = std::make_shared<Ecs::Databases::ContainerSettingsDatabase>();
    Ecs::Databases::ContainerSettingsDatabase::Load(*loaded.ContainerSettings,
                                                    content / "startup" / "container_settings.json",
                                                    content / "startup" / "cell_products.json");
    loaded.FsmDependencies = std::make_shared<Ecs::Fsm::FsmDependencies>();
    loaded.TreeDependencies = std::make_shared<Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeDependencies>();
    loaded.Trees = std::make_shared<Ecs::Npc::Ai::BehaviourTrees::TreeTableInstaller>(
        content / Ecs::Npc::Ai::BehaviourTrees::TreeTable::Folder);
    Ecs::Fsm::FsmBlueprintReaders readers;
    Ecs::Fsm::RegisterFrameworkReaders(readers);
    Ecs::Fsm::RegisterNpcStateReaders(readers);
    Ecs::Fsm::RegisterBlackboardValueReaders(readers, *loaded.FsmDependencies);
    Ecs::Fsm::RegisterConditionReaders(readers, *loaded.FsmDependencies);
    auto scenarioActions = std::make_shared<Ecs::Scenario::ScenarioActionReaders>();
    Ecs::Scenario::RegisterScenarioActionReaders(*scenarioActions, *loaded.FsmDependencies);
    Ecs::Scenario::RegisterScenarioReaders(readers, scenarioActions);
    Ecs::Scenario::RegisterScenarioConditionReaders(readers, *loaded.FsmDependencies);
    loaded.FsmBlueprints = std::shared_ptr<Ecs::Fsm::FsmBlueprintsDatabase>(
        Ecs::Fsm::FsmBlueprintsDatabase::Load(content / Ecs::Fsm::FsmBlueprintsDatabase::Folder, readers));
    loaded.Scenarios = std::shared_ptr<Ecs::Scenario::ScenarioDatabase>(Ecs::Scenario::ScenarioDatabase::Load(
        content / Ecs::Scenario::ScenarioDatabase::Folder / Ecs::Scenario::ScenarioDatabase::FileName,
        *loaded.FsmBlueprints));
    loaded.Debug = std::make_shared<Zelk::Debugging::DebugSettings>(
        Zelk::Debugging::DebugSettings::Load(content / "startup" / Zelk::Debugging::DebugSettings::FileName));
    loaded.LegacyStore = std::make_shared<Ecs::Upgrade::LegacyStoreSettings>(
        Ecs::Upgrade::LegacyStoreSettings::Load(content / "startup" / Ecs::Upgrade::LegacyStoreSettings::FileName));
    loaded.Attribution = std::make_shared<Ecs::Analytics::AttributionSettings>(
        Ecs::Analytics::AttributionSettings::Load(content / "startup" / Ecs::Analytics::AttributionSettings::FileName));
    const std::filesystem::path items = content / "items";
    loaded.Inventory = ::Storekeeper::InventoryDatabase::Load(items);
    loaded.ItemIcons =
        ::Storekeeper::ItemIconsDatabase::Read(::Databases::Content::ReadFile(items / "item_icons.json"),
                                               (items / "item_icons.json").generic_string(), loaded.Inventory);
    loaded.Icons = ::Storekeeper::IconsByTheirNameDatabase::Read(::Databases::Content::ReadFile(items / "icons.json"),
                                                                 (items / "icons.json").generic_string());
    loaded.Impulses = ::Storekeeper::Weapons::ImpulseDatabase::Read(
        ::Databases::Content::ReadFile(items / "impulses.json"), (items / "impulses.json").generic_string());
    loaded.AliasConfig =
        ::Aliases::AliasConfig::Read(::Databases::Content::ReadFile(items / ::Aliases::AliasConfig::FileName),
                                     (items / ::Aliases::AliasConfig::FileName).generic_string());
    loaded.UiPrefabs = Ecs::UiPrefabs::Read(::Databases::Content::ReadFile(content / "ui" / "ui_prefabs.json"),
                                            (content / "ui" / "ui_prefabs.json").generic_string(), {loaded.Icons},
                                            &InterfaceBehaviourTemplate);
    const std::filesystem::path sounds = content / "sound" / Ecs::Sound::SoundDatabaseAsset::FileName;
    loaded.Sound =
        Ecs::Sound::SoundDatabaseAsset::Read(::Databases::Content::ReadFile(sounds), sounds.generic_string());
    const std::filesystem::path audio = content / "sound" / "audio.json";
    loaded.Audio =
        Platform::Audio::ReadAudioContent(audio.generic_string(), ::Databases::Content::ReadFile(audio).dump());
    for (const auto& [key, asset] : loaded.Audio) {
        if (key == MainAudioMixerKey) loaded.AudioMixer = Platform::Audio::MixerFromAsset(asset);
    }
    if (!loaded.AudioMixer)
        throw Platform::DataException(audio.generic_string() + ": no mixer \"" + std::string(MainAudioMixerKey) + "\"");
    loaded.NoiseSources =
        Ecs::Games::NoiseSourcesDatabase::Load(content / "sound" / Ecs::Games::NoiseSourcesDatabase::FileName);
    loaded.AssetReferences = Ecs::RemoteContent::AssetReferencesDatabaseAsset::Load(
        content / "scenes" / Ecs::RemoteContent::AssetReferencesDatabaseAsset::FileName);
    loaded.Projectiles =
        Ecs::Combat::ProjectileDatabase::Load(content / "combat" / Ecs::Combat::ProjectileDatabase::FileName);
    loaded.Styles = Ui::Styles::StyleConfig::Load(content / "ui" / Ui::Styles::StyleConfig::FileName);
    loaded.TweenAnimations =
        std::make_shared<const Zelk::TweenEditor::TweenAnimationAssets>(Zelk::TweenEditor::TweenAnimationAssets::Load(
            content / "ui" / Zelk::TweenEditor::TweenAnimationAssets::FileName));
    loaded.Actions =
        Ecs::Structures::ActionsDatabase::Load(content / "structures" / Ecs::Structures::ActionsDatabase::FileName);
    loaded.TimeOfDay = Ecs::Structures::TimesOfDay::TimeOfDayDatabase::Load(
        content / "structures" / std::filesystem::path(Ecs::Structures::TimesOfDay::TimeOfDayDatabase::FileName));
    loaded.Darkness = Ecs::Structures::DarknessSettings::Load(
        content / "structures" / std::filesystem::path(Ecs::Structures::DarknessSettings::FileName));
    loaded.Buildings = Ecs::Building::BuildingsDatabaseAsset::Load(content / "building" /
                                                                   Ecs::Building::BuildingsDatabaseAsset::FileName);
    loaded.BuildingPrefabs = Ecs::Building::ShippedBuildingTemplates();
    loaded.WallMeshes = Ecs::Building::ShippedWallMeshes();
    loaded.WallNodeRenderer = Ecs::Building::ShippedNodeRenderer();
    loaded.BuildingParticles = std::make_shared<Ecs::Building::BuildingParticlesBehaviour>();
    loaded.BuildingGrid = std::make_shared<Ecs::Building::BuildingGridBehaviour>();
    loaded.SelectionFrame = Ecs::Building::ShippedSelectionFrame();
    const std::filesystem::path animation = content / "animation";
    loaded.Animations = std::make_shared<Ecs::Games::AnimationsDatabase>(Ecs::Games::AnimationsDatabase::LoadFile(
        animation / Ecs::Games::AnimationsDatabase::FileName,
        Platform::Anim::AnimationTable::LoadFile((animation / "clips.json").generic_string())));
    const std::filesystem::path rewards = content / "rewards" / Ui::PlayTimeReward::PlayTimeRewardsDatabase::FileName;
    loaded.PlayTimeRewards = Ui::PlayTimeReward::PlayTimeRewardsDatabase::Read(::Databases::Content::ReadFile(rewards),
                                                                               rewards.generic_string());
    const std::filesystem::path steps = content / "tutorial" / Ecs::Duderos::Tutorial::TutorialStepsData::FileName;
    loaded.TutorialSteps =
        Ecs::Duderos::Tutorial::TutorialStepsData::Read(::Databases::Content::ReadFile(steps), steps.generic_string());
    loaded.TutorialData = Ecs::Duderos::Tutorial::TutorialData::Load(content / "tutorial" /
                                                                     Ecs::Duderos::Tutorial::TutorialData::FileName);
    loaded.OptionsLinks = ReadOptionsLinks(content / "ui" / Ui::Windows::OptionsLinks::FileName);
    loaded.GeoService = ReadGeoService(content / "startup" / Zelk::Analytics::Gdpr::GeoServiceSettings::FileName);
    loaded.ProductAnalytics =
        ReadProductAnalytics(content / "startup" / Zelk::Analytics::Wrappers::ProductAnalyticsSettings::FileName);
    loaded.Products = TradeImplementation::Assets::ProductsDatabaseAsset::Load(
        content / "store" / TradeImplementation::Assets::ProductsDatabaseAsset::FileName);
    {
        std::vector<TradeImplementation::Assets::OfferId> offers;
        for (const auto& row : loaded.Products->OfferEntries) offers.push_back(row.OfferId);
        const std::filesystem::path file = content / "offers" / Ui::Offers::Database::OfferSettingsDatabase::FileName;
        loaded.OfferSettings = Ui::Offers::Database::ReadOfferSettings(::Databases::Content::ReadFile(file),
                                                                       file.generic_string(), offers);
    }
    loaded.Adverts = Advertising::AdvertSettings::Load(content / "store" / Advertising::AdvertSettings::FileName);
    loaded.Subscriptions = Ecs::Subscriptions::SubscriptionDatabase::Load(
        content / "store" / std::string(Ecs::Subscriptions::SubscriptionDatabase::FileName));
    loaded.Vip =
        Ui::Subscriptions::VipDatabase::Load(content / "store" / std::string(Ui::Subscriptions::VipDatabase::FileName));
    const ::Blueprints::BlueprintDatabase blueprints(
        std::vector<::Blueprints::BlueprintRef>(*loaded.Inventory->_blueprints));
    loaded.Stations = ::Stations::StationsDatabaseAsset::Load(
        content / "stations" / ::Stations::StationsDatabaseAsset::FileName,
        [&blueprints](const ::Blueprints::BlueprintId& id) { return blueprints.Find(id); });
    loaded.Drawings =
        Ui::Drawings::DrawingsDatabase::Load(content / "stations" / Ui::Drawings::DrawingsDatabase::FileName);
    loaded.Dialogues =
        LoadDialogues(content / "dialogues" / std::string(Dialogs::DialogsDatabase::FileName), resources);
    loaded.UpdateGameVersionInfo = Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase::Load(
        content / "ui" / std::string(Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase::FileName));
    loaded.MapLocationButtonStyles =
        Ecs::Maps::MapLocationButtonStyles::Load(content / "ui" / Ecs::Maps::MapLocationButtonStyles::FileName);
    loaded.MapConfig = Ecs::Maps::MapConfig::Load(content / "ui" / Ecs::Maps::MapConfig::FileName);
    loaded.Clouds =
        ::Map::Configs::CloudsSettings::Load(content / "locations" / ::Map::Configs::CloudsSettings::FileName);
    loaded.LocationPreviews = ::Map::Configs::LocationPreviewSettings::Load(
        content / "locations" / ::Map::Configs::LocationPreviewSettings::FileName);
    loaded.Sleep = ::Stations::SleepConfig::Load(content / "stations" / ::Stations::SleepConfig::FileName);
    loaded.LootSpawn = Ecs::Loot::LootSpawnConfig::Load(content / "items" / Ecs::Loot::LootSpawnConfig::FileName);
    const std::filesystem::path refills =
        content / "offers" / std::string(RefillingItems::RefillingItemDatabase::FileName);
    loaded.RefillingItems = RefillingItems::RefillingItemDatabase::Read(
        ::Databases::Content::ReadFile(refills), refills.generic_string(), {Trade::TradeItemIdKeys::EnergyId});
    const std::filesystem::path stashes = content / "offers" / std::string(::Stash::StashTableFileName);
    loaded.Stashes = ::Stash::ReadStashTable(::Databases::Content::ReadFile(stashes), stashes.generic_string());
    loaded.CommonPanelViews = Ui::Hud::LoadCommonPanelViews(content / "ui");
    loaded.DownloadPanelViews = Ui::Download::LoadDownloadPanelView(content / "ui");
    loaded.OptionsPanelViews = Ui::Windows::LoadOptionsPanelView(content / "ui");
    loaded.RemoteContent = Ecs::RemoteContent::RemoteContentSettings::Load(
        content / "startup" / Ecs::RemoteContent::RemoteContentSettings::FileName);
    loaded.PrewarmObjects = ReadPrewarmObjects(content / "scenes" / "prewarm_objects.json");
    const auto record = [&content](const char* folder, const char* file, auto read) {
        const std::filesystem::path path = content / folder / file;
        return read(::Databases::Content::ReadFile(path), path.generic_string());
    };
    loaded.Miscellaneous = record("startup", SettingsRecords::MiscellaneousFile, &SettingsRecords::ReadMiscellaneous);
    loaded.PlatformSpecific =
        record("startup", SettingsRecords::PlatformSpecificFile, &SettingsRecords::ReadPlatformSpecific);
    loaded.LocalNotifications = record("startup", Zelk::LocalNotification::LocalNotificationSettingsAsset::FileName,
                                       &Zelk::LocalNotification::LocalNotificationSettingsAsset::Read);
    loaded.PetCompanion = record("npc", SettingsRecords::PetCompanionFile, &SettingsRecords::ReadPetCompanion);
    loaded.Dropboxes =
        record("offers", Ui::Dropboxes::DropboxSettings::FileName, &Ui::Dropboxes::DropboxSettings::Read);
    loaded.CombatPowerUi = record("ui", Ui::CombatPowerPanel::CombatPowerUiSettings::FileName,
                                  &Ui::CombatPowerPanel::CombatPowerUiSettings::Read);
    loaded.PlayerCreatingSettings = record("ui", Ui::PlayerCreation::PlayerCreatingSettings::FileName,
                                           &Ui::PlayerCreation::PlayerCreatingSettings::Read);
    loaded.PlayerCreatingModel =
        record("ui", Ui::PlayerCreation::PlayerCreatingModel::FileName, &Ui::PlayerCreation::PlayerCreatingModel::Read);
    loaded.MutationSettings =
        record("ui", Ui::Mutations::MutationSettingsDatabase::FileName, &Ui::Mutations::MutationSettingsDatabase::Read);
    loaded.Abilities =
        record("npc", Ecs::Abilities::AbilitiesDatabase::FileName, &Ecs::Abilities::AbilitiesDatabase::Read);
    loaded.HelpMessages = record("ui", Ui::HelpMessage::Configs::HelpMessagesSettingsConfig::FileName,
                                 &Ui::HelpMessage::Configs::HelpMessagesSettingsConfig::Read);
    loaded.Raids = record("locations", Ecs::Raids::RaidDatabase::FileName, &Ecs::Raids::RaidDatabase::Read);
    loaded.Raids->LoadPresets(Platform::Engine::FolderResources(content / "locations"),
                              (content / "locations").generic_string());
    loaded.Arena = record("arena", Ui::Arena::ArenaDatabaseAsset::FileName, &Ui::Arena::ArenaDatabaseAsset::Read);
    loaded.Radar = record("ui", SettingsRecords::RadarFile, &SettingsRecords::ReadRadar);
    loaded.ScaleAnimation = record("ui", SettingsRecords::ScaleAnimationFile, &SettingsRecords::ReadScaleAnimation);
    return loaded;
}

std::shared_ptr<Dialogs::DialogsDatabase> ProjectContent::LoadDialogues(const std::filesystem::path& list,
                                                                        const std::filesystem::path& resources) {
    if (resources.empty()) return std::make_shared<Dialogs::DialogsDatabase>();
    return Dialogs::DialogsDatabase::Load(list, Platform::Engine::FolderResources(resources));
}

std::shared_ptr<Ecs::RemoteContent::PrewarmObjectsDatabase>
ProjectContent::ReadPrewarmObjects(const std::filesystem::path& file) {
    const nlohmann::json document = ::Databases::Content::ReadFile(file);
    auto database = std::make_shared<Ecs::RemoteContent::PrewarmObjectsDatabase>();
    ::Databases::Content::Fields fields(document, file.generic_string());
    fields.Required("All", database->All);
    fields.Done();
    return database;
}

std::shared_ptr<Ui::Windows::OptionsLinks> ProjectContent::ReadOptionsLinks(const std::filesystem::path& file) {
    const nlohmann::json document = ::Databases::Content::ReadFile(file);
    const std::string name = file.generic_string();
    if (!document.is_object())
        throw Platform::DataException(name + ": expected an object, found " + ::Databases::Content::Found(document));
    auto links = std::make_shared<Ui::Windows::OptionsLinks>();
    for (const auto& [field, member] :
         {std::pair{"Terms", &Ui::Windows::OptionsLinks::Terms},
          std::pair{"Policy", &Ui::Windows::OptionsLinks::Policy},
          std::pair{"Discord", &Ui::Windows::OptionsLinks::Discord},
          std::pair{"AndroidSubscriptions", &Ui::Windows::OptionsLinks::AndroidSubscriptions}}) {
        const auto found = document.find(field);
        std::string wrong;
        if (found == document.end())
            wrong = "nothing";
        else if (!found->is_string())
            wrong = ::Databases::Content::Found(*found);
        else if (found->get_ref<const std::string&>().empty())
            wrong = "an empty string";
        if (!wrong.empty())
            throw Platform::DataException(name + ": field \"" + field + "\": expected a page address, found " + wrong);
        (*links).*member = found->get<std::string>();
    }
    return links;
}

std::shared_ptr<Zelk::Analytics::Gdpr::GeoServiceSettings>
ProjectContent::ReadGeoService(const std::filesystem::path& file) {
    const std::string name = file.generic_string();
    const nlohmann::json document = ::Databases::Content::ReadFile(file);
    ::Databases::Content::Fields fields(document, name);
    auto settings = std::make_shared<Zelk::Analytics::Gdpr::GeoServiceSettings>();
    fields.Read("BaseUrl", settings->BaseUrl);
    std::int32_t maxBody = static_cast<std::int32_t>(settings->MaxBodyBytes);
    fields.Read("MaxBodyBytes", maxBody);
    if (maxBody <= 0) fields.Refuse("MaxBodyBytes", "expected a positive byte count");
    settings->MaxBodyBytes = static_cast<std::size_t>(maxBody);
    fields.Done();
    return settings;
}

std::shared_ptr<Zelk::Analytics::Wrappers::ProductAnalyticsSettings>
ProjectContent::ReadProductAnalytics(const std::filesystem::path& file) {
    const std::string name = file.generic_string();
    const nlohmann::json document = ::Databases::Content::ReadFile(file);
    ::Databases::Content::Fields fields(document, name);
    auto settings = std::make_shared<Zelk::Analytics::Wrappers::ProductAnalyticsSettings>();
    fields.Read("ExceptionsReporting", settings->ExceptionsReporting);
    fields.Read("AndroidKey", settings->AndroidKey);
    fields.Read("IosKey", settings->IosKey);
    fields.Read("SessionTimeoutSec", settings->SessionTimeoutSec);
    fields.Read("Logs", settings->Logs);
    fields.Read("HandleFirstActivationAsUpdate", settings->HandleFirstActivationAsUpdate);
    fields.Read("StatisticsSending", settings->StatisticsSending);
    fields.Read("LocationTracking", settings->LocationTracking);
    fields.Done();
    return settings;
}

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

void ProjectContent::FillTrade(Composition::ASettingsAssetInstaller& trade) const {
    trade.Set("_productsDatabase", Products);
    trade.Set("_inventoryDatabase", Inventory);
}

void ProjectContent::FillSettings(Composition::ASettingsAssetInstaller& settings) const {
    settings.Set("_containerSettingsDatabase", ContainerSettings);
    settings.Set("_options", OptionsLinks);
    settings.Set("_geoServiceSettings", GeoService);
    // The class's own values: placeholder endpoints that never resolve, until the service exists.
    settings.Set("_serverSaveSettings", std::make_shared<Zelk::ServerSave::ServerSaveSettings>());
    settings.Set("_productAnalyticsApiSettings", ProductAnalytics);
    settings.Set("_locationPreviewSettings", LocationPreviews);
    settings.Set("_cloudsSettings", Clouds);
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
