// The gameplay scene's cheats installer: the cheats bind only in a game run with cheats, whose
// project container holds the marker; elsewhere no cheat class exists.

#include "composition/CheatsInstaller.h"
#include "composition/ManifestReading.h"
#include "debug/cheats/CheatPrefabInstaller.h"
#include "platform/di/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CheatsInstallerTest {

// Checks that installing the cheats depends on a marker installed in a container above the scene.
// Each test builds a project container, creates a scene under it and passes that scene to the
// static Install, while HasCheats answers the same question without binding. Without the marker
// the scene must stay at zero bindings; with it, the scene's dumped class names must equal one
// fixed list. The scene is neither built nor resolved from here, so the tests cover what gets
// registered and not how a cheat behaves.
TEST(CheatsInstallerTest, BindsNothingUnderAProjectWithoutTheMarker) {
    Platform::Di::Container project{"Project"};
    project.Build();
    Platform::Di::Container& scene = project.CreateChild("Gameplay");
    Composition::CheatsInstaller::Install(scene);
    // Zero is exact: a single binding made outside the marker check, even a helper that is no
    // cheat itself, would fail here.
    EXPECT_EQ(scene.BindingCount(), 0u);
    EXPECT_FALSE(Composition::CheatsInstaller::HasCheats(scene));
}

TEST(CheatsInstallerTest, BindsTheFavouritesDrawersSystemsChannelsAndDriverUnderTheMarker) {
    Platform::Di::Container project{"Project"};
    Ui::Cheats::CheatsEnabledInstaller marker;
    // The marker goes into the project and before its Build, while the cheats are later installed
    // one level below. The test therefore covers the lookup through the parent and not a marker
    // lying in the scene itself.
    project.Install(marker);
    project.Build();
    Platform::Di::Container& scene = project.CreateChild("Gameplay");
    // A container above the scene's parent counts too: the marker is looked for all the way up.
    Platform::Di::Container& nested = scene.CreateChild("Nested");
    // The lookup starts two levels below the marker: nested, then scene, then project. A check of
    // the direct parent alone would stop at scene, which holds no marker, and answer false. It is
    // also asked before Install, so the answer cannot come from cheats that are already bound.
    EXPECT_TRUE(Composition::CheatsInstaller::HasCheats(nested));
    Composition::CheatsInstaller::Install(scene);
    // The vectors are compared whole, so a missing class, an extra one and a changed position all
    // fail. Adding, removing or moving a row in the installer needs the same edit in this list.
    // The group comments inside it only help the reader and take no part in the comparison.
    EXPECT_EQ(
        CompositionTests::DumpedClasses(scene),
        (std::vector<std::string>{
            "Ui::TestHelpers::SpreadsheetHelperCheats",
            // The player's and the character's cheats.
            "Ui::Cheats::PlayerCheats", "Ui::Cheats::CharacterInfoCheat", "Ui::Cheats::ImmunityCheats",
            "Ui::Cheats::MutationCheats", "Ui::Cheats::PlayerSpawnCheat", "Ui::Cheats::PlayerCreationWindowCheat",
            "Ui::Cheats::PlayerNameWindowCheat", "Ui::Cheats::TakeControlCheat", "Ui::Cheats::AnimationCheats",
            "Ui::Cheats::DogCheat",
            // Creatures and combat.
            "Ui::Cheats::SpawnEnemyCheats", "Ui::Cheats::EnemyCheats", "Ui::Cheats::CreateNoiseSourceCheats",
            "Ui::Cheats::TurretCheats", "Ui::Cheats::RadarCheat", "Ui::Cheats::LootCheats", "Ui::Cheats::BurglarCheats",
            "Ui::Cheats::ClearLocationCheats",
            // Items, inventory and crafting.
            "Ui::Cheats::ItemsCheats", "Ui::Cheats::InventoryCheats", "Ui::Cheats::SelectedItemsCheats",
            "Ui::Cheats::AddItemToMailCheat", "Ui::Cheats::BlueprintsCheats", "Ui::Cheats::DrawingCheats",
            "Ui::Cheats::BuildingCheats", "Ui::Cheats::BuildMotorcycleCheats", "Ui::Cheats::SlotCheats",
            // Quests, dialogues and the tutorial.
            "Ui::Cheats::QuestsCheats", "Ui::Cheats::QuestRewardNotificationCheats", "Ui::Cheats::RadioCheats",
            "Ui::Cheats::DialogueCheat", "Ui::Cheats::TalkCheats", "Ui::Cheats::CollectTutorialCheat",
            "Ui::Cheats::TutorialInfoCheat", "Ui::Cheats::HelpMessageWindowCheat",
            // World events, travel and time.
            "Ui::Cheats::IncidentsCheats", "Ui::Cheats::IncidentSeparateCheats", "Ui::Cheats::RaidCheats",
            "Ui::Cheats::ConvoyCheat", "Ui::Cheats::ArenaCheats", "Ui::Cheats::ScenesCheats",
            "Ui::Cheats::ResetLocationsCheats", "Ui::Cheats::TimeCheats",
            // The economy: offers, products, cohorts, adverts and rewards.
            "Ui::Cheats::OffersCheats", "Ui::Cheats::PurchaseCheats", "Ui::Cheats::CohortCheats",
            "Ui::Cheats::ShopCohortCheats", "Ui::Cheats::AdvertiseCheats", "Ui::Cheats::ResourcePurchasingCheats",
            "Ui::Cheats::DailyRewardCheat", "Ui::Cheats::PlayTimeRewardCheats",
            // Saves, settings and the interface.
            "Ui::Cheats::SaveCheats", "Ui::Cheats::SaveLoadCheats", "Ui::Cheats::GameSettingsCheats",
            "Ecs::RemoteContent::Tests::TestDownloadingController", "Ui::Cheats::DownloadingCheats",
            "Ui::Cheats::SaveAccountConnectionPopupCheat", "Ui::Cheats::UpdateGameInfoCheat",
            "Ui::Cheats::WindowCheats", "Ui::Cheats::PopupCheat", "Ui::Cheats::ButtonAnimationCheat",
            "Ui::Cheats::TestCheat",
            // Diagnostics.
            "Ui::Cheats::AnalyticsCheat", "Ui::Cheats::ExceptionsCheats", "Ui::Cheats::LoggingCheats",
            "Ui::Cheats::LogAuthenticationStatusCheat", "Ui::Cheats::OpenDebugConsoleCheat",
            // The panel's own parts.
            "Ui::Cheats::CheatConfig", "Ui::Cheats::CheatButtonBuilder", "Ui::Cheats::CheatToggleBuilder",
            "Ui::Cheats::CheatLayoutBuilder", "Ui::Cheats::CheatPopupButtonBuilder",
            "Ui::Cheats::CheatPopupToggleBuilder", "Ui::Cheats::CheatPopupLayoutBuilder",
            "Ui::Cheats::CheatPanelDrawer", "Ui::Cheats::CheatPopupPanelDrawer", "Ui::Cheats::CreateCheatsSystems",
            "Ui::Cheats::GearScoreInfoCheatSystem", "Ui::Cheats::TutorialInfoCheatSystem",
            "Ui::Cheats::TutorialAutoSystem", "Ui::Cheats::TextCheatController",
            "Ui::Cheats::CharacterInfoCheatController", "Ui::Cheats::CheatPanelDriver"}));
}

} // namespace CheatsInstallerTest
