// The progression's and the trade's tables: rewards, tutorial, store and offers, stations, dialogues,
// the map, and the settings records; and the readers of the small files the content keeps in JSON.

#include "composition/ProjectContent.h"

#include "ai/npc/trees/AbilitiesDatabase.h"
#include "commands/loot/LootSpawnConfig.h"
#include "commands/states/interaction/SleepConfig.h"
#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "composition/LocalNotificationInstaller.h"
#include "composition/ProjectContentParts.h"
#include "composition/SettingsRecords.h"
#include "economy/offers/database/OfferSettingsReader.h"
#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "economy/offers/rewards/PlayTimeRewardsDatabase.h"
#include "economy/offers/stash/StashTableFile.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/subscriptions/SubscriptionDatabase.h"
#include "economy/store/subscriptions/VipDatabase.h"
#include "platform/core/Exception.h"
#include "platform/engine/Resources.h"
#include "progression/arena/ArenaDatabaseAsset.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/raids/data/RaidDatabase.h"
#include "progression/tutorial/TutorialData.h"
#include "progression/tutorial/keys/TutorialStepsData.h"
#include "services/analytics/gdpr/GeoServiceSettings.h"
#include "services/analytics/wrappers/ProductAnalyticsSettings.h"
#include "services/databases/ContentTable.h"
#include "startup/pools/PrewarmObjectsDatabase.h"
#include "startup/remotecontent/RemoteContentSettings.h"
#include "ui/combatpower/CombatPowerUiSettings.h"
#include "ui/download/DownloadPanelTemplate.h"
#include "ui/framework/windows/common/CommonPanelTemplates.h"
#include "ui/framework/windows/keys/OptionsLinks.h"
#include "ui/guidance/help/HelpMessagesSettings.h"
#include "ui/hud/keys/ScaleAnimationButtonBehaviour.h"
#include "ui/hud/options/OptionsPanelTemplate.h"
#include "ui/inventory/dropboxes/DropboxSettings.h"
#include "ui/mutations/MutationSettingsDatabase.h"
#include "ui/playercreation/PlayerCreatingSettings.h"
#include "world/map/MapLocationButtonStyles.h"
#include "world/map/camera/MapConfig.h"
#include "world/map/clouds/Clouds.h"
#include "world/map/markers/LocationPreviewSettings.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/drawings/DrawingsDatabase.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

namespace Ecs::Bootstrap {

// Fills the remaining members one by one, so an exception midway leaves the record partly filled.
// Most tables are independent, but some steps lean on earlier ones: the offer settings need
// Products, the stations need Inventory and its _blueprints to be non-null, and the raid presets
// need Raids. Keep those orders when adding or moving a table. An empty resources path is allowed
// and affects just the dialogues.
void ProjectContentParts::LoadProgress(ProjectContent& loaded, const std::filesystem::path& content,
                                       const std::filesystem::path& resources) {
    // The path is kept in a local because it is used twice, to open the file and to name it to the
    // reader. generic_string writes forward slashes on every platform, so the name reads the same
    // on Windows as elsewhere.
    const std::filesystem::path rewards = content / "rewards" / Ui::PlayTimeReward::PlayTimeRewardsDatabase::FileName;
    loaded.PlayTimeRewards = Ui::PlayTimeReward::PlayTimeRewardsDatabase::Read(::Databases::Content::ReadFile(rewards),
                                                                               rewards.generic_string());
    const std::filesystem::path steps = content / "tutorial" / Ecs::Duderos::Tutorial::TutorialStepsData::FileName;
    loaded.TutorialSteps =
        Ecs::Duderos::Tutorial::TutorialStepsData::Read(::Databases::Content::ReadFile(steps), steps.generic_string());
    loaded.TutorialData = Ecs::Duderos::Tutorial::TutorialData::Load(content / "tutorial" /
                                                                     Ecs::Duderos::Tutorial::TutorialData::FileName);
    loaded.OptionsLinks = ProjectContent::ReadOptionsLinks(content / "ui" / Ui::Windows::OptionsLinks::FileName);
    loaded.GeoService =
        ProjectContent::ReadGeoService(content / "startup" / Zelk::Analytics::Gdpr::GeoServiceSettings::FileName);
    loaded.ProductAnalytics = ProjectContent::ReadProductAnalytics(
        content / "startup" / Zelk::Analytics::Wrappers::ProductAnalyticsSettings::FileName);
    loaded.Products = TradeImplementation::Assets::ProductsDatabaseAsset::Load(
        content / "store" / TradeImplementation::Assets::ProductsDatabaseAsset::FileName);
    {
        // The offer settings refer to offers by id, so the ids of the catalogue just loaded are
        // collected and given to their reader. Row order and repeats are kept: rows A, B, B give
        // the list A, B, B, and a catalogue without offer rows gives an empty list. Products must
        // therefore be loaded before this block.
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
    // A lookup table needed just while the stations load. The blueprint list is copied into it, so
    // the inventory table keeps its own list.
    const ::Blueprints::BlueprintDatabase blueprints(
        std::vector<::Blueprints::BlueprintRef>(*loaded.Inventory->_blueprints));
    // The station loader gets a lookup function instead of the table itself, and the result of
    // Find goes to it unchanged. The lambda refers to the local blueprints by reference, so it is
    // valid only until this function returns and must not be stored by the loader.
    loaded.Stations = ::Stations::StationsDatabaseAsset::Load(
        content / "stations" / ::Stations::StationsDatabaseAsset::FileName,
        [&blueprints](const ::Blueprints::BlueprintId& id) { return blueprints.Find(id); });
    loaded.Drawings =
        Ui::Drawings::DrawingsDatabase::Load(content / "stations" / Ui::Drawings::DrawingsDatabase::FileName);
    // The list lies in the content folder while the scripts come from resources, which is why this
    // table takes two locations.
    loaded.Dialogues = ProjectContent::LoadDialogues(
        content / "dialogues" / std::string(Dialogs::DialogsDatabase::FileName), resources);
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
    // The id in braces is the item the table has to contain. It comes from the trade keys in code,
    // which ties the content file to the id the game itself uses.
    loaded.RefillingItems = RefillingItems::RefillingItemDatabase::Read(
        ::Databases::Content::ReadFile(refills), refills.generic_string(), {Trade::TradeItemIdKeys::EnergyId});
    const std::filesystem::path stashes = content / "offers" / std::string(::Stash::StashTableFileName);
    loaded.Stashes = ::Stash::ReadStashTable(::Databases::Content::ReadFile(stashes), stashes.generic_string());
    // These three loaders take the "ui" folder, not a file, and choose the file names themselves.
    loaded.CommonPanelViews = Ui::Hud::LoadCommonPanelViews(content / "ui");
    loaded.DownloadPanelViews = Ui::Download::LoadDownloadPanelView(content / "ui");
    loaded.OptionsPanelViews = Ui::Windows::LoadOptionsPanelView(content / "ui");
    loaded.RemoteContent = Ecs::RemoteContent::RemoteContentSettings::Load(
        content / "startup" / Ecs::RemoteContent::RemoteContentSettings::FileName);
    loaded.PrewarmObjects = ProjectContent::ReadPrewarmObjects(content / "scenes" / "prewarm_objects.json");
    // Shared steps for tables whose reader takes a parsed document and a file name. The return
    // type is deduced for each call, so one lambda can yield a different pointer type every time:
    // with RadarFile and ReadRadar it opens that file under "ui" and returns what ReadRadar
    // returns. The reader travels as a plain function pointer, so it must not be overloaded and
    // must take exactly two arguments, as default arguments are lost. The file name must convert
    // to const char*, which a string_view does not.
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
    // A second step on the table just read, which therefore has to be assigned first. Read sees
    // only the parsed document, while the presets are found through the "locations" folder. The
    // FolderResources object is a temporary that lives until this call ends, so LoadPresets must
    // not keep a reference to it.
    loaded.Raids->LoadPresets(Platform::Engine::FolderResources(content / "locations"),
                              (content / "locations").generic_string());
    loaded.Arena = record("arena", Ui::Arena::ArenaDatabaseAsset::FileName, &Ui::Arena::ArenaDatabaseAsset::Read);
    loaded.Radar = record("ui", SettingsRecords::RadarFile, &SettingsRecords::ReadRadar);
    loaded.ScaleAnimation = record("ui", SettingsRecords::ScaleAnimationFile, &SettingsRecords::ReadScaleAnimation);
}

// Returns an empty database, not null, when there is no resources path, so Dialogues can be
// dereferenced either way. In that case the list file is not opened at all, and a fault in it goes
// unreported.
std::shared_ptr<Dialogs::DialogsDatabase> ProjectContent::LoadDialogues(const std::filesystem::path& list,
                                                                        const std::filesystem::path& resources) {
    // This tests the path's text, not the folder's contents: a path naming an empty folder still
    // goes on to Load.
    if (resources.empty()) return std::make_shared<Dialogs::DialogsDatabase>();
    return Dialogs::DialogsDatabase::Load(list, Platform::Engine::FolderResources(resources));
}

std::shared_ptr<Ecs::RemoteContent::PrewarmObjectsDatabase>
ProjectContent::ReadPrewarmObjects(const std::filesystem::path& file) {
    // Declared before the field reader built over it, so it is destroyed after that reader.
    const nlohmann::json document = ::Databases::Content::ReadFile(file);
    auto database = std::make_shared<Ecs::RemoteContent::PrewarmObjectsDatabase>();
    ::Databases::Content::Fields fields(document, file.generic_string());
    // Required, unlike the Read calls of the two settings readers below, because the file has no
    // purpose without this list.
    fields.Required("All", database->All);
    fields.Done();
    return database;
}

// Walks a small table of field names and member pointers, so every address goes through the same
// checks and a new one needs a single new row. Other keys in the object are not looked at. The
// first faulty row throws, in table order: with Policy missing and Discord a number, only Policy
// is reported.
std::shared_ptr<Ui::Windows::OptionsLinks> ProjectContent::ReadOptionsLinks(const std::filesystem::path& file) {
    const nlohmann::json document = ::Databases::Content::ReadFile(file);
    const std::string name = file.generic_string();
    // Without this test a document that is an array would be reported as a missing "Terms",
    // because find on anything but an object returns end().
    if (!document.is_object())
        throw Platform::DataException(name + ": expected an object, found " + ::Databases::Content::Found(document));
    auto links = std::make_shared<Ui::Windows::OptionsLinks>();
    for (const auto& [field, member] :
         {std::pair{"Terms", &Ui::Windows::OptionsLinks::Terms},
          std::pair{"Policy", &Ui::Windows::OptionsLinks::Policy},
          std::pair{"Discord", &Ui::Windows::OptionsLinks::Discord},
          std::pair{"AndroidSubscriptions", &Ui::Windows::OptionsLinks::AndroidSubscriptions}}) {
        const auto found = document.find(field);
        // Holds both the verdict and the text for the message: it stays empty while the value is
        // acceptable.
        std::string wrong;
        // The order of these tests matters. The iterator may be dereferenced only once it is known
        // not to be end(), and get_ref throws the JSON library's own type error on a value that is
        // not a string. So a missing field gives "nothing", a number is described by Found, and ""
        // gives "an empty string".
        if (found == document.end())
            wrong = "nothing";
        else if (!found->is_string())
            wrong = ::Databases::Content::Found(*found);
        else if (found->get_ref<const std::string&>().empty())
            wrong = "an empty string";
        // For a missing Policy the message ends with: field "Policy": expected a page address,
        // found nothing.
        if (!wrong.empty())
            throw Platform::DataException(name + ": field \"" + field + "\": expected a page address, found " + wrong);
        (*links).*member = found->get<std::string>();
    }
    return links;
}

// Starts from the class's own values and lets the file override them, so an empty object yields
// the defaults.
std::shared_ptr<Zelk::Analytics::Gdpr::GeoServiceSettings>
ProjectContent::ReadGeoService(const std::filesystem::path& file) {
    const std::string name = file.generic_string();
    const nlohmann::json document = ::Databases::Content::ReadFile(file);
    ::Databases::Content::Fields fields(document, name);
    auto settings = std::make_shared<Zelk::Analytics::Gdpr::GeoServiceSettings>();
    fields.Read("BaseUrl", settings->BaseUrl);
    // Read through a signed integer so that a negative number can be recognised; turned straight
    // into a size_t, -1 would become an enormous limit. Starting from the current value keeps the
    // default when the field is absent. The default has to fit 32 signed bits, and the file can
    // set at most 2147483647.
    std::int32_t maxBody = static_cast<std::int32_t>(settings->MaxBodyBytes);
    fields.Read("MaxBodyBytes", maxBody);
    // Comes before the conversion back to size_t, and refuses 0 as well as negative numbers. It
    // also runs when the field is absent, so the class's default must be positive too.
    if (maxBody <= 0) fields.Refuse("MaxBodyBytes", "expected a positive byte count");
    settings->MaxBodyBytes = static_cast<std::size_t>(maxBody);
    // Ends the reading of the document, so a new field has to be read above this line.
    fields.Done();
    return settings;
}

// Each value is read straight into the member of the same name, over the class's defaults: a file
// holding only "Logs" changes that one setting and leaves the other seven. Names and members are
// paired by hand, so a new setting needs its own Read before Done, or its name counts as unknown
// and the file is refused.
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

} // namespace Ecs::Bootstrap
