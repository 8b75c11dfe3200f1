// The world map from content: its manager scene's container binds the scene's helpers, then the
// map composition, then the runner, which runs what the composition bound; leaving the map and
// coming back builds all of it afresh.

#include "ai/fsm/FsmDependencies.h"
#include "composition/ManifestReading.h"
#include "composition/MapInstaller.h"
#include "composition/ScenarioInstaller.h"
#include "composition/TalmisInstaller.h"
#include "core/ids/InstanceIdGenerator.h"
#include "core/time/Clock.h"
#include "core/views/ParentProvider.h"
#include "creatures/keys/Audio/IAudioButtonBehaviour.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "economy/store/inventory/TradeInventorySceneListener.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneEntity.h"
#include "items/entities/cells/ItemsCleanerSystem.h"
#include "items/entities/clothes/SetStyles.h"
#include "persistence/saves/SaveEnabler.h"
#include "platform/core/TypeText.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/Systems.h"
#include "progression/tutorial/ITutorialDatabase.h"
#include "progression/tutorial/TutorialData.h"
#include "services/localization/LocalizedBehaviours.h"
#include "startup/MainBootstrap.h"
#include "startup/pools/PoolFactoryProcessor.h"
#include "startup/scenes/InitializeMainCamera.h"
#include "support/sound/SoundRequests.h"
#include "support/startup/BootedProject.h"
#include "ui/framework/simpleui/UiFilter.h"
#include "ui/framework/simpleui/UiViewFactory.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/panels/AsyncPanelFactory.h"
#include "ui/guidance/hints/HintDrawerViews.h"
#include "ui/guidance/hints/HintDrawers.h"
#include "ui/guidance/hints/HintsProvider.h"
#include "ui/guidance/hints/items/ItemHintDrawer.h"
#include "ui/guidance/keys/LabelTimerBehaviour.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/dropboxes/DropboxHints.h"
#include "ui/inventory/keys/ParameterListBehaviour.h"
#include "world/map/clouds/Clouds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace {

using Platform::Di::TypeName;

// The test framework constructs this fixture anew for each TEST_F, so every test boots its own
// project, waits for the City and shares no scene, entity or container with another test. Tests
// then move between locations through Load and look at the container it returns.
struct MapScene : Support::Startup::BootedProject {
    // A new player starts in the City; the map is loaded from there.
    MapScene() {
        // A fatal assertion cannot be used in a constructor, because it returns from the function.
        // Throwing makes the framework report the test as failed and skip its body, so no test
        // runs from a half-loaded start.
        if (!RunUntilCurrent(SceneOf("Location.City"))) throw Platform::Exception("the City did not load");
    }

    // The map's manager container once the map is the current location and its camera is shown.
    Platform::Di::Container* Load(const std::string& location = "Location.MapWorld") {
        // Load works in three steps: it marks the location's scene entity, runs the project until
        // that entity is current, then looks up the manager container. A null result means that
        // one of the last two steps failed, so callers assert on it before using the pointer.
        SceneEntity& entity = SceneOf(location);
        // The mark has to be set before the frames run, since it is what asks for this location;
        // RunUntilCurrent is only given the entity to wait for.
        entity.isMarkToLoad(true);
        if (!RunUntilCurrent(entity)) return nullptr;
        // The map has a manager of its own name, and every other location is looked up under
        // "Main". So Load() asks for "MapManager" and Load("Location.City") asks for "Main".
        Platform::Di::Container* manager = ManagerContainer(location == "Location.MapWorld" ? "MapManager" : "Main");
        if (manager == nullptr) return nullptr;
        GameContext& game = manager->Resolve<GameContext>();
        // The camera may get its view some frames after the location becomes current, so up to 20
        // more frames are run. The condition is tested before each frame, so a camera that is
        // already shown costs none. Running out of frames is not reported here: the container is
        // returned either way, and a test that depends on the view checks it itself.
        for (int i = 0; i < 20 && !Shown(game); ++i) engine.loop.RunFrames(1);
        return manager;
    }
    // The main camera's entity the helpers made.
    static GameEntity* MainCamera(GameContext& game) {
        // The camera is recognised by its prefab name, and the first match is returned. hasPrefab
        // comes first so that the component is read only on entities that have one.
        for (GameEntity* entity : game.GetEntities()) {
            if (entity->hasPrefab() && entity->prefab().Name == Ecs::InitializeMainCamera::Prefab) return entity;
        }
        return nullptr;
    }
    static bool Shown(GameContext& game) {
        GameEntity* camera = MainCamera(game);
        // Being shown takes three things, tested in the order in which they can be read: the
        // entity exists, it has been given a behaviour, and the engine object behind that
        // behaviour is still alive. Before the view is made the second test fails; after the scene
        // is torn down the last one does.
        return camera != nullptr && camera->hasBehaviour() && camera->behaviour().Component.IsAlive();
    }
};

// Builds the expected class list from fixed names and from the manifests, then compares it with an
// equally long stretch of the container's own dump. Because the middle part is read from the
// manifests, a new manifest row needs no change here, while a new helper does.
TEST_F(MapScene, BindsTheHelpersThenTheMapCompositionThenTheRunner) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->Kernel().IsInitialized());

    // These nine names fill indexes 0 to 8, and their order is part of what is tested. The first
    // one also serves as the anchor for finding the stretch in the dump, so a helper bound ahead
    // of it would go unnoticed unless it is put at the front here.
    std::vector<std::string> expected{std::string(TypeName<Platform::Engine::SceneObject>()),
                                      std::string(TypeName<Ecs::Views::ParentProvider>()),
                                      std::string(TypeName<Gaming::InstanceIdGenerator>()),
                                      std::string(TypeName<Ecs::InitializeMainCamera>()),
                                      std::string(TypeName<Imra::SimpleUi::UiViewFactory>()),
                                      std::string(TypeName<Zelk::PoolFactoryProcessor>()),
                                      std::string(TypeName<Imra::SimpleUi::UiFilterManager>()),
                                      std::string(TypeName<TradeImplementation::TradeInventorySceneListener>()),
                                      std::string(TypeName<Ecs::Storekeeper::StyleConfigSetStyles>())};
    // After the map's window helpers, the trade inventory's listener and the bonus-set styles comes the
    // composition, then the dialogue language's installer and the scenario installer; the runner follows.
    // The item layer's installer, a settings asset of the scene, joins after the runner's binding.
    for (const std::string& name : CompositionTests::BoundClasses(Ecs::MapInstallerManifest())) {
        expected.push_back(name);
    }
    // The map's clouds, which no row of the map names, right after the map's rows.
    expected.emplace_back(TypeName<Map::Clouds::MapCloudsController>());
    // The three manifest loops and the clouds entry between them append in binding order. Moving
    // one of them changes the expected order and not just the layout of the test.
    for (const std::string& name : CompositionTests::BoundClasses(Ecs::TalmisInstallerManifest())) {
        expected.push_back(name);
    }
    for (const std::string& name : CompositionTests::BoundClasses(Ecs::ScenarioInstallerManifest())) {
        expected.push_back(name);
    }
    expected.emplace_back(TypeName<Ecs::Bootstrap::MainBootstrap>());

    const auto dumped = CompositionTests::DumpedClasses(*map);
    // The dump may begin with bindings that are not under test, so the comparison starts at the
    // first helper. If that name is absent, find returns the end, the distance below is 0 and the
    // size check fails.
    const auto from = std::find(dumped.begin(), dumped.end(), expected.front());
    // This check must be fatal: the next statement advances the iterator by the expected size,
    // which is undefined behaviour if fewer entries remain. The cast keeps both sides signed, as
    // iterator distances are.
    ASSERT_GE(dumped.end() - from, static_cast<std::ptrdiff_t>(expected.size()));
    const std::vector<std::string> bound(from, from + static_cast<std::ptrdiff_t>(expected.size()));
    // Entries after the runner are outside the compared stretch, which leaves room for what joins
    // later. The difference of the two lists is printed only on a mismatch.
    EXPECT_EQ(bound, expected) << CompositionTests::ListDifference(bound, expected);
    // With nine helpers at indexes 0 to 8, index 9 is the first class of the map's manifest. This
    // pins that class by name, which the comparison above cannot do because its expectation comes
    // from the same manifest. Adding or removing a helper shifts the index.
    EXPECT_EQ(expected[9], TypeName<Saves::SaveEnabler>());
}

// Compares the complete list of systems in the map's container with a written-out one, by
// qualified class name and position. A system that is added, removed or moved fails the test until
// the list is changed to match.
TEST_F(MapScene, TheRunnerRunsTheBoundSystemsInListOrder) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    // The runner's list: every system of the container in binding order, all of them the map's.
    const std::vector<Platform::Ecs::ISystem*> systems = map->ResolveAll<Platform::Ecs::ISystem>();
    // The names are plain text, so a renamed class or namespace is noticed when the test runs and
    // not when it is compiled. Each entry must be spelled just as Platform::TypeText gives it,
    // namespaces included. The final system of the container is left out here and checked by type
    // further down.
    const std::vector<std::string> named{
        "Tarvesk::Windows::WindowsInitializer", "Tarvesk::Windows::WindowChangeControllerSystem",
        "Tarvesk::Windows::PrebuildWindowsInitializer", "Tarvesk::Windows::MapMainWindowOpener",
        "Ecs::Maps::LocationLockCheckAllLocationsSystem", "Ecs::Sound::CreateClipSystem",
        "Ecs::Sound::ReplaceActionSoundNameWithSoundIdSystem", "Ui::Hud::CharacterEffectSystem",
        "Ecs::Views::InstantiateGameSystem", "Ecs::WorldCanvas::SynchronizePositionSystem",
        "Ecs::Sound::AudioListenerSetPositionSystem", "Ecs::Quests::QuestCommandsExecuteSystem",
        "Ecs::Duderos::SceneUiElementViewSystem", "Stations::ClockCraftSystem",
        "Ecs::Structures::ClockDailyRewardClockSystem", "Ecs::Games::Agents::PositionTransformSystem",
        "Ecs::Games::Agents::RotationTransformSystem", "Ui::Hints::ItemInfoShowSystem",
        "Ui::Hints::WhereToFindOpenSystem", "Ecs::Incidents::OnChangeIncidentStateSystem",
        "Ecs::Storekeeper::ResizeContainerSystem", "Ecs::Duderos::OnLocalizationFormatChangedDuderoSystem",
        "Ecs::Duderos::OnLocalizationKeyChangedDuderoSystem", "Ecs::Npc::SetQuestDoneStateOnConditionSystem",
        "Ecs::Npc::SetQuestDoneStateSystem", "Ecs::Npc::SetQuestInProgressStateSystem",
        "Ecs::Maps::MapLocationRefreshSystem", "Ecs::Sound::MusicSoundProvider", "Ecs::Sound::GameplaySoundProvider",
        "Ecs::Sound::ChangeMusicVolumeSystem", "Ecs::Tutorial::TutorialLocationsProgressUpdatedSystem",
        "Ecs::Tutorial::TutorialStepChangedUpdateActiveSystem", "Ecs::Sound::ChangeSoundVolumeSystem",
        "Ecs::Structures::TimesOfDay::SetTimeSpeedByActiveSystem", "Ecs::Storekeeper::OnStorageChangedSystem",
        "Ecs::Sound::SoundPlaySystem", "Ecs::Quests::QuestInventoryRefresh",
        "Ecs::Quests::QuestInventoryRemoveItemsSystem", "Ecs::Quests::QuestRoomHookRefresh",
        "Ecs::Quests::QuestRoomRefresh", "Ecs::Quests::QuestStructureHookRefresh", "Ecs::Quests::QuestStructureRefresh",
        "Ecs::Quests::QuestAddedSystem", "Ecs::Quests::QuestAutoCompleteSystem",
        "Ecs::Scenario::PanelClosedScenarioTriggerSystem", "Ecs::Scenario::ScenariosActivateSystem",
        "Ecs::Shared::PlayerReplaceNameStatisticsSystem", "TradeImplementation::ResetCohortSystem",
        "Ecs::WorldCanvas::InitializeLocalizeBehaviourSystem", "Ecs::Maps::CreateConvoyPointByActiveSystem",
        "Ecs::Maps::CreateConvoyPointSystem", "Ecs::Maps::CreateHomePointSystem", "Ecs::Maps::CreateMapPathSystem",
        "Ecs::Maps::CreateNestPointByActiveSystem", "Ecs::Maps::CreateNestPointByLoadSystem",
        "Ecs::WorldCanvas::InstantiateWorldCanvasSystem", "Ecs::Maps::HousePointClickSystem",
        "Ecs::Maps::ButtonPathAddedSystem", "Ecs::Maps::CheckLocationTimeoutSystem",
        "Ecs::Maps::CreateLocationButtonSystem", "Ecs::Maps::CreateUiLocationSystem", "Ecs::Maps::LocationClearSystem",
        "Ecs::Maps::LocationDepartureSystem", "Ecs::Maps::LocationLockSystem",
        "Ecs::Maps::MapCurrentLocationChangeSystem", "Map::Ui::OpenLocationWindowSystem",
        "Ecs::Maps::UpdateLocationTimerSystem", "Ecs::Quests::QuestAutoRewardSystem",
        "Ecs::Maps::HidePlayerPointMutantAttackAtBaseSystem", "Ecs::Maps::OutOfScreenIconsSystem",
        "Ecs::Maps::MapOnZoomSystem", "Ecs::Maps::UpdateMapPathSystem", "Ecs::Maps::UpdatePlayerHomePointSystem",
        "Ecs::Maps::MapCreateZoomPointSystem", "Ecs::Quests::QuestChangedCleanupSystem", "Ecs::Offers::NextOfferSystem",
        "Ecs::Quests::QuestDelayedSystem", "Ecs::Analytics::NewQuestAnalyticsSystem",
        "Ecs::Analytics::NewTrackingBlueprintAnalyticsSystem", "Ecs::Analytics::OfferStateAnalyticsSystem",
        "Ecs::Analytics::QuestCompleteSendAnalyticsSystem", "Ecs::Analytics::QuestConditionCompleteSendAnalyticsSystem",
        "Ecs::Analytics::TrackingBlueprintCompleteSendAnalyticsSystem", "Ecs::Analytics::TutorialAnalyticsSystem",
        "Ecs::Analytics::MapUpdateLocationSystem", "Ecs::Analytics::TutorialAttributionAnalyticsSystem",
        "Ecs::Views::CameraFollowSystem", "Ecs::Games::GameReparentSystem",
        "Ecs::Games::UpdateGameComponentsAfterInitializePrefabSystem", "Ecs::Analytics::TutorialStatisticsSystem",
        "Ecs::Duderos::Tutorial::DeactivateTutorialOnSceneChangeSystem", "Ecs::Duderos::Tutorial::TutorialArraySystem",
        "Ecs::Analytics::NewBurglarLootboxAnalyticsSystem", "Ecs::Quests::QuestChangedSystem",
        "Ecs::DeferredMessage::UpdateMessageDelaySystem", "Ecs::DeferredMessage::ActivateDeferredMessageSystem",
        "Ecs::Quests::QuestFailedConditionsSystem", "Ecs::Quests::QuestFailedSystem",
        "Ecs::Quests::QuestShowHintSystem", "Ecs::Quests::Systems::VisibleQuestSystem",
        "Ecs::Offers::BlockNotRepurchasableOfferSystem", "Ecs::Offers::OfferTimeRefuseSystem",
        "Ecs::Offers::StartNextCoinsOfferShowSystem", "Ecs::Maps::MapDataActualizeSystem",
        "Ecs::Duderos::BlockPointAtTutorialSystem", "Ecs::Duderos::DuderoJointTypeSelectSystem",
        "Ecs::Duderos::ButtonAnimationIdSystem", "Ecs::Duderos::ButtonAnimationSystem",
        "Ecs::Duderos::CreateAdButtonSystem", "Ecs::Duderos::CreateAdButtonWidgetsSystem",
        "Ecs::Duderos::DisablePointAtSystem", "Ecs::Duderos::DragAndDropTutorialSystem",
        "Ecs::Duderos::TutorialPathSystem", "Ecs::Duderos::PointAtTutorialSystem",
        "Ecs::Duderos::QuestConditionRefreshPointAtSystem", "Ecs::Duderos::QuestSelectedItemPointAtSystem",
        "Ecs::Duderos::QuestTrackedRefreshPointAtSystem", "Ecs::Duderos::WindowActivationSystem",
        "Ecs::Sound::StopSoundSystem", "Ecs::Incidents::ConvoyResultTypeChangedAnalyticsSystem",
        "Ecs::Incidents::ActivateNextIncidentSystem", "Ecs::Incidents::CreateIncidentQuestSystem",
        "Ecs::Incidents::DestroyIncidentMapHomePointsSystem", "Ecs::Incidents::FailIncidentSystem",
        "Ecs::Incidents::HideIncidentQuestSystem", "Ecs::Incidents::IncidentPointClickSystem",
        "Ecs::Incidents::MutantAttackPointClickedSystem", "Ecs::Incidents::RefreshIncidentLocationSystem",
        "Ecs::Incidents::ResetIncidentIfLeaveSystem", "Ecs::Incidents::ChangeConvoyLocationVisibilitySystem",
        "Ecs::Incidents::ConvoyFailedCheckLocationVisitedSystem", "Ecs::Incidents::ConvoyMapFailByTimePopupSystem",
        "Dialogs::DialogueOptionPointHolder", "Dialogs::DialogueOptionIconsHolder",
        "Dialogs::DialogueOptionColorizeHolder",
        "Ecs::Structures::UpdateStructureComponentsAfterInitializePrefabSystem",
        "Ecs::Storekeeper::ClothChangedContainerSystem", "Ecs::Storekeeper::ItemChangedContainerSystem",
        "Tarvesk::Windows::MessagePanelParentInitializer", "Dialogs::DialogueExecuteSystem",
        "Ui::Hints::HintInputInputSystem", "Ui::InventoryUi::UpdateTemporaryMessageSystem",
        "Ui::MutantAttack::MutantAttackClearLocationSystem",
        // The item hint's observer.
        "Ui::ItemInformationPanel::ItemHintObserverSystem", "Ui::Download::ChangeDownloadProgressSystem",
        "Ui::Download::ChangeDownloadSizeSystem", "Ui::Download::ChangeInternetConnectionStatusSystem",
        "Ui::Download::StartDownloadSystem", "Ui::HelpMessage::WhenWindowOpenedShowHelpMessagesSystem",
        "Ecs::Quests::QuestCompleteSystem", "Ecs::Maps::PathCompleteSystem", "Ecs::Maps::ActualizeLocationSystem",
        "Ecs::Maps::ChangeAvailableSystem", "Ecs::Maps::SetInvisiblePathSystem", "Ecs::Maps::VisiblePathSystem",
        "Ecs::Maps::MarkLocationSelectedSystem", "Ui::Controls::AdvertiseButtonsController",
        "Ecs::DeferredMessage::DeferredMessageDestroyedSystem", "Ecs::Duderos::TimerProgressDuderoSystem",
        "Ecs::Duderos::OnChangeSubscribersDuderoSystem", "Ecs::Duderos::OnLevelChangedDuderoSystem",
        "Ecs::Duderos::OnLabelChangedDuderoSystem", "Ecs::Duderos::OnInteractableChangedDuderoSystem",
        "Ecs::Duderos::OnIntRangeChangedDuderoSystem", "Ecs::Duderos::OnIndexChangedDuderoSystem",
        "Ecs::Combat::OnCompleteCombatSystem", "Ecs::Duderos::OnActiveChangedDuderoSystem",
        "Ecs::Duderos::OnBooleanChangedDuderoSystem", "Ecs::Duderos::OnFloatChangedDuderoSystem",
        "Ecs::Duderos::OnBooleanSubscribersDuderoSystem", "Ecs::Duderos::OnBuildingIdChangedDuderoSystem",
        "Ecs::Duderos::OnButtonStyleChangedDuderoSystem", "Ecs::Duderos::OnGenericObjectChangedDuderoSystem",
        "Ecs::Duderos::OnClickListenerDuderoSystem", "Ecs::Duderos::OnClickedSubscribersDuderoSystem",
        "Ecs::Duderos::OnColorChangedDuderoSystem", "Ecs::Duderos::OnColorListChangedDuderoSystem",
        "Ecs::Duderos::OnElementsChangedDuderoSystem", "Ecs::Duderos::OnEventPropertyDuderoSystem",
        "Ecs::Duderos::OnFlagChangedDuderoSystem", "Ecs::Duderos::OnMarkChangedDuderoSystem",
        "Ecs::Duderos::OnMutationIdChangedDuderoSystem", "Ecs::Duderos::OnFloatRangeChangedDuderoSystem",
        "Ecs::Duderos::OnPurchaseMethodChangedDuderoSystem", "Ecs::Maps::OnColorMapChangedSystem",
        "Ecs::Maps::OnQuestLocationMapChangedSystem", "Ecs::Maps::OnSelectedMapChangedSystem",
        "Ecs::Maps::OnVisibleChangedMapSystem", "Ecs::Maps::OnPositionChangedMapSystem",
        "Ecs::Duderos::OnVisibleChangedDuderoSystem", "Ecs::Duderos::OnVectorSubscribersDuderoSystem",
        "Ecs::Duderos::OnNotificationChangedDuderoSystem", "Ecs::Duderos::OnTouchSubscribersDuderoSystem",
        "Ecs::Duderos::OnVectorChangedDuderoSystem", "Ecs::WorldCanvas::OnColorChangedWorldCanvasSystem",
        "Ecs::WorldCanvas::OnColorIdChangedWorldCanvasSystem", "Ecs::Duderos::OnTextInputSubscribersDuderoSystem",
        "Ecs::WorldCanvas::OnFloatChangedWorldCanvasSystem", "Ecs::Duderos::OnStringListChangedDuderoSystem",
        "Ecs::Duderos::OnStringChangedDuderoSystem", "Ecs::Duderos::OnSoundIdChangedDuderoSystem",
        "Ecs::Duderos::OnSelectedChangedDuderoSystem", "Ecs::WorldCanvas::OnRotationChangedWorldCanvasSystem",
        "Ecs::Duderos::OnTimeChangedDuderoSystem", "Ecs::Duderos::OnColorIdChangedDuderoSystem",
        "Ecs::Duderos::OnLocalizationIdChangedDuderoSystem", "Ecs::Duderos::OnColorValueChangedDuderoSystem",
        "Ecs::Duderos::OnLocalizationValueChangedDuderoSystem", "Ecs::Duderos::OnIconIdChangedDuderoSystem",
        "Ecs::Structures::OnIconIdChangedActionsSystem", "Ecs::Structures::OnHideBackgroundIconIdChangedActionsSystem",
        "Ecs::WorldCanvas::OnIconIdChangedWorldCanvasSystem", "Ecs::Duderos::OnGradeChangedDuderoSystem",
        "Ecs::Actions::OnNoBackgroundIconChangedActionSystem", "Ecs::Actions::OnHideBackgroundIconChangedSystem",
        "Ecs::Actions::OnIconChangedActionsSystem", "Ecs::Duderos::OnIconChangedDuderoSystem",
        "Ecs::Incidents::MapPathCreatedSetIncidentSystem", "Ecs::Incidents::SetMutantAttackReadyToStartSystem",
        "Ecs::WorldCanvas::OnBooleanChangedWorldCanvasSystem", "TradeImplementation::PurchaseOverlaySystem",
        "Ecs::Maps::HidePathSystem", "Ecs::WorldCanvas::OnDuderoTargetChangedWorldCanvasSystem",
        "Ecs::WorldCanvas::OnLabelChangedWorldCanvasSystem", "Ecs::WorldCanvas::OnIconChangedWorldCanvasSystem",
        "Ecs::WorldCanvas::OnLevelChangedWorldCanvasSystem", "Ecs::WorldCanvas::OnNumbersChangedWorldCanvasSystem",
        "Ecs::WorldCanvas::OnScreenChangedWorldCanvasSystem", "Ecs::WorldCanvas::OnVisibleChangedWorldCanvasSystem",
        "Ecs::Incidents::ActivateIncidentsSystem", "Ecs::WorldCanvas::OnFlagsChangedWorldCanvasSystem",
        "Ecs::Maps::PathClearOnCompleteSystem", "Ecs::Games::GameDestroyedSystem",
        "Ecs::WorldCanvas::WorldCanvasDestroySystem", "Ecs::Maps::MapEntityCleanerSystem",
        // The scenario machines, after the map's systems.
        "Ecs::Scenario::UpdateScenarioStateCooldownSystem", "Ecs::Scenario::ScenarioFsmBrainUpdateSystem",
        "Ecs::Scenario::ScenarioFsmStateUpdateSystem", "Ecs::Scenario::ScenarioEndedDestroyFsmSystem",
        "Ecs::Scenario::SituationalTutorialStartedAnalyticsSystem", "Ecs::Scenario::DestroyScenarioFsmSystem",
        "Ecs::Scenario::DestroyScenarioFsmStateSystem",
        // The item layer's installer, a settings asset of the scene, runs after the map's.
        "Ecs::Storekeeper::OnContainerRefreshSystem"};
    std::vector<std::string> runner;
    // Dereferencing the pointer makes typeid report the concrete class of the object. On the
    // pointer itself it would give the same interface pointer type for every entry.
    for (Platform::Ecs::ISystem* system : systems) runner.push_back(Platform::TypeText(typeid(*system)));
    // Both end() - 1 and back() below need at least one element, so an empty list has to stop the
    // test here.
    ASSERT_FALSE(runner.empty());
    // Drops the last system: if the container holds N systems, the first N - 1 are compared by
    // name and the remaining one by the cast that follows.
    const std::vector<std::string> listed(runner.begin(), runner.end() - 1);
    EXPECT_EQ(listed, named) << CompositionTests::ListDifference(listed, named);
    // The cast accepts the named class or one derived from it, so this is a looser test than the
    // exact names above. What it fixes is the position: the cleaner comes after every other system
    // in the list.
    EXPECT_NE(dynamic_cast<Ecs::Storekeeper::ItemsCleanerSystem*>(systems.back()), nullptr);
    // The view binding the composition bound ran: the main camera the helpers made got its view.
    EXPECT_TRUE(Shown(map->Resolve<GameContext>()));
    EXPECT_EQ(containers.ExitCode(), 0);
}

struct AudioButton final : Platform::Engine::ABehaviour, Audio::IAudioButtonBehaviour {
    bool IsActive() const override { return true; }
    // The fixed clip id lets the test recognise the sound request that comes from this button.
    Audio::SoundId Clip() const override { return Audio::SoundId("Click"); }
    void Subscribe(std::function<void()> callback) override { onClick = std::move(callback); }
    std::function<void()> onClick;
};

// A new panel view gets the project's clock, style configuration, localized labels and sound
// requests from the map's panel object builders, on an inactive object too.
TEST_F(MapScene, ANewPanelViewGetsItsServicesFromTheBuilders) {
    Platform::Di::Container* map = Load();
    ASSERT_NE(map, nullptr);
    // The view hangs under the map's own scene object, while all four behaviours sit one level
    // lower on the child. Build is given only the parent, so it has to walk down the hierarchy to
    // find them.
    Platform::Engine::SceneObject& view = map->Resolve<Platform::Engine::SceneObject>().CreateChild("View");
    Platform::Engine::SceneObject& hidden = view.CreateChild("Hidden");
    auto& timer = hidden.AddBehaviour<Ui::Guidance::LabelTimerBehaviour>();
    auto& list = hidden.AddBehaviour<Ui::Inventory::ParameterListBehaviour>();
    auto& label = hidden.AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
    auto& button = hidden.AddBehaviour<AudioButton>();
    // Deactivated before Build, so that the builder meets the whole branch in the inactive state.
    // A search that skips inactive objects would leave the four behaviours without their services.
    view.SetActive(false);
    map->Resolve<Tarvesk::Windows::PanelObjectBuilderProvider>().Build(view);
    // Calling an empty std::function throws, so a missing subscription is reported here as a plain
    // failure first.
    ASSERT_TRUE(button.onClick);
    // Invoking the stored callback stands for a click. The request has to exist before the list is
    // read on the next line.
    button.onClick();
    const auto requests = Support::Sound::Requests(map->Resolve<::Shared::SoundContextProvider>().Context());
    ASSERT_FALSE(requests.empty());
    // Only the newest request is examined, so sounds asked for earlier, while the map was loading,
    // do not disturb the result.
    EXPECT_EQ(requests.back().Clip, Audio::SoundId("Click"));
    EXPECT_EQ(requests.back().Type, Ecs::Sound::ESoundType::Sound);
    EXPECT_EQ(requests.back().Delay, 0.0f);
    // Addresses are compared, not values: the timer must hold the very clock that the container
    // resolves, and likewise the list its style configuration. An equal copy would fail.
    EXPECT_EQ(timer._clock, &map->Resolve<Ecs::IClock>());
    EXPECT_EQ(list.Config(), &map->Resolve<Ui::Styles::StyleConfig>());
    EXPECT_TRUE(label.Initialized());
}

// Goes from the map to the City and back. The second container must bind the same classes in the
// same order, yet own new objects, while the first build's scene object and camera view must be
// gone.
TEST_F(MapScene, LeavingAndComingBackBindsAfreshAndKeepsNothingOfTheFirstBuild) {
    Platform::Di::Container* first = Load();
    ASSERT_NE(first, nullptr);
    // The dump is kept as a string of its own, so it can still be compared after the first
    // container has been left behind.
    const std::string firstDump = first->DumpBindings();
    // A reference that can be asked whether its object is alive, unlike a plain C++ reference,
    // which could not be used at all once the scene is gone.
    auto parent = first->Resolve<Platform::Engine::SceneObject>().GetRef();
    auto cameraView = MainCamera(first->Resolve<GameContext>())->behaviour().Component;
    // Both ids are read now, while the objects live. They are plain values, so they remain usable
    // for the comparison with the second build.
    const auto parentId = parent->InstanceId();
    const auto viewId = cameraView->Owner().InstanceId();

    // From this load on, the test uses only the saved text, references and ids and no longer
    // touches the first container.
    ASSERT_NE(Load("Location.City"), nullptr);
    EXPECT_EQ(ManagerContainer("MapManager"), nullptr);
    EXPECT_FALSE(parent.IsAlive());
    EXPECT_FALSE(cameraView.IsAlive());

    Platform::Di::Container* second = Load();
    ASSERT_NE(second, nullptr);
    // Equal text and different instance ids belong together: the first shows that the bindings are
    // repeated in full, the second that they were not simply kept from the earlier visit.
    EXPECT_EQ(second->DumpBindings(), firstDump);
    EXPECT_NE(second->Resolve<Platform::Engine::SceneObject>().InstanceId(), parentId);
    GameEntity* camera = MainCamera(second->Resolve<GameContext>());
    // Fatal, as is the check after it, because the following lines read through the entity and
    // then through its view.
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->behaviour().Component.IsAlive());
    EXPECT_NE(camera->behaviour().Component->Owner().InstanceId(), viewId);
    EXPECT_EQ(containers.ExitCode(), 0);
}

// The state machines' shared references hold the project's trade inventory in both manager scenes.
TEST_F(MapScene, TheStateMachinesReachTheTradeInventoryInTheCityAndOnTheMap) {
    // Both objects are looked up once in the project's container and held across the scene
    // changes. Every later check reads the same dependencies object, so it shows whether a load
    // has replaced or cleared the inventory pointer.
    auto& dependencies = Project().Resolve<Ecs::Fsm::FsmDependencies>();
    auto* inventory = &Project().Resolve<Trade::IInventory>();
    // The fixture has already loaded the City, so this first check covers it before any move. The
    // later two cover the map and a second arrival in the City.
    EXPECT_EQ(dependencies.Inventory, inventory);
    ASSERT_NE(Load(), nullptr);
    EXPECT_EQ(dependencies.Inventory, inventory);
    ASSERT_NE(Load("Location.City"), nullptr);
    EXPECT_EQ(dependencies.Inventory, inventory);
}

// Both manager scenes hold the tutorial's step database over the shipped chapters and the search
// lists, from the project's one step data.
TEST_F(MapScene, TheManagersHoldTheTutorialsStepsAndSearchLists) {
    // The map comes first because the fixture starts in the City. In this order each round is a
    // real change of scene, and the City's manager is one that was loaded after the map.
    for (const char* location : {"Location.MapWorld", "Location.City"}) {
        // Adds the location to the message of any failure in this round, since the same checks run
        // for both.
        SCOPED_TRACE(location);
        Platform::Di::Container* manager = Load(location);
        ASSERT_NE(manager, nullptr);
        const auto& database = manager->Resolve<Ecs::Duderos::Tutorial::ITutorialDatabase>();
        std::vector<std::string> city;
        // Each manager is asked for the City's chapter whichever scene is loaded, so the map's
        // manager must know the steps of other locations too.
        for (const auto& step : database.GetActiveSteps("Location.City")) city.push_back(step.Id);
        ASSERT_FALSE(city.empty());
        // Only the first and last step are fixed. Steps in between can be added or reordered
        // without a change here.
        EXPECT_EQ(city.front(), "CitySendStartTutorialAnalytics");
        EXPECT_EQ(city.back(), "CompleteTutorial");
        EXPECT_TRUE(database.Has("Location.MapWorld"));
        // The base's chapter starts with the free revive kit.
        ASSERT_TRUE(database.Has("Location.Base"));
        EXPECT_EQ(database.GetActiveSteps("Location.Base").front().Id, "BaseGiveFreeReviveKit");
        const auto& data = manager->Resolve<Ecs::Duderos::Tutorial::TutorialData>();
        EXPECT_FALSE(data.GetSearchList("BaseSearchLootTutorialStep").Items.empty());
    }
}

// Both manager scenes hold the icon service over the shipped icon sets: the interface's own icons,
// the icons by name and the item icons, with the aliases of the project in front.
TEST_F(MapScene, TheManagersIconServiceFindsTheShippedIcons) {
    // An empty sprite is turned into the text "none", so a missing icon shows up as a readable
    // mismatch and is never dereferenced.
    const auto name = [](const Ui::IconSprite& sprite) { return sprite ? sprite->Name() : std::string("none"); };
    for (const char* location : {"Location.MapWorld", "Location.City"}) {
        SCOPED_TRACE(location);
        Platform::Di::Container* manager = Load(location);
        ASSERT_NE(manager, nullptr);
        const auto& icons = manager->Resolve<Ui::IIconDatabase>();
        // The argument types matter: a string, an item id and a trade item id are separate kinds
        // of lookup, so each one is spelled out.
        EXPECT_EQ(name(icons.Find(std::string("Coins"))), "icon_coins");
        EXPECT_EQ(name(icons.Find(std::string("Bonus.Scout"))), "bonus_scout");
        EXPECT_EQ(name(icons.Find(Zelk::Storekeeper::ItemId("Axe"))), "icon_axe");
        // The same text gives different answers by type: "Coins.Pack" as a trade item id leads to
        // the coins icon, while as a plain string it has no icon, as the next check shows.
        EXPECT_EQ(name(icons.Find(Trade::TradeItemId("Coins.Pack"))), "icon_coins");
        EXPECT_FALSE(icons.Has(std::string("Coins.Pack")));
    }
}

// The hint bodies the provider asks, in binding order: the map's own list and the play scenes'.
TEST_F(MapScene, TheHintProviderAsksEachScenesDrawersInBindingOrder) {
    using namespace Ui::Hints;
    for (const char* location : {"Location.MapWorld", "Location.City"}) {
        SCOPED_TRACE(location);
        Platform::Di::Container* manager = Load(location);
        ASSERT_NE(manager, nullptr);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        const bool map = std::string(location) == "Location.MapWorld";
        // The provider's list is compared pointer by pointer, so it must hold the same drawer
        // objects that the container resolves, in the same positions.
        std::vector<IHintDrawer*> expected;
        if (map) {
            // The map has six drawers and the play scene nine: the cell, dropbox and tracking
            // drawers are absent here. The aura drawer also changes place, from second on the map
            // to last in the City.
            expected = {&manager->Resolve<Ui::ItemInformationPanel::Drawers::ItemHintDrawer>(),
                        &manager->Resolve<AuraHintDrawer>(),
                        &manager->Resolve<DropboxItemInfoHintDrawer>(),
                        &manager->Resolve<EquipmentHintDrawer>(),
                        &manager->Resolve<LabelHintDrawer>(),
                        &manager->Resolve<TaskHintDrawer>()};
        } else {
            expected = {&manager->Resolve<Ui::ItemInformationPanel::Drawers::ItemHintDrawer>(),
                        &manager->Resolve<CellHintDrawer>(),
                        &manager->Resolve<DropboxHintDrawer>(),
                        &manager->Resolve<DropboxItemInfoHintDrawer>(),
                        &manager->Resolve<EquipmentHintDrawer>(),
                        &manager->Resolve<LabelHintDrawer>(),
                        &manager->Resolve<TaskHintDrawer>(),
                        &manager->Resolve<TrackingHintDrawer>(),
                        &manager->Resolve<AuraHintDrawer>()};
        }
        EXPECT_EQ(manager->Resolve<HintsProvider>().Drawers(), expected);
    }
}

// The item bodies in the play scenes' hints window: an item by id from the tables, none without an
// id, for an id the tables lack or for a cell that holds nothing.
TEST_F(MapScene, TheItemBodiesDrawAnItemByIdAndNoneForAnEmptyCellOrAnUnknownItem) {
    using namespace Ui::Hints;
    Platform::Di::Container* manager = Load("Location.City");
    ASSERT_NE(manager, nullptr);
    auto& dudero = manager->Resolve<DuderoContext>();
    auto& equipment = manager->Resolve<EquipmentHintDrawer>();
    DuderoEntity& item = *dudero.CreateEntity();
    item.AddHintType(Ecs::Duderos::EHintType::ItemInfo);
    // The hint type alone is enough to be accepted. Whether there is something to draw is decided
    // separately by GetDrawer, which answers null for the missing id and for the unknown one
    // below.
    ASSERT_TRUE(equipment.Accepts(item));
    EXPECT_EQ(equipment.GetDrawer(item), nullptr);
    item.AddItemId(Zelk::Storekeeper::ItemId("No.Such.Item"));
    EXPECT_EQ(equipment.GetDrawer(item), nullptr);
    // The entity already carries an item id from the step before, so it is replaced and not added
    // a second time.
    item.ReplaceItemId(Zelk::Storekeeper::ItemId("Axe"));
    const CellHintDrawerView* view = equipment.GetView<CellHintDrawerView>();
    ASSERT_NE(view, nullptr);
    // The drawer handed back is the transform of the view itself, so the checks on the header and
    // type container below look at the same body that a hint would show.
    EXPECT_EQ(equipment.GetDrawer(item), view->Transform.Get());
    EXPECT_FALSE(view->Header.Get()->Text().empty());
    EXPECT_FALSE(view->TypeContainer.Get()->ActiveSelf());

    auto& cells = manager->Resolve<CellHintDrawer>();
    DuderoEntity& cell = *dudero.CreateEntity();
    cell.AddUiType(Ecs::Duderos::EUiType::Cell);
    // The cell type without a cell id is refused. Once an id is added the entity is accepted, even
    // though nothing lies in that cell and GetDrawer therefore returns null.
    EXPECT_FALSE(cells.Accepts(cell));
    cell.AddCellId(Zelk::Storekeeper::CellId(987654));
    ASSERT_TRUE(cells.Accepts(cell));
    EXPECT_EQ(cells.GetDrawer(cell), nullptr);
    // A cell that holds one of the new player's items draws it.
    const ItemsEntity* held = nullptr;
    // Looks for an item entity that has both a cell and an item id. There is no break, so the last
    // match is kept; any match would do, and the test does not depend on which item it is.
    for (ItemsEntity* entity : manager->Resolve<ItemsContext>().GetEntities())
        if (entity->hasCellId() && entity->hasItemId()) held = entity;
    ASSERT_NE(held, nullptr);
    // The inventory's own element of that cell, or one made for it.
    DuderoEntity* shown = GetEntityWithCellId(dudero, held->cellId().Id);
    // An existing element is preferred. Only when there is none does the test's own entity take
    // over the cell id, which avoids two elements for one cell in the same context.
    if (shown == nullptr) {
        cell.ReplaceCellId(held->cellId().Id);
        shown = &cell;
    }
    ASSERT_TRUE(cells.Accepts(*shown));
    const CellHintDrawerView* body = cells.GetView<CellHintDrawerView>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(cells.GetDrawer(*shown), body->Transform.Get());
    EXPECT_FALSE(body->Header.Get()->Text().empty());
}

} // namespace
