// The world map's installer: the lists of its five groups, bound in list order.

#include "composition/MapInstaller.h"
#include "composition/GameRowsOverCatalog.h"
#include "composition/GameplayInstaller.h"
#include "composition/ManifestReading.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Composition::ERowKind;
using Composition::InstallerManifest;
using Composition::ManifestRow;
using CompositionTests::FindRow;
using CompositionTests::IndexOf;
using CompositionTests::ProbeNames;
using CompositionTests::RowNames;
using Zelk::InstallerGenerator::ExecutionPriority;

// Turns a row's name into the type that stands for it in the probe installer, so a test can
// resolve a row by its spelling. The name is a template argument, so ProbeClass<"PopupFiller"> and
// ProbeClass<"TextPopupPart"> are different types, and a misspelt name still compiles into a type
// of its own that belongs to no row.
template <Composition::FixedName Name>
using ProbeClass = CompositionTests::Probe<Name>;

// Keeps the manifest's order, so rows[n - 1] is the group's nth entry as the lists number it. The
// pointers lead into manifest.rows, so they hold only while that manifest lives and its rows stay
// where they are. A group without rows gives an empty vector, so a caller has to check the size
// before it indexes or calls front().
std::vector<const ManifestRow*> GroupRows(const InstallerManifest& manifest, ExecutionPriority group) {
    std::vector<const ManifestRow*> rows;
    for (const auto& row : manifest.rows) {
        if (row.group == group) rows.push_back(&row);
    }
    return rows;
}

// Installs the probe version of the map's installer, in which a probe stands for each row's class,
// so the order of the full list can be tested without the game's classes. The constructor installs
// but does not build: the tests that only read names need no more, and a test that resolves
// instances calls Build itself.
class MapProbeTest : public ::testing::Test {
protected:
    MapProbeTest() { Probe::MapInstaller::Install(scene); }

    Platform::Di::Container scene{"Map"};
};

// Compares two independent readings of the same lists: the classes the container reports after
// Install, and the classes the manifest marks as bound. A row that is marked but not installed,
// installed twice, or installed out of order makes the two vectors differ. The container is not
// built here, because the comparison needs the recorded bindings and no instances.
TEST(MapInstallerTest, BindsTheRowsOfExistingClassesInListOrder) {
    Platform::Di::Container scene("Map");
    Ecs::MapInstaller::Install(scene);
    EXPECT_EQ(CompositionTests::DumpedClasses(scene), CompositionTests::BoundClasses(Ecs::MapInstallerManifest()));
}

// What the lists say of each class that exists: its group, its entry number there, its order and
// its form. A class that gets its registry entry adds its line here, in list order.
TEST(MapInstallerTest, TheBoundRowsAreTheListsFilteredToExistingClasses) {
    // Group, entry, order, class and form.
    const std::vector<std::string> expected{
        "High 1 1 SaveEnabler",
        "High 2 1000 WindowsInitializer",
        "High 3 4000 WindowChangeControllerSystem",
        "High 4 5000 PrebuildWindowsInitializer",
        "High 5 6000 MapMainWindowOpener",
        "High 6 100000 OnWindowChangeListener",
        "High 7 100000 LocationLockCheckAllLocationsSystem",
        "High 8 100000 CreateClipSystem",
        "High 9 100000 ReplaceActionSoundNameWithSoundIdSystem",
        "High 10 100000 CharacterEffectSystem",
        "High 11 100000 InstantiateGameSystem",
        "Normal 6 100000 MapIconRefreshPositionSystem",
        "Normal 7 100000 AudioListenerSetPositionSystem",
        "Normal 8 100000 QuestCommandWorker",
        "Normal 9 100000 QuestCommandsExecuteSystem",
        "Normal 10 100000 DeferredMessageInitializer",
        "Normal 11 100000 SceneUiElementViewSystem",
        "Normal 12 100000 ClockCraftSystem",
        "Low 1 10005 PositionTransformSystem",
        "Low 2 10010 RotationTransformSystem",
        "Low 17 100000 LocationAvailability",
        "Low 18 100000 CreateLocationsSystem",
        "Low 19 100000 CreateIncidentPointsSystem",
        "Low 20 100000 OnChangeIncidentStateSystem",
        "None 1 -10000 ResizeContainerSystem",
        "None 2 1000 InstancePoolProvider",
        "None 3 8900 LocationSaveProcessor",
        "None 4 10000 OnLocalizationFormatChangedDuderoSystem",
        "None 5 10000 OnLocalizationKeyChangedDuderoSystem",
        "None 13 11000 MapPresetLoadProcessor",
        "None 14 11000 MapBuildingLoadVersionProcessor",
        "None 15 12000 ResetLocationOnChangePreset",
        "None 16 25000 SetQuestDoneStateOnConditionSystem",
        "None 17 25000 UpdateQuestClaimerStateProcessor",
        "None 18 25000 SetQuestDoneStateSystem",
        "None 19 25000 QuestCompleteUpdateNpcStateCommand",
        "None 20 25000 IncidentCompleteCommand",
        "None 21 25100 SetQuestInProgressStateSystem",
        "None 22 45000 IncidentDrawerStrategy",
        "None 23 45000 IncidentStateStrategy",
        "None 24 49000 IncidentRefreshLocationListener",
        "None 25 50000 CreateIncidentPointListener",
        "None 26 50000 IncidentFailListener",
        "None 31 60000 FailNestIncidentPopupDrawer",
        "None 32 60000 NestIncidentAnalyticsListener",
        "None 34 90000 MapLocationRefreshSystem",
        "None 35 99000 BonusSetModel",
        "None 37 100000 PlaySceneThemeSystem",
        "None 38 100000 MusicSoundProvider",
        "None 39 100000 GameplaySoundProvider",
        "None 40 100000 TossToPlayerInventoryProcessor",
        "None 41 100000 ChangeMusicVolumeSystem",
        "None 42 100000 BuffFactory",
        "None 43 100000 Penalties",
        "None 44 100000 LoadInventoryHelper",
        "None 45 100000 RestorePlayerInventoryController",
        "None 51 100000 ChangeSoundVolumeSystem",
        "None 57 100000 MapItemDismantleProvider",
        "None 58 100000 OnStorageChangedSystem",
        "None 59 100000 SceneSounds",
        "None 60 100000 WindowSounds",
        "None 61 100000 StopSceneThemeSystem",
        "None 63 100000 PanelObjectBuilderProvider",
        "None 64 100000 SoundPlaySystem",
        "None 65 100000 SoundPlayFacade",
        "None 66 100000 QuestEventTest",
        "None 67 100000 QuestRewardProcessor",
        "None 68 100000 QuestCompletedStrategy",
        "None 69 100000 QuestFailedStrategy",
        "None 70 100000 QuestHistoryLoadProcessor",
        "None 71 100000 QuestHistorySaveProcessor",
        "None 72 100000 BlueprintInventoryChangedListener",
        "None 73 100000 QuestInventoryRefresh",
        "None 74 100000 QuestInventoryRemoveItemsSystem",
        "None 75 100000 QuestRoomHookRefresh",
        "None 76 100000 QuestRoomRefresh",
        "None 77 100000 QuestStructureHookRefresh",
        "None 78 100000 QuestStructureRefresh",
        "None 79 100000 QuestAddedSystem",
        "None 80 100000 QuestAutoCompleteSystem",
        "None 84 100000 ShowMotorcycleOfferState",
        "None 85 100000 WorldCanvasPanelPresenter",
        "None 86 100000 PlayerReplaceNameStatisticsSystem",
        "None 87 100000 ResetCohortSystem",
        "None 88 100000 ItemApplicatorProvider",
        "None 89 100000 CellProductSettings",
        "None 90 100000 ActiveOneTimeScenarioState",
        "None 91 100000 ArrowPointAtState",
        "None 92 100000 ExecuteActionsState",
        "None 93 100000 ExecuteTreeState",
        "None 94 100000 IdleScenarioState",
        "None 95 100000 IncrementStatisticsState",
        "None 96 100000 SaveStatisticsState",
        "None 97 100000 ScenarioCompleteState",
        "None 98 100000 ScenarioTerminatedState",
        "None 99 100000 SetRequiredItemsScenarioState",
        "None 100 100000 ShowSituationalOfferState",
        "None 101 100000 VirtualCameraUpdateSystem",
        "None 102 100000 CompoundPrefabProvider",
        "None 103 100000 InitializeLocalizeBehaviourSystem",
        "None 105 100000 PopupBuilder",
        "None 106 100000 PopupPresetBuilder",
        "None 107 100000 EnergyAnalytics",
        "None 108 100000 CameraLimitActualizerProcessor",
        "None 109 100000 MapElementsProcessor",
        "None 110 100000 MapLocationDataModel",
        "None 111 100000 PlayerPathCreator",
        "None 112 100000 RewardItemsFiller",
        "None 113 100000 RunPathControllerFacade",
        "None 114 100000 DeathPointLoader",
        "None 115 100000 CreateConvoyPointByActiveSystem",
        "None 116 100000 CreateConvoyPointSystem",
        "None 117 100000 CreateHomePointSystem",
        "None 118 100000 CreateMapPathSystem",
        "None 119 100000 CreateNestPointByActiveSystem",
        "None 120 100000 CreateNestPointByLoadSystem",
        "None 121 100000 CreatePlayerHomePointSystem",
        "None 122 100000 SimpleMapPathCalculator",
        "None 123 100000 HudTrackingPresenter",
        "None 125 100000 TrackedQuestPanelFactory",
        "None 126 100000 BlackFadeWindow",
        "None 127 100000 CurrencyPanelPresenter",
        "None 128 100000 GotoLocationListener",
        "None 129 100000 MapTutorialWindow",
        "None 130 100000 OrganizerHudPanelModel",
        "None 131 100000 OrganizerHudPanelPresenter",
        "None 132 100000 StorageButtonPresenter",
        "None 133 100000 PopupController",
        "None 135 100000 TopLabelPanelPresenter",
        "None 136 100000 UpdatePresetSystem",
        "None 137 100000 DeadlineTrackedQuestConditionDrawer",
        "None 138 100000 DefaultTrackedQuestConditionDrawer",
        "None 139 100000 DemandTrackedQuestConditionDrawer",
        "None 140 100000 ResourceTrackedQuestConditionDrawer",
        "None 141 100000 HudTrackingListener",
        "None 142 100000 HudTrackingModel",
        "None 143 100000 TrackedQuestFactory",
        "None 144 100000 TrackedQuestOnClickListenerStub",
        "None 145 100000 CreatePlayerPointSystem",
        "None 146 100000 InstantiateWorldCanvasSystem",
        "None 148 100000 MapInitializer",
        "None 149 100000 ButtonPathAddedSystem",
        "None 150 100000 CheckLocationTimeoutSystem",
        "None 151 100000 CreateLocationButtonSystem",
        "None 152 100000 CreateUiLocationSystem",
        "None 153 100000 LocationClearSystem",
        "None 154 100000 LocationDepartureSystem",
        "None 155 100000 LocationLockSystem",
        "None 156 100000 MapCurrentLocationChangeSystem",
        "None 157 100000 OpenMapLocationWindowController",
        "None 158 100000 OpenLocationWindowSystem",
        "None 159 100000 QuestLocationSystem",
        "None 160 100000 UpdateLocationTimerSystem",
        "None 161 100000 ImraUiSceneInstaller (sub-installer)",
        "None 162 100000 PopupMonoInstaller (sub-installer)",
        "None 163 100000 QuestAutoRewardSystem",
        "None 164 100000 AssetReferencesDatabase",
        "None 165 100000 StartPreDownloadSystem",
        "None 166 100000 HidePlayerPointMutantAttackAtBaseSystem",
        "None 167 100000 OutOfScreenIconsSystem",
        "None 168 100000 MapBuilder",
        "None 169 100000 LocationPanelDrawerProvider",
        "None 170 100000 MapTouchPanelPresenter",
        "None 171 100000 MapOnZoomSystem",
        "None 172 100000 MapPathPointsInitializer",
        "None 173 100000 MapPathSystemVisibilitySetter",
        "None 174 100000 OnMapPlanLoadedSignalHandler",
        "None 175 100000 MutantAttackPositionUpdateHandler",
        "None 176 100000 PlayerPointPositionUpdateHandler",
        "None 177 100000 UpdateMapPathSystem",
        "None 178 100000 UpdatePlayerHomePointSystem",
        "None 180 100000 EnterNodeController",
        "None 181 100000 LocationDrawerListener",
        "None 182 100000 NestLocationDrawerListener",
        "None 183 100000 MapLocationWindow",
        "None 184 100000 MapWindow",
        "None 185 100000 MapBattleDrawer",
        "None 186 100000 MapIncidentDrawer",
        "None 187 100000 MapNoEnergyDrawer",
        "None 188 100000 MapUpdateDrawer",
        "None 189 100000 LocationPanelPresenter",
        "None 190 100000 MapCreateZoomPointSystem",
        "None 191 100000 QuestChangedCleanupSystem",
        "None 193 100000 QuestDelayedSystem",
        "None 201 100000 MapUpdateLocationSystem",
        "None 202 100000 TutorialAttributionAnalyticsSystem",
        "None 204 100000 CameraFollowSystem",
        "None 205 100000 GameReparentSystem",
        "None 206 100000 UpdateGameComponentsAfterInitializePrefabSystem",
        "None 207 100000 UpdateGameEntitiesCommand",
        "None 208 100000 UpdateGameComponentsStrategy",
        "None 209 100000 QuestListButton.Factory (factory of QuestListButton; Transform)",
        "None 211 100000 SubscriptionAnalytics",
        "None 219 100000 BuildingCameraModel",
        "None 220 100000 MapCameraClampPosition",
        "None 222 100000 CrateAnalytics",
        "None 223 100000 DrawingsAnalytics",
        "None 227 100000 NestAnalytics",
        "None 230 100000 MapSceneAnalytics",
        "None 231 100000 QuestListButton.Pool",
        "None 232 100000 UiButton.Factory (factory of UiButton; Transform)",
        "None 233 100000 UiButton.Pool",
        "None 234 100000 UiButtonLocalized.Factory (factory of UiButtonLocalized; Transform)",
        "None 251 100000 TouchAnchoredJoystickPanel.Factory (factory of TouchAnchoredJoystickPanel; "
        "TouchAnchoredJoystickPanelView, IDoubleAxis)",
        "None 256 100000 UiButtonLocalized.Pool",
        "None 274 100000 QuestChangedSystem",
        "None 275 100000 WindowOpenerFacade",
        "None 276 100000 WindowMultitouchHandler",
        "None 277 100000 OpenNeedCraftDeferredMessageHandler",
        "None 278 100000 OpenNeedCraftItemProcessor",
        "None 279 100000 PopupDeferredMessageHandler",
        "None 280 100000 PopupGenericDeferredMessageHandler",
        "None 281 100000 PurchaseGiftDeferredMessageHandler",
        "None 282 100000 ShopDeferredMessageHandler",
        "None 283 100000 SoundDeferredMessageHandler",
        "None 284 100000 MotorcycleDeferredHandler",
        "None 285 100000 SubscriptionDeferredMessageHandler",
        "None 286 100000 MapDeferredActivateProcessor",
        "None 287 100000 UpdateMessageDelaySystem",
        "None 288 100000 CreateDefaultPointController",
        "None 289 100000 ResetConvoyFailedIncidentCommand",
        "None 293 100000 ActivateDeferredMessageSystem",
        "None 296 100000 DeferredMessageHandlerProvider",
        "None 297 100000 QuestFailedConditionsSystem",
        "None 298 100000 QuestFailedSystem",
        "None 299 100000 QuestShowHintSystem",
        "None 300 100000 VisibleQuestInitializedSystem",
        "None 301 100000 VisibleQuestSystem",
        "None 306 100000 BlackFadePanelPresenter",
        "None 312 100000 LootDropMok",
        "None 313 100000 FsmDependenciesProvider (non-lazy)",
        "None 315 100000 NextIncidentDefaultListener",
        "None 316 100000 ResetDefaultIncidentCommand",
        "None 317 100000 CreateIncidentProvider",
        "None 318 100000 MapDataActualizeSystem",
        "None 320 100000 DuderoButtonAnimator",
        "None 321 100000 DuderoJointTypeSelectSystem",
        "None 334 100000 WindowActivationSystem",
        "None 335 100000 StopSoundSystem",
        "None 336 100000 WorldPositionSystem",
        "None 337 100000 OpenWindowSoundSystem",
        "None 339 100000 ResetIncidentStrategy",
        "None 340 100000 ActivateNextIncidentSystem",
        "None 341 100000 CreateIncidentQuestSystem",
        "None 342 100000 DestroyIncidentMapHomePointsSystem",
        "None 343 100000 FailIncidentSystem",
        "None 344 100000 HideIncidentQuestSystem",
        "None 345 100000 IncidentPointClickSystem",
        "None 347 100000 RefreshIncidentLocationSystem",
        "None 348 100000 ResetIncidentIfLeaveSystem",
        "None 349 100000 RestorePointsSystem",
        "None 350 100000 StartIncidentProcessor",
        "None 355 100000 ConvoyResetProcessor",
        "None 357 100000 DownloadButtonModel",
        "None 358 100000 TimeRemainPopupPart (transient)",
        "None 359 100000 TextPopupPart (transient)",
        "None 360 100000 AddFreeCraftTalmisFunction",
        "None 361 100000 CompleteAndRewardQuestTalmisFunction",
        "None 362 100000 CompleteQuestTalmisFunction",
        "None 363 100000 GetQuestProgressTalmisFunction",
        "None 364 100000 GetTutorialIndexTalmisFunction",
        "None 365 100000 GetTutorialKeyTalmisFunction",
        "None 366 100000 IsQuestActiveTalmisFunction",
        "None 367 100000 IsQuestCompleteTalmisFunction",
        "None 368 100000 IsQuestLastInHistoryTalmisFunction",
        "None 369 100000 IsQuestReadyTalmisFunction",
        "None 370 100000 IsQuestTrackedAndReadyTalmisFunction",
        "None 371 100000 IsSceneTalmisFunction",
        "None 372 100000 SetQuestTrackedTalmisFunction",
        "None 373 100000 StartQuestSafeTalmisFunction",
        "None 374 100000 StartQuestTalmisFunction",
        "None 375 100000 DailyRewardHelper",
        "None 376 100000 ProductPurchaser",
        "None 377 100000 DialoguePhotoPresenter",
        "None 378 100000 DialogueRuntime (transient)",
        "None 379 100000 DialogueOptionPointHolder",
        "None 380 100000 DialogueOptionIconsHolder",
        "None 381 100000 NpcGoToPointTalmisFunction",
        "None 382 100000 NpcGoToSceneHiddenTalmisFunction",
        "None 383 100000 NpcGoToSceneTalmisFunction",
        "None 384 100000 NpcMoveToTalmisFunction",
        "None 385 100000 NpcRemoveHostileTeamTalmisFunction",
        "None 386 100000 NpcSayDataTalmisFunction",
        "None 387 100000 NpcSetImmuneTalmisFunction",
        "None 388 100000 NpcSetOperateTalmisFunction",
        "None 389 100000 ProductPurchaserWithRemoveItems",
        "None 390 100000 NpcSetPushForceTalmisFunction",
        "None 391 100000 NpcSetTeamTalmisFunction",
        "None 392 100000 OpenDialogueTalmisFunction",
        "None 393 100000 SetOperateTalmisFunction",
        "None 394 100000 SetSignalTalmisFunction",
        "None 395 100000 StartAutoTalmisFunction",
        "None 396 100000 NpcStatisticsDefeatFunction",
        "None 397 100000 NpcStatisticsTalkFunction",
        "None 398 100000 DialogueOptionColorizeHolder",
        "None 399 100000 NpcSetStateTalmisFunction",
        "None 400 100000 AdvertiseProvider",
        "None 401 100000 OnPurchaseEventHandler",
        "None 402 100000 PurchaseListener",
        "None 422 100000 NpcChangeWeaponToTalmisFunction",
        "None 425 100000 OutcomeMapFiller",
        "None 426 100000 CameraModel",
        "None 427 100000 PlanPresetProvider",
        "None 428 100000 UpdateStructureComponentsAfterInitializePrefabSystem",
        "None 429 100000 UpdateStructureEntitiesCommand",
        "None 430 100000 UpdateStructureComponentsStrategy",
        "None 431 100000 OnSplashStateChangedSignalHandler",
        "None 432 100000 IconDatabase",
        "None 434 100000 IconProxy",
        "None 435 100000 OrganizersMarksLoadProcessor",
        "None 436 100000 OrganizersMarksSaveProcessor",
        "None 437 100000 PanelUpdater",
        "None 438 100000 MapShopPreOpener",
        "None 443 100000 OrganizersMarksController",
        "None 444 100000 NpcAddHostileTeamTalmisFunction",
        "None 445 100000 IsNpcStateTalmisFunction",
        "None 446 100000 IsNpcExistTalmisFunction",
        "None 447 100000 ClothEntityBuilder",
        "None 448 100000 ClothParameterBuffProvider",
        "None 449 100000 BackpackItemOnContainerChange",
        "None 450 100000 BuffChangeProcessor",
        "None 451 100000 ClothBonusSetsChange",
        "None 452 100000 ClothBuffsChange",
        "None 453 100000 ClothChangedContainerSystem",
        "None 454 100000 ItemChangedContainerSystem",
        "None 455 100000 ModificationKitItemDatabase",
        "None 456 100000 BoosterDatabase",
        "None 457 100000 LocationMapSaveDataProvider",
        "None 458 100000 LocationSaveDataProvider",
        "None 459 100000 MapPresetSaveProcessor",
        "None 460 100000 LocationMapSaveDataProcessor",
        "None 461 100000 QuestHistoryHandler",
        "None 462 100000 FreeContainerSaveProcessor",
        "None 463 100000 PlayerSkinSaveProcessor",
        "None 464 100000 AudioButtonPanelBuilder",
        "None 465 100000 StationsDatabase",
        "None 466 100000 LabelTimerPanelBuilder",
        "None 467 100000 SafeGiveStrategy",
        "None 468 100000 NotifyGiveProcessorProxy",
        "None 469 100000 WindowsController",
        "None 470 100000 DisposeBehaviourLocalizationHandlerWhenSceneChanged",
        "None 471 100000 ConsumableEntityBuilder",
        "None 472 100000 ConsumableItemDatabase",
        "None 473 100000 DropboxPlayerInventoryInteraction",
        "None 474 100000 ItemCreateProvider",
        "None 475 100000 ModificationKitEntityBuilder",
        "None 476 100000 PlayerInventory",
        "None 477 100000 PetGiveStrategyProxy",
        "None 478 100000 PlayerInventoryAndChest",
        "None 479 100000 PlayerTradeInventory",
        "None 480 100000 ResizeContainerProcessor",
        "None 481 100000 Timers",
        "None 482 100000 WeaponAmmoEntityBuilder",
        "None 483 100000 ToolDatabase",
        "None 484 100000 InstrumentsBuffsChange",
        "None 485 100000 GiveStrategyProcessor",
        "None 486 100000 ItemsToBeltPickUpHandler",
        "None 487 100000 PlayerInventoryInteraction",
        "None 488 100000 BuildingMapElement.Factory (factory of BuildingMapElement; Transform)",
        "None 489 100000 LocalizationPanelBuilder",
        "None 490 100000 ScaleButtonPanelBuilder",
        "None 491 100000 ShowQuestRewardTalmisFunction",
        "None 492 100000 GetStationLevelTalmisFunction",
        "None 493 100000 SetStationBuiltTalmisFunction",
        "None 494 100000 SetStationLevelTalmisFunction",
        "None 495 100000 UpgradeDogStationTalmisFunction",
        "None 496 100000 VisitedNodesTalmisFunction",
        "None 497 100000 CountItemTalmisFunction",
        "None 498 100000 GiveItemTalmisFunction",
        "None 499 100000 ShowQuestRequiredTalmisFunction",
        "None 500 100000 HasItemTalmisFunction",
        "None 501 100000 TakeItemTalmisFunction",
        "None 502 100000 BinaryOrTalmisFunction",
        "None 503 100000 HasVariableTalmisFunction",
        "None 504 100000 NewScopeTalmisFunction",
        "None 505 100000 RandomRangeTalmisFunction",
        "None 506 100000 RandomTalmisFunction",
        "None 507 100000 ChangePresetTalmisFunction",
        "None 508 100000 GetNpcHealthPercentTalmisFunction",
        "None 509 100000 LocalizationTalmisFunction",
        "None 510 100000 ParameterListPanelBuilder",
        "None 511 100000 SetSkipTalmisFunction",
        "None 512 100000 QuestStateTalmisFunction",
        "None 513 100000 MessagePanelParentInitializer",
        "None 514 100000 DialogueExecuteSystem",
        "None 515 100000 AnalyticsFunction",
        "None 516 100000 CheckHealthFunction",
        "None 517 100000 AItemsFromInventoryTalmisFunction",
        "None 518 100000 RequiredFromInventoryTalmisFunction",
        "None 519 100000 AItemsTalmisFunction",
        "None 520 100000 AcknowledgedTalmisFunction",
        "None 521 100000 SetActiveSkipButtonTalmisFunction",
        "None 522 100000 ColorizeIfElseTalmisFunctions",
        "None 523 100000 DogHealTalmisFunction",
        "None 524 100000 HideObjectTalmisFunction",
        "None 525 100000 IconTalmisFunctions",
        "None 526 100000 IsInRoomTalmisFunction",
        "None 527 100000 LogTalmisFunction",
        "None 528 100000 MeetTalmisFunction",
        "None 529 100000 PhotoTalmisFunction",
        "None 530 100000 PointAtTalmisFunctions",
        "None 531 100000 ColorizeTalmisFunctions",
        "None 536 100000 ItemsBonusSetProcessor",
        "None 537 100000 ItemsEntryParameterListProcessor",
        "None 538 100000 OrganizerBonusSetPanel",
        "None 540 100000 VipChestUnlockCellsProcessor",
        "None 542 100000 UnlockSlotsAnalytics",
        "None 544 100000 FilterPanelPresenter",
        "None 548 100000 TutorialMessagePanelPresenter",
        "None 554 100000 ShopPanelPresenter",
        "None 561 100000 BuyNotificatorController",
        "None 564 100000 MapStorageEntryClaimProcessor",
        "None 572 100000 OnlyShopWindow",
        "None 577 100000 PopupFillerProcessor",
        "None 578 100000 FullscreenGenericPanelPresenter",
        "None 579 100000 OptionsPanelPresenter",
        "None 580 100000 PopupGenericPanelPresenter",
        "None 581 100000 PopUpWindow",
        "None 582 100000 PopupItemWindow",
        "None 583 100000 BackgroundPopupPart (transient)",
        "None 584 100000 ButtonsPopupPart (transient)",
        "None 585 100000 CloseButtonPopupPart (transient)",
        "None 586 100000 DialogueBlockPopupPart (transient)",
        "None 587 100000 HeaderPopupPart (transient)",
        "None 588 100000 IconPopupPart (transient)",
        "None 589 100000 ImageBlockPopupPart (transient)",
        "None 590 100000 PhotoPopupPart (transient)",
        "None 591 100000 RewardBlockPopupPart (transient)",
        "None 592 100000 TaskListBlockPopupPart (transient)",
        "None 593 100000 TextBlockPopupPart (transient)",
        "None 594 100000 PopupFiller",
        "None 595 100000 OptionsPanelModel",
        "None 596 100000 OptionsWindow",
        "None 597 100000 FullscreenGenericWindow",
        "None 598 100000 BackpackOfferOpener",
        "None 610 100000 AuraInfoPopupProcessor",
        "None 613 100000 MoveDoubleAxis",
        "None 614 100000 PassThroughMediator",
        "None 615 100000 TouchController",
        "None 625 100000 MotorcycleOfferWindow",
        "None 630 100000 DisconnectAccountPopupBuilder",
        "None 631 100000 NoInternetPopupBuilder",
        "None 632 100000 SaveAccountConnectionPopupBuilder",
        "None 633 100000 InputModule",
        "None 635 100000 TemporaryMessagePanelPresenter",
        "None 652 100000 PurchaseGift",
        "None 653 100000 PurchaseGiftListener",
        "None 654 100000 PurchaseGiftModel",
        "None 655 100000 PurchaseGiftPanelModel",
        "None 656 100000 PurchaseGiftPanelPresenter",
        "None 657 100000 PurchaseGiftWindow",
        "None 664 100000 HelpMessageHelper",
        "None 666 100000 SignalAccumulator",
        "None 668 100000 SubscriptionPanelModel",
        "None 669 100000 SubscriptionPresenter",
        "None 670 100000 SubscriptionProvider",
        "None 671 100000 SubscriptionWindow",
        "None 683 100000 BuildingMapElement.Pool",
        "None 684 100000 EraseDrawingPopupDrawer",
        "None 685 100000 DrawingsLearnProcessor",
        "None 687 100000 DownloadWindow",
        "None 688 100000 DownloadPanelModel",
        "None 689 100000 DownloadButtonPresenter",
        "None 693 100000 DownloadPanelPresenter",
        "None 694 100000 ChangeDownloadProgressSystem",
        "None 695 100000 ChangeDownloadSizeSystem",
        "None 696 100000 ChangeInternetConnectionStatusSystem",
        "None 697 100000 StartDownloadSystem",
        "None 699 100050 ToolEntityBuilder",
        "None 700 100100 QuestCompleteSystem",
        "None 702 100100 PathCompleteSystem",
        "None 703 100100 ActualizeLocationSystem",
        "None 704 100100 WeaponEntityBuilder",
        "None 705 100100 ItemsPickUpHandler",
        "None 707 100110 ChangeAvailableSystem",
        "None 708 100400 SetInvisiblePathSystem",
        "None 709 100400 VisiblePathSystem",
        "None 710 100800 MarkLocationSelectedSystem",
        "VeryLow 1 5000 DeferredMessageDestroyedSystem",
        "VeryLow 2 9000 TimerProgressDuderoSystem",
        "VeryLow 3 10000 OnChangeSubscribersDuderoSystem",
        "VeryLow 4 10000 OnLevelChangedDuderoSystem",
        "VeryLow 5 10000 OnLabelChangedDuderoSystem",
        "VeryLow 6 10000 OnInteractableChangedDuderoSystem",
        "VeryLow 7 10000 OnIntRangeChangedDuderoSystem",
        "VeryLow 8 10000 OnIndexChangedDuderoSystem",
        "VeryLow 9 10000 OnCompleteCombatSystem",
        "VeryLow 10 10000 OnActiveChangedDuderoSystem",
        "VeryLow 11 10000 OnBooleanChangedDuderoSystem",
        "VeryLow 12 10000 OnFloatChangedDuderoSystem",
        "VeryLow 13 10000 OnBooleanSubscribersDuderoSystem",
        "VeryLow 14 10000 OnBuildingIdChangedDuderoSystem",
        "VeryLow 15 10000 OnButtonStyleChangedDuderoSystem",
        "VeryLow 16 10000 OnGenericObjectChangedDuderoSystem",
        "VeryLow 17 10000 OnClickListenerDuderoSystem",
        "VeryLow 18 10000 OnClickedSubscribersDuderoSystem",
        "VeryLow 19 10000 OnColorChangedDuderoSystem",
        "VeryLow 20 10000 OnColorListChangedDuderoSystem",
        "VeryLow 21 10000 OnElementsChangedDuderoSystem",
        "VeryLow 22 10000 OnEventPropertyDuderoSystem",
        "VeryLow 23 10000 OnFlagChangedDuderoSystem",
        "VeryLow 24 10000 OnMarkChangedDuderoSystem",
        "VeryLow 25 10000 OnMutationIdChangedDuderoSystem",
        "VeryLow 26 10000 OnFloatRangeChangedDuderoSystem",
        "VeryLow 27 10000 OnPurchaseMethodChangedDuderoSystem",
        "VeryLow 28 10000 MapMovementSaveProcessor",
        "VeryLow 29 10000 SoundClickListener",
        "VeryLow 30 10000 OnColorMapChangedSystem",
        "VeryLow 31 10000 OnQuestLocationMapChangedSystem",
        "VeryLow 32 10000 OnSelectedMapChangedSystem",
        "VeryLow 33 10000 OnVisibleChangedMapSystem",
        "VeryLow 34 10000 OnPositionChangedMapSystem",
        "VeryLow 35 10000 OnVisibleChangedDuderoSystem",
        "VeryLow 36 10000 OnVectorSubscribersDuderoSystem",
        "VeryLow 37 10000 OnNotificationChangedDuderoSystem",
        "VeryLow 38 10000 OnTouchSubscribersDuderoSystem",
        "VeryLow 39 10000 OnVectorChangedDuderoSystem",
        "VeryLow 42 10000 OnTextInputSubscribersDuderoSystem",
        "VeryLow 44 10000 OnStringListChangedDuderoSystem",
        "VeryLow 45 10000 OnStringChangedDuderoSystem",
        "VeryLow 46 10000 OnSoundIdChangedDuderoSystem",
        "VeryLow 47 10000 OnSelectedChangedDuderoSystem",
        "VeryLow 49 10000 OnTimeChangedDuderoSystem",
        "VeryLow 50 11000 OnColorIdChangedDuderoSystem",
        "VeryLow 51 11000 OnLocalizationIdChangedDuderoSystem",
        "VeryLow 52 12000 OnColorValueChangedDuderoSystem",
        "VeryLow 53 12000 OnLocalizationValueChangedDuderoSystem",
        "VeryLow 54 19000 OnIconIdChangedDuderoSystem",
        "VeryLow 55 19000 OnIconIdChangedActionsSystem",
        "VeryLow 56 19000 OnHideBackgroundIconIdChangedActionsSystem",
        "VeryLow 58 20000 OnGradeChangedDuderoSystem",
        "VeryLow 59 20000 OnNoBackgroundIconChangedActionSystem",
        "VeryLow 60 20000 OnHideBackgroundIconChangedSystem",
        "VeryLow 61 20000 OnIconChangedActionsSystem",
        "VeryLow 62 20000 OnIconChangedDuderoSystem",
        "VeryLow 63 51000 DropMutantAttackPointListener",
        "VeryLow 64 51000 CreateMutantAttackPointListener",
        "VeryLow 65 53000 MutantAttackPathCreator",
        "VeryLow 66 59000 MapPathCreatedSetIncidentSystem",
        "VeryLow 70 100000 PurchaseOverlaySystem",
        "VeryLow 71 100000 MapCameraInitialize",
        "VeryLow 72 100000 RunController",
        "VeryLow 73 100000 HidePathSystem",
        "VeryLow 81 100000 ActivateIncidentsSystem",
        "VeryLow 83 100100 FreeReviveBuffLoadProcessor",
        "VeryLow 84 100500 PathClearOnCompleteSystem",
        "VeryLow 85 1000000 GameDestroyedSystem",
        "VeryLow 86 1000000 WorldCanvasDestroySystem",
        "VeryLow 87 1000000 MapEntityCleanerSystem",
    };
    // Rebuilds the expected text from the manifest in the same walk order, so the two vectors can
    // be compared line by line. The format has to match the literals exactly: group, entry, order
    // and class separated by single spaces, then the form in brackets when the row has one.
    std::vector<std::string> bound;
    // One counter per group, since entry numbers start again at 1 in each. A group seen for the
    // first time gets a counter of zero from operator[], and the increment in front of it makes
    // its first row entry 1.
    std::map<ExecutionPriority, std::size_t> entries;
    for (const auto& row : Ecs::MapInstallerManifest().rows) {
        // Counts the row before the check for a bound class, so rows without a class still use up
        // their number. That is why the first Normal line above is entry 6: entries 1 to 5 are in
        // the list but unbound. Moving the count below the check would renumber the lines after
        // each gap, and MapIconRefreshPositionSystem would come out as "Normal 1".
        const std::size_t entry = ++entries[row.group];
        if (row.bound == nullptr) continue;
        // For the first row of the High group this gives "High 1 1 SaveEnabler": the first 1 is
        // the entry, the second the order. The two are unrelated numbers, as the next line, "High
        // 2 1000 WindowsInitializer", shows.
        std::string line = std::string(ToString(row.group)) + " " + std::to_string(entry) + " " +
                           std::to_string(row.order) + " " + std::string(row.className);
        // The kind is spelled out for sub-installers only, because their rows carry no detail text
        // of their own. The other forms come from the detail: "transient", "non-lazy", or a
        // factory's product and parameters, as in "(factory of UiButton; Transform)". A row with
        // neither ends after the class name.
        if (row.kind == ERowKind::SubInstaller) line += " (sub-installer)";
        if (!row.detail.empty()) line += " (" + std::string(row.detail) + ")";
        bound.push_back(line);
    }
    // The streamed message is evaluated only when the comparison fails. With lists this long it
    // points at the lines that differ, which is easier to read than the two full vectors.
    EXPECT_EQ(bound, expected) << CompositionTests::ListDifference(bound, expected);
}

// Checks the size of each list, bound or not, so the numbers do not change when a class gains its
// registry entry. They change only when a row is added to a list or taken from it, and then the
// group's count and the total below have to be edited together.
TEST(MapInstallerTest, GroupsHoldTheirListedCountsAndThereIsNoUrgentGroup) {
    const InstallerManifest& manifest = Ecs::MapInstallerManifest();
    // The counts add up to the total checked below: 0 + 11 + 13 + 20 + 714 + 87 = 845. Urgent is
    // listed with zero so that a row put into that group fails under its own name.
    const std::map<ExecutionPriority, std::size_t> counts{
        {ExecutionPriority::Urgent, 0}, {ExecutionPriority::High, 11},  {ExecutionPriority::Normal, 13},
        {ExecutionPriority::Low, 20},   {ExecutionPriority::None, 714}, {ExecutionPriority::VeryLow, 87}};
    for (const auto& [group, count] : counts) {
        // The loop shares one assertion between the groups, so the trace is what tells a reader of
        // the failure which group has the wrong count.
        SCOPED_TRACE(std::string(ToString(group)));
        EXPECT_EQ(RowNames(manifest, group).size(), count);
    }
    // The total also covers what the loop cannot see: a row whose group is not a key of the map
    // would pass each count above and still raise this number.
    EXPECT_EQ(manifest.rows.size(), 845u);
    EXPECT_TRUE(manifest.grouped);
}

// Anchors at the joints of the lists, with their orders: a row lost, doubled or moved anywhere
// before one shifts it.
TEST(MapInstallerTest, RowsSitAtTheirListedEntriesWithTheirOrders) {
    // One known position in the lists. The entry is the number inside its group, not in the whole
    // manifest, so entry 1 occurs once for each of the four groups below.
    struct Anchor {
        ExecutionPriority group;
        std::size_t entry; // from 1, inside the group
        const char* name;
        std::int32_t order;
    };
    // Many anchors come in pairs on either side of a change of order, such as None 35 at 99000 and
    // None 36 at 100000, or None 698 at 100000 and None 699 at 100050. The last entry of each
    // group is here too, so a row added in the middle shows up even if the earlier anchors still
    // match. When a row is inserted, the entry numbers after it in that group go up by one, and
    // the other groups are untouched.
    const Anchor anchors[] = {
        {ExecutionPriority::High, 1, "SaveEnabler", 1},
        {ExecutionPriority::High, 5, "MapMainWindowOpener", 6000},
        {ExecutionPriority::High, 6, "OnWindowChangeListener", 100000},
        {ExecutionPriority::High, 11, "InstantiateGameSystem", 100000},
        {ExecutionPriority::Normal, 1, "SynchronizePositionSystem", 60000},
        {ExecutionPriority::Normal, 5, "SynchronizeUiRotationSystem", 60200},
        {ExecutionPriority::Normal, 13, "ClockDailyRewardClockSystem", 100000},
        {ExecutionPriority::Low, 1, "PositionTransformSystem", 10005},
        {ExecutionPriority::Low, 14, "RegularOfferOpenProvider", 13000},
        {ExecutionPriority::Low, 15, "ItemInfoShowSystem", 100000},
        {ExecutionPriority::Low, 20, "OnChangeIncidentStateSystem", 100000},
        {ExecutionPriority::None, 1, "ResizeContainerSystem", -10000},
        {ExecutionPriority::None, 3, "LocationSaveProcessor", 8900},
        {ExecutionPriority::None, 21, "SetQuestInProgressStateSystem", 25100},
        {ExecutionPriority::None, 30, "MutantAttackSkippedListener", 50010},
        {ExecutionPriority::None, 35, "BonusSetModel", 99000},
        {ExecutionPriority::None, 36, "InitializeSoundButtonInPoolObjectSystem", 100000},
        {ExecutionPriority::None, 160, "UpdateLocationTimerSystem", 100000},
        {ExecutionPriority::None, 161, "ImraUiSceneInstaller", 100000},
        {ExecutionPriority::None, 162, "PopupMonoInstaller", 100000},
        {ExecutionPriority::None, 163, "QuestAutoRewardSystem", 100000},
        {ExecutionPriority::None, 209, "QuestListButton.Factory", 100000},
        {ExecutionPriority::None, 251, "TouchAnchoredJoystickPanel.Factory", 100000},
        {ExecutionPriority::None, 259, "SelectDropboxCountWidgetPool.SelectDropboxCountWidgetFactory", 100000},
        {ExecutionPriority::None, 357, "DownloadButtonModel", 100000},
        {ExecutionPriority::None, 358, "TimeRemainPopupPart", 100000},
        {ExecutionPriority::None, 378, "DialogueRuntime", 100000},
        {ExecutionPriority::None, 488, "BuildingMapElement.Factory", 100000},
        {ExecutionPriority::None, 593, "TextBlockPopupPart", 100000},
        {ExecutionPriority::None, 698, "WhenWindowOpenedShowHelpMessagesSystem", 100000},
        {ExecutionPriority::None, 699, "ToolEntityBuilder", 100050},
        {ExecutionPriority::None, 707, "ChangeAvailableSystem", 100110},
        {ExecutionPriority::None, 712, "StartNestIncidentPopupDrawer", 120000},
        {ExecutionPriority::None, 713, "AdvertiseButtonsController", 150000},
        {ExecutionPriority::None, 714, "MapTutorialInitializer", 300000},
        {ExecutionPriority::VeryLow, 1, "DeferredMessageDestroyedSystem", 5000},
        {ExecutionPriority::VeryLow, 2, "TimerProgressDuderoSystem", 9000},
        {ExecutionPriority::VeryLow, 49, "OnTimeChangedDuderoSystem", 10000},
        {ExecutionPriority::VeryLow, 50, "OnColorIdChangedDuderoSystem", 11000},
        {ExecutionPriority::VeryLow, 67, "SetMutantAttackReadyToStartSystem", 60000},
        {ExecutionPriority::VeryLow, 84, "PathClearOnCompleteSystem", 100500},
        {ExecutionPriority::VeryLow, 85, "GameDestroyedSystem", 1000000},
        {ExecutionPriority::VeryLow, 87, "MapEntityCleanerSystem", 1000000},
    };
    const InstallerManifest& manifest = Ecs::MapInstallerManifest();
    for (const auto& anchor : anchors) {
        SCOPED_TRACE(anchor.name);
        // The group is filtered again for each anchor, which keeps the lookup independent of the
        // order in which the anchors are written.
        const auto rows = GroupRows(manifest, anchor.group);
        // Guards the indexing below: a group that has become too short would otherwise be read
        // past its end. A failed ASSERT leaves the test at once, so the anchors after this one are
        // then not checked.
        ASSERT_GE(rows.size(), anchor.entry);
        // Entries count from 1 and the vector from 0, so None entry 36 is read at index 35. An
        // anchor must not use entry 0: the subtraction is unsigned and would wrap to a huge index,
        // which the size check above does not catch.
        EXPECT_EQ(rows[anchor.entry - 1]->className, anchor.name);
        EXPECT_EQ(rows[anchor.entry - 1]->order, anchor.order);
    }
}

// Groups in run order, orders never decreasing inside a group, no class twice.
TEST(MapInstallerTest, TheListsKeepTheirRules) {
    // The helper returns one text per broken rule, so comparing with an empty vector both decides
    // the test and prints the faults when it fails.
    EXPECT_EQ(CompositionTests::ListRuleFaults(Ecs::MapInstallerManifest()), std::vector<std::string>{});
}

// The None group rises from -10000 through the default order of entries 36 to 698 to 300000.
TEST(MapInstallerTest, TheNoneGroupRisesThroughTheDefaultOrder) {
    // The pointers are used after this statement ends, so the test relies on the manifest being an
    // object that outlives the call, not a temporary.
    const auto none = GroupRows(Ecs::MapInstallerManifest(), ExecutionPriority::None);
    // Has to come first and has to be an ASSERT: front() and back() need a group that is not
    // empty, and the fixed loop bounds below read up to index 713.
    ASSERT_EQ(none.size(), 714u);
    EXPECT_EQ(none.front()->className, "ResizeContainerSystem");
    EXPECT_EQ(none.front()->order, -10000);
    // Indexes 0 to 34 are entries 1 to 35, the rows that ask to run before the default order; the
    // last of them, BonusSetModel, has 99000. Only the bound is tested here, while the rule that
    // orders do not decrease is left to the rule check above.
    for (std::size_t i = 0; i < 35; ++i) EXPECT_LT(none[i]->order, 100000) << none[i]->className;
    // Indexes 35 to 697 are entries 36 to 698, which makes 663 rows with the same order. Among
    // equal orders the order value cannot show a swapped pair, so their sequence is guarded by the
    // anchors and the expected lines instead.
    for (std::size_t i = 35; i < 698; ++i) EXPECT_EQ(none[i]->order, 100000) << none[i]->className;
    // The remaining 16 rows, entries 699 to 714, have to run after the default ones. The three
    // ranges meet without a gap: 35 + 663 + 16 = 714. A row added to one range moves the bounds of
    // the ranges after it.
    for (std::size_t i = 698; i < 714; ++i) EXPECT_GT(none[i]->order, 100000) << none[i]->className;
    EXPECT_EQ(none.back()->className, "MapTutorialInitializer");
    EXPECT_EQ(none.back()->order, 300000);
}

// Walks the whole manifest once and sorts each row into one form, with bound and unbound rows
// treated alike. The special names are listed up front, and what was met on the way is collected
// and compared at the end, so a form that is missing fails just as one that appears unexpectedly
// does.
TEST(MapInstallerTest, RowsTakeTheFormsTheListsGive) {
    // The 14 classes that give each consumer its own instance: 13 popup parts and DialogueRuntime.
    // A class that becomes transient has to be added here, or its row falls into the plain branch
    // and fails there because its detail is not empty.
    const std::set<std::string> transient{"TimeRemainPopupPart",    "TextPopupPart",     "DialogueRuntime",
                                          "BackgroundPopupPart",    "ButtonsPopupPart",  "CloseButtonPopupPart",
                                          "DialogueBlockPopupPart", "HeaderPopupPart",   "IconPopupPart",
                                          "ImageBlockPopupPart",    "PhotoPopupPart",    "RewardBlockPopupPart",
                                          "TaskListBlockPopupPart", "TextBlockPopupPart"};
    const std::set<std::string> subInstallers{"ImraUiSceneInstaller", "PopupMonoInstaller"};
    const std::string joystick = "TouchAnchoredJoystickPanel.Factory";

    // Collected during the walk and compared with the expected sets afterwards. Without them, a
    // listed name that had vanished from the manifest would simply not be met, and the loop would
    // pass.
    std::set<std::string> seenTransient, seenSub;
    std::size_t factories = 0, none = 0;
    for (const auto& row : Ecs::MapInstallerManifest().rows) {
        const std::string name(row.className);
        SCOPED_TRACE(name);
        EXPECT_TRUE(row.label.empty());
        // Counted before the branches, so while a None row is being handled this is that row's own
        // entry number. The transient branch depends on it; counting at the end of the loop would
        // make it one too small there.
        if (row.group == ExecutionPriority::None) ++none;
        // The branches go from kind to name. Factories and sub-installers are recognised by their
        // kind, so a transient or non-lazy row reaches its branch only if it is neither of those.
        if (row.kind == ERowKind::Factory) {
            ++factories;
            EXPECT_EQ(row.group, ExecutionPriority::None);
            // The product is the enclosing class; it is made under the parent transform given.
            const std::string product = name.substr(0, name.find('.'));
            // The detail names the product first and then the parameters of the create call. For
            // "UiButton.Factory" the part before the dot gives "factory of UiButton; Transform".
            // The joystick panel is the one exception, as its factory takes a view and an axis in
            // place of a parent.
            EXPECT_EQ(row.detail, "factory of " + product + "; " +
                                      (name == joystick ? "TouchAnchoredJoystickPanelView, IDoubleAxis" : "Transform"));
        } else if (row.kind == ERowKind::SubInstaller) {
            seenSub.insert(name);
            // A sub-installer's form is given by its kind alone. The bound-rows test writes
            // "(sub-installer)" from the kind, so a detail here would put a second bracket on its
            // line.
            EXPECT_TRUE(row.detail.empty());
        } else if (transient.contains(name)) {
            seenTransient.insert(name);
            EXPECT_EQ(row.detail, "transient");
            // All of them are late bindings of the None group.
            EXPECT_EQ(row.group, ExecutionPriority::None);
            // The first transient row is TimeRemainPopupPart at None entry 358, so the counter is
            // at least 358 whenever this branch is reached. A transient row placed earlier in the
            // group fails here, even if its form is right.
            EXPECT_GE(none, 358u);
        } else if (name == "FsmDependenciesProvider") {
            // Made as the scene starts, before its systems run: the state machines read what it fills.
            EXPECT_EQ(row.detail, "non-lazy");
        } else {
            // What is left must be an ordinary shared binding with no detail. This is where an
            // unlisted special form is caught: a new transient or non-lazy row arrives here with
            // its detail text and fails under its own name.
            EXPECT_EQ(row.kind, ERowKind::Bind);
            EXPECT_TRUE(row.detail.empty());
        }
    }
    // The same 23 that the factory row tests expect from the fixture catalog. A new factory row
    // changes both numbers and needs an entry in that catalog.
    EXPECT_EQ(factories, 23u);
    // Equality works in both directions, but extra names cannot occur, since only listed names are
    // inserted. What it finds in practice is an expected transient row that is gone or has taken
    // another kind.
    EXPECT_EQ(seenTransient, transient);
    EXPECT_EQ(seenSub, subInstallers);
    // A nested factory the lists do not mark is a plain row.
    const ManifestRow* widgetFactory =
        FindRow(Ecs::MapInstallerManifest(), "SelectDropboxCountWidgetPool.SelectDropboxCountWidgetFactory");
    // FindRow gives null for an absent name, so this has to stop the test before the pointer is
    // used.
    ASSERT_NE(widgetFactory, nullptr);
    // The name has the same shape as the factory rows, with a dot and a "Factory" ending, so the
    // kind cannot be told from the spelling. This row is therefore not among the 23 counted above.
    EXPECT_EQ(widgetFactory->kind, ERowKind::Bind);
}

// A name stands for one class in every list, so a class the gameplay scene binds too takes the
// same form on the map.
TEST(MapInstallerTest, ClassesSharedWithTheGameplayListsTakeTheSameForm) {
    // Counts the classes found in both manifests, so that the test cannot pass without having
    // compared anything.
    std::size_t shared = 0;
    for (const auto& row : Ecs::MapInstallerManifest().rows) {
        const ManifestRow* gameplay = FindRow(Ecs::GameplayInstallerManifest(), row.className);
        // A class that only the map lists has nothing to be compared with, and is neither an error
        // nor counted.
        if (gameplay == nullptr) continue;
        ++shared;
        SCOPED_TRACE(std::string(row.className));
        // Only the kind and the detail have to agree. Group and order are left out on purpose of
        // the comparison, so a class may run at a different point in each scene without failing
        // here.
        EXPECT_EQ(row.kind, gameplay->kind);
        EXPECT_EQ(row.detail, gameplay->detail);
    }
    // Guards against an empty pass: if the names in the two manifests stopped matching, each
    // lookup would give null and no expectation in the loop would run.
    EXPECT_GT(shared, 0u);
}

// Shows what the installer does when no class is missing: the names found in the container equal
// the full list, not a filtered one. It complements the tests on the game's manifest, in which
// rows without a class are skipped and a misplaced row could go unnoticed until its class exists.
TEST_F(MapProbeTest, EveryRowBindsInListOrderOnceItsClassExists) {
    const InstallerManifest& manifest = Probe::MapInstallerManifest();
    std::vector<std::string> listed;
    for (const auto& row : manifest.rows) listed.emplace_back(row.className);
    // One comparison of whole vectors covers a missing row, a doubled one and a wrong position.
    // The names are read without a build, because the bindings are already known after Install.
    EXPECT_EQ(ProbeNames(scene), listed);
    // The probe manifest has to count the same 845 bound rows as the game's manifest has rows in
    // total. If both lists above were shortened alike they would still be equal, and this number
    // would fail.
    EXPECT_EQ(manifest.BoundCount(), 845u);
}

// Tests the joints between groups in the final sequence, where the groups have been joined into
// one list. A group run at the wrong time would leave the order inside each group intact and show
// up only here.
TEST_F(MapProbeTest, RunOrderOpensWithTheSaveSwitchAndClosesWithTheCleanUps) {
    const auto names = ProbeNames(scene);
    // Makes front() and the step back of three from the end valid. It is an ASSERT because both
    // would be undefined on a container that bound nothing.
    ASSERT_EQ(names.size(), 845u);
    // No Urgent group: nothing runs before the save switch.
    EXPECT_EQ(names.front(), "SaveEnabler");
    // The Low group's last row is followed by the None group's first.
    EXPECT_EQ(IndexOf(names, "OnChangeIncidentStateSystem") + 1, IndexOf(names, "ResizeContainerSystem"));
    // VeryLow opens after the None group's last row; the destroyed clean-ups close it.
    EXPECT_EQ(IndexOf(names, "MapTutorialInitializer") + 1, IndexOf(names, "DeferredMessageDestroyedSystem"));
    // The last three names are compared as one list, so their order counts as well. They are the
    // VeryLow entries 85 to 87, which share the order 1000000 and so keep their sequence only
    // through their place in the list.
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"GameDestroyedSystem", "WorldCanvasDestroySystem", "MapEntityCleanerSystem"}));
}

// The interface hierarchy's sub-installer, then the popup templates' (a probe stands in for both),
// between entries 160 and 163 of the None group.
TEST_F(MapProbeTest, SubInstallerBindingsLandBetweenEntries160And163) {
    // With probes a sub-installer adds a single name, so its position can be checked like that of
    // an ordinary row. A sub-installer that bound several classes at its place would push the rows
    // after it further back, and the fixed offsets below would no longer hold.
    const auto names = ProbeNames(scene);
    const auto timer = IndexOf(names, "UpdateLocationTimerSystem");
    // The expectations below are offsets from this position, so the test stops here if the name
    // was not found and does not measure from a meaningless index.
    ASSERT_GE(timer, 0);
    // The three rows must follow one another directly: entries 161, 162 and 163 at offsets 1, 2
    // and 3. If a sub-installer were run before or after the whole list instead of at its row, its
    // name would leave this window and QuestAutoRewardSystem would move up.
    EXPECT_EQ(IndexOf(names, "ImraUiSceneInstaller"), timer + 1);
    EXPECT_EQ(IndexOf(names, "PopupMonoInstaller"), timer + 2);
    EXPECT_EQ(IndexOf(names, "QuestAutoRewardSystem"), timer + 3);
}

// Looks at the game's manifest instead of the probes, because a probe cannot show that a real
// sub-installer is attached. It follows the link in two steps: the row on the map must be a bound
// sub-installer, and the manifest found under the same name must begin with the hierarchy builder.
TEST(MapInstallerTest, TheInterfaceHierarchysSubInstallerIsCalledFromItsRow) {
    const ManifestRow* row = FindRow(Ecs::MapInstallerManifest(), "ImraUiSceneInstaller");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, ERowKind::SubInstaller);
    // A sub-installer row can be listed without being bound, like a row of a class, so the kind
    // alone does not show that it is called.
    EXPECT_NE(row->bound, nullptr);
    // Its hierarchy builder binds at that place, once it exists.
    const InstallerManifest* sub = CompositionTests::GameManifest("ImraUiSceneInstaller");
    ASSERT_NE(sub, nullptr);
    // front() on an empty list is undefined, so an empty sub-manifest has to end the test here.
    ASSERT_FALSE(sub->rows.empty());
    EXPECT_EQ(sub->rows.front().className, "UiHierarchyBuilder");
}

// Checks that the transient form has its effect in the container and is not just a word in the
// manifest. Each pair of resolutions asks for the same type twice and compares addresses:
// different for a transient row, equal for a shared one.
TEST_F(MapProbeTest, TransientRowsGiveEveryConsumerItsOwnInstance) {
    // The fixture has only installed the bindings. Instances are resolved from here on, so the
    // container is built first, as the factory row tests do in their fixture.
    scene.Build();
    EXPECT_NE(&scene.Resolve<ProbeClass<"TextPopupPart">>(), &scene.Resolve<ProbeClass<"TextPopupPart">>());
    EXPECT_NE(&scene.Resolve<ProbeClass<"DialogueRuntime">>(), &scene.Resolve<ProbeClass<"DialogueRuntime">>());
    // Their neighbours are shared.
    EXPECT_EQ(&scene.Resolve<ProbeClass<"PopupFiller">>(), &scene.Resolve<ProbeClass<"PopupFiller">>());
    // This row is None entry 377, directly before the transient DialogueRuntime at 378, and
    // PopupFiller at 594 directly follows the last transient popup part at 593. A transient mark
    // that slipped by one row at either place would therefore be noticed.
    EXPECT_EQ(&scene.Resolve<ProbeClass<"DialoguePhotoPresenter">>(),
              &scene.Resolve<ProbeClass<"DialoguePhotoPresenter">>());
}

} // namespace
