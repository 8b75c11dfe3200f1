// The project settings installer and the interface-scene sub-installer of the game.

#include "composition/ProjectSettingsInstaller.h"
#include "ai/navigation/GoToPointSettings.h"
#include "combat/weapons/WeaponSettings.h"
#include "composition/ImraUiSceneInstaller.h"
#include "composition/LocalNotificationInstaller.h"
#include "core/debug/DebugSettings.h"
#include "creatures/motion/RootMotionSystems.h"
#include "economy/adverts/AdNetworkSettings.h"
#include "economy/adverts/MediationAdvertise.h"
#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "persistence/cloud/ServerSaveSettings.h"
#include "services/analytics/gdpr/GeoServiceSettings.h"
#include "services/analytics/wrappers/ProductAnalyticsSettings.h"
#include "services/settings/GameSettings.h"
#include "startup/inventory/ContainerSettings.h"
#include "ui/combatpower/CombatPowerUiSettings.h"
#include "ui/controls/MoveDoubleAxis.h"
#include "ui/framework/windows/keys/OptionsLinks.h"
#include "ui/guidance/help/HelpMessagesSettings.h"
#include "ui/inventory/dropboxes/DropboxSettings.h"
#include "ui/playercreation/PlayerCreatingSettings.h"
#include "world/map/clouds/Clouds.h"
#include "world/map/markers/LocationPreviewSettings.h"

#include "startup/remotecontent/RemoteContentSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

// The position of a row in the manifest is what is tested. Each row must be an asset whose detail
// begins with its field name and carries the self-only flag.
TEST(ProjectSettingsInstallerTest, BindsInItsTableOrderNotItsFieldOrder) {
    std::vector<std::string> fields;
    for (const auto& row : Ecs::ProjectSettingsInstallerManifest().rows) {
        EXPECT_EQ(row.kind, Composition::ERowKind::Asset);
        const std::string detail(row.detail);
        // Takes the first word of the detail, which is the field name. Without a space the whole
        // text is taken.
        fields.push_back(detail.substr(0, detail.find(' ')));
        EXPECT_NE(detail.find("self-only"), std::string::npos) << row.className;
    }
    // Asserted because the checks below index up to 23, the last of the 24 rows.
    ASSERT_EQ(fields.size(), 24u);
    // Indices count from zero, so these three checks pin the end of the table. The ones after them
    // pick out single places further up and are not in table order.
    EXPECT_EQ(fields[21], "_localNotificationSettings");
    EXPECT_EQ(fields[22], "_remoteContentSettings");
    EXPECT_EQ(fields[23], "_geoServiceSettings");
    EXPECT_EQ(fields[5], "_switchWeapon");
    EXPECT_EQ(fields[18], "_goToPointSettings");
    // This field and the next two must stay neighbours, at 8, 9 and 10.
    EXPECT_EQ(fields[8], "_helpMessagesSettings");
    EXPECT_EQ(fields[9], "_refillingItems");
    EXPECT_EQ(fields[10], "_playerCreatingModel");
}

// Every field that exists gets its asset here; a new settings class joins this table, so the
// check below covers every field the installer holds.
TEST(ProjectSettingsInstallerTest, HoldsAFieldPerExistingClassAndBindsThem) {
    using Ecs::Databases::ContainerSettingsDatabase;
    // Held by a shared pointer because that is how it is handed to the container's Install below.
    auto installer = std::make_shared<Ecs::ProjectSettingsInstaller>();
    // Ties the installer's fields to the rows the manifest counts as bound. Adding a field without
    // its row, or the other way round, makes the two numbers differ.
    EXPECT_EQ(installer->Fields().size(), Ecs::ProjectSettingsInstallerManifest().BoundCount());
    // Each asset is a separate object that this test keeps alive to the end, so the addresses
    // compared in the last loop stay valid and distinct.
    auto containerSettings = std::make_shared<ContainerSettingsDatabase>();
    auto goToPoint = std::make_shared<Ecs::Games::Agents::GoToPointSettings>();
    auto rotate = std::make_shared<Ecs::Games::Agents::AgentRotateByRootMotionSystem::Settings>();
    auto options = std::make_shared<Ui::Windows::OptionsLinks>();
    auto adNetwork = std::make_shared<Advertising::AdNetwork::AdNetworkSettings>();
    auto mediation = std::make_shared<Advertising::Mediation::MediationAdvertise::Settings>();
    auto switchWeapon = std::make_shared<Ui::Controls::SwitchWeaponSettings>();
    auto movement = std::make_shared<Ui::Controls::MoveDoubleAxis::Settings>();
    auto previews = std::make_shared<Map::Configs::LocationPreviewSettings>();
    auto refills = std::make_shared<RefillingItems::RefillingItemDatabase>();
    auto miscellaneous = std::make_shared<GameSettings::MiscellaneousSettings>();
    // This asset takes its data through the constructor. Two default values are enough, because
    // only the object's address is checked.
    auto platform = std::make_shared<GameSettings::PlatformSpecificSettings>(GameSettings::PlatformSpecificData{},
                                                                             GameSettings::PlatformSpecificData{});
    auto notifications = std::make_shared<Zelk::LocalNotification::LocalNotificationSettingsAsset>();
    auto remoteContent = std::make_shared<Ecs::RemoteContent::RemoteContentSettings>();
    auto productAnalytics = std::make_shared<Zelk::Analytics::Wrappers::ProductAnalyticsSettings>();
    auto geoService = std::make_shared<Zelk::Analytics::Gdpr::GeoServiceSettings>();
    auto serverSave = std::make_shared<Zelk::ServerSave::ServerSaveSettings>();
    auto debug = std::make_shared<Zelk::Debugging::DebugSettings>();
    auto dropboxes = std::make_shared<Ui::Dropboxes::DropboxSettings>();
    auto combatPower = std::make_shared<Ui::CombatPowerPanel::CombatPowerUiSettings>();
    auto helpMessages = std::make_shared<Ui::HelpMessage::Configs::HelpMessagesSettingsConfig>();
    auto clouds = std::make_shared<Map::Configs::CloudsSettings>();
    auto creating = std::make_shared<Ui::PlayerCreation::PlayerCreatingModel>();
    auto creatingSettings = std::make_shared<Ui::PlayerCreation::PlayerCreatingSettings>();
    // Declared ahead of the table because the resolve functions capture it by reference. It also
    // comes after the installer and the assets, so it is destroyed before them.
    Platform::Di::Container project("Project");
    // Every asset has a different type, so each entry wraps its own typed Set and Resolve calls
    // behind the same two signatures. That lets plain loops run over all 24 entries, one for each
    // row of the manifest. A new entry needs the same class in all of its parts.
    const struct {
        // Must match the installer's name for the field exactly, as the search below compares the
        // text.
        std::string_view field;
        // Puts the asset into the installer's field. It has to run before the installer is
        // installed.
        std::function<void()> set;
        // Asks the container for the class and gives the address of what comes back. It is called
        // only once the container has been built.
        std::function<const void*()> resolve;
        // The address the container has to return. It is taken from the same type as the resolved
        // one, so comparing them as untyped pointers is exact.
        const void* asset;
    } assets[] = {
        {"_containerSettingsDatabase", [&] { installer->Set("_containerSettingsDatabase", containerSettings); },
         [&] { return &project.Resolve<ContainerSettingsDatabase>(); }, containerSettings.get()},
        {"_goToPointSettings", [&] { installer->Set("_goToPointSettings", goToPoint); },
         [&] { return &project.Resolve<Ecs::Games::Agents::GoToPointSettings>(); }, goToPoint.get()},
        {"_rotate", [&] { installer->Set("_rotate", rotate); },
         [&] { return &project.Resolve<Ecs::Games::Agents::AgentRotateByRootMotionSystem::Settings>(); }, rotate.get()},
        {"_options", [&] { installer->Set("_options", options); },
         [&] { return &project.Resolve<Ui::Windows::OptionsLinks>(); }, options.get()},
        {"_adNetworkSettings", [&] { installer->Set("_adNetworkSettings", adNetwork); },
         [&] { return &project.Resolve<Advertising::AdNetwork::AdNetworkSettings>(); }, adNetwork.get()},
        {"_mediationSettings", [&] { installer->Set("_mediationSettings", mediation); },
         [&] { return &project.Resolve<Advertising::Mediation::MediationAdvertise::Settings>(); }, mediation.get()},
        {"_switchWeapon", [&] { installer->Set("_switchWeapon", switchWeapon); },
         [&] { return &project.Resolve<Ui::Controls::SwitchWeaponSettings>(); }, switchWeapon.get()},
        {"_movement", [&] { installer->Set("_movement", movement); },
         [&] { return &project.Resolve<Ui::Controls::MoveDoubleAxis::Settings>(); }, movement.get()},
        {"_locationPreviewSettings", [&] { installer->Set("_locationPreviewSettings", previews); },
         [&] { return &project.Resolve<Map::Configs::LocationPreviewSettings>(); }, previews.get()},
        {"_refillingItems", [&] { installer->Set("_refillingItems", refills); },
         [&] { return &project.Resolve<RefillingItems::RefillingItemDatabase>(); }, refills.get()},
        {"_miscellaneousSettings", [&] { installer->Set("_miscellaneousSettings", miscellaneous); },
         [&] { return &project.Resolve<GameSettings::MiscellaneousSettings>(); }, miscellaneous.get()},
        {"_platformSpecificSettings", [&] { installer->Set("_platformSpecificSettings", platform); },
         [&] { return &project.Resolve<GameSettings::PlatformSpecificSettings>(); }, platform.get()},
        {"_localNotificationSettings", [&] { installer->Set("_localNotificationSettings", notifications); },
         [&] { return &project.Resolve<Zelk::LocalNotification::LocalNotificationSettingsAsset>(); },
         notifications.get()},
        {"_remoteContentSettings", [&] { installer->Set("_remoteContentSettings", remoteContent); },
         [&] { return &project.Resolve<Ecs::RemoteContent::RemoteContentSettings>(); }, remoteContent.get()},
        {"_productAnalyticsApiSettings", [&] { installer->Set("_productAnalyticsApiSettings", productAnalytics); },
         [&] { return &project.Resolve<Zelk::Analytics::Wrappers::ProductAnalyticsSettings>(); },
         productAnalytics.get()},
        {"_geoServiceSettings", [&] { installer->Set("_geoServiceSettings", geoService); },
         [&] { return &project.Resolve<Zelk::Analytics::Gdpr::GeoServiceSettings>(); }, geoService.get()},
        {"_serverSaveSettings", [&] { installer->Set("_serverSaveSettings", serverSave); },
         [&] { return &project.Resolve<Zelk::ServerSave::ServerSaveSettings>(); }, serverSave.get()},
        {"_debugSettings", [&] { installer->Set("_debugSettings", debug); },
         [&] { return &project.Resolve<Zelk::Debugging::DebugSettings>(); }, debug.get()},
        {"_dropboxSettings", [&] { installer->Set("_dropboxSettings", dropboxes); },
         [&] { return &project.Resolve<Ui::Dropboxes::DropboxSettings>(); }, dropboxes.get()},
        {"_combatPowerUiSettings", [&] { installer->Set("_combatPowerUiSettings", combatPower); },
         [&] { return &project.Resolve<Ui::CombatPowerPanel::CombatPowerUiSettings>(); }, combatPower.get()},
        {"_helpMessagesSettings", [&] { installer->Set("_helpMessagesSettings", helpMessages); },
         [&] { return &project.Resolve<Ui::HelpMessage::Configs::HelpMessagesSettingsConfig>(); }, helpMessages.get()},
        {"_cloudsSettings", [&] { installer->Set("_cloudsSettings", clouds); },
         [&] { return &project.Resolve<Map::Configs::CloudsSettings>(); }, clouds.get()},
        {"_playerCreatingModel", [&] { installer->Set("_playerCreatingModel", creating); },
         [&] { return &project.Resolve<Ui::PlayerCreation::PlayerCreatingModel>(); }, creating.get()},
        {"_playerCreatingSettings", [&] { installer->Set("_playerCreatingSettings", creatingSettings); },
         [&] { return &project.Resolve<Ui::PlayerCreation::PlayerCreatingSettings>(); }, creatingSettings.get()},
    };
    // Goes through the installer's own fields and not the table, so a new field with no entry is
    // noticed instead of being left empty.
    for (const auto& field : installer->Fields()) {
        const auto* known = std::find_if(std::begin(assets), std::end(assets),
                                         [&](const auto& asset) { return asset.field == field.name; });
        // Stops here, since the entry is used on the next line and the end of the array can't be
        // read. The message names the field that needs an entry.
        ASSERT_NE(known, std::end(assets)) << "no asset for " << field.name;
        known->set();
    }
    // Comes after the loop so that every field already holds its asset when the bindings are made.
    project.Install(installer);
    // One binding for each field: a field that is skipped or bound twice changes the count.
    EXPECT_EQ(project.BindingCount(), installer->Fields().size());
    project.Build();
    // Goes through the table this time, so an entry whose field has left the installer is tried as
    // well, though its asset was never set. Equal addresses show that the container returns the
    // very object put in the field, not a copy or a new one.
    for (const auto& asset : assets) EXPECT_EQ(asset.resolve(), asset.asset) << asset.field;
}

TEST(ImraUiSceneInstallerTest, IsASubInstallerOfOneNonLazyRow) {
    // Checked when the test is compiled, so losing the base class breaks the build before any test
    // runs.
    static_assert(std::is_base_of_v<Zelk::InstallerGenerator::ISubInstaller, Ecs::ImraUiSceneInstaller>);
    const auto& rows = Ecs::ImraUiSceneInstallerManifest().rows;
    // Asserted because the lines below read the first row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].className, "UiHierarchyBuilder");
    // The detail is the flag alone, with no field name in front, unlike the asset rows of the
    // project settings.
    EXPECT_EQ(rows[0].detail, "non-lazy");
    Platform::Di::Container scene("Scene");
    // Install is static, so the bindings can be made without creating an installer.
    Ecs::ImraUiSceneInstaller::Install(scene);
    // The expected count follows the row: one binding if its bound pointer is set, none if it is
    // null. The check thus holds in both states and fails only when the installer and its manifest
    // disagree.
    EXPECT_EQ(scene.BindingCount(), rows[0].bound != nullptr ? 1u : 0u);
}

} // namespace
