// The gameplay installer: the lists of its six groups, bound in list order.

#include "composition/GameplayInstaller.h"
#include "composition/EcsClientInstaller.h"
#include "composition/EcsServerInstaller.h"
#include "composition/GameRowsOverCatalog.h"
#include "composition/ManifestReading.h"

#include <gtest/gtest.h>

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

// The generated probe installers live in namespace Probe; the probe class itself is this.
template <Composition::FixedName Name>
using ProbeClass = CompositionTests::Probe<Name>;

// GoogleTest creates a new fixture for every test, so each test gets its own container, and
// building it or resolving from it can't affect another test.
class GameplayProbeTest : public ::testing::Test {
protected:
    // The container is a member with an initializer, so it exists before this body runs. The
    // constructor only installs; a test that resolves something has to build the container itself.
    GameplayProbeTest() { Probe::GameplayInstaller::Install(scene); }

    Platform::Di::Container scene{"Gameplay"};
};

// Runs the game's installer over its own classes, not over probes. Both sides of the comparison
// derive from the same list, so no count is fixed here and the test follows the table as rows are
// added.
TEST(GameplayInstallerTest, BindsTheRowsOfExistingClassesInListOrder) {
    Platform::Di::Container scene("Gameplay");
    Ecs::GameplayInstaller::Install(scene);
    // A sub-installer binds its own rows at its place; it is not bound itself.
    EXPECT_EQ(CompositionTests::DumpedClasses(scene), CompositionTests::BoundClasses(Ecs::GameplayInstallerManifest()));
}

// Checks the manifest row alone, without installing anything: the row has to be marked as a
// sub-installer and carry a non-null bound entry.
TEST(GameplayInstallerTest, TheBuiltInterfaceSubInstallerIsCalledFromItsRow) {
    const ManifestRow* row = FindRow(Ecs::GameplayInstallerManifest(), "ImraUiSceneInstaller");
    // A fatal check, because the lines after it dereference the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, ERowKind::SubInstaller);
    EXPECT_NE(row->bound, nullptr);
}

// The expected names are taken from all manifest rows with no filter, so one row that fails to
// bind makes the two lists differ. Sub-installer rows are included: under probes they show up
// under their own class names, unlike in the real installation.
TEST_F(GameplayProbeTest, EveryRowBindsInListOrderOnceItsClassExists) {
    const InstallerManifest& manifest = Probe::GameplayInstallerManifest();
    std::vector<std::string> listed;
    for (const auto& row : manifest.rows) listed.emplace_back(row.className);
    EXPECT_EQ(ProbeNames(scene), listed);
    EXPECT_EQ(manifest.BoundCount(), manifest.rows.size());
}

// Adding or removing a row means changing its group's count and the total together. Fixed indices
// in the tests below depend on the same counts.
TEST(GameplayInstallerTest, GroupsHoldTheirListedCounts) {
    const InstallerManifest& manifest = Ecs::GameplayInstallerManifest();
    const std::map<ExecutionPriority, std::size_t> counts{
        {ExecutionPriority::Urgent, 2}, {ExecutionPriority::High, 26},   {ExecutionPriority::Normal, 161},
        {ExecutionPriority::Low, 33},   {ExecutionPriority::None, 1848}, {ExecutionPriority::VeryLow, 95}};
    // The check inside the loop is not fatal, so one run reports every group that is off, and the
    // trace names the group.
    for (const auto& [group, count] : counts) {
        SCOPED_TRACE(std::string(ToString(group)));
        EXPECT_EQ(RowNames(manifest, group).size(), count);
    }
    // The six counts add up to 2 + 26 + 161 + 33 + 1848 + 95 = 2165. Comparing the total as well
    // catches a row whose group is not in the map.
    EXPECT_EQ(manifest.rows.size(), 2165u);
}

// Anchors at the joints of the lists: a row lost, doubled or moved anywhere before one shifts it.
TEST(GameplayInstallerTest, RowsSitAtTheirListedPositions) {
    // Positions count within a group, so a change in None leaves the VeryLow anchors alone. A row
    // inserted at None position 500 moves the None anchors from 635 onwards by one, while those up
    // to 290 still hold.
    struct Anchor {
        ExecutionPriority group;
        std::size_t position; // from 1, inside the group
        const char* name;
    };
    // Several None anchors mark the edges of runs with equal order, which
    // TiedRunsKeepTheirListOrder checks by index from 0: positions 22 and 232 are the first and
    // last row of order 10000, and 290 and 1811 those of order 100000. Positions 1848 and 95 are
    // the last rows of their groups.
    const Anchor anchors[] = {
        {ExecutionPriority::None, 1, "RefreshUmpirePlayerSystem"},
        {ExecutionPriority::None, 2, "ResizeContainerSystem"},
        {ExecutionPriority::None, 22, "FilterFactory"},
        {ExecutionPriority::None, 232, "PlayerToRadarSystem"},
        {ExecutionPriority::None, 254, "AutoEquipSystem"},
        {ExecutionPriority::None, 289, "BonusSetModel"},
        {ExecutionPriority::None, 290, "MinionsGotoSystem"},
        {ExecutionPriority::None, 635, "AgentSetHandIkSystem"},
        {ExecutionPriority::None, 636, "ItemDealButton.Pool"},
        {ExecutionPriority::None, 802, "GameInitializeSystem"},
        {ExecutionPriority::None, 908, "ProjectileFactoryCombatSystem"},
        {ExecutionPriority::None, 962, "OnSignalChangedStructureSystem"},
        {ExecutionPriority::None, 963, "TimeOfDayPanelModel"},
        {ExecutionPriority::None, 1028, "PlayerAndCameraLoadedHideSplashScreenSystem"},
        {ExecutionPriority::None, 1029, "CameraModel"},
        {ExecutionPriority::None, 1395, "HasItemTalmisFunction"},
        {ExecutionPriority::None, 1396, "ItemCounterController"},
        {ExecutionPriority::None, 1522, "TickerSystem"},
        {ExecutionPriority::None, 1523, "PopupMonoInstaller"},
        {ExecutionPriority::None, 1524, "ImraUiSceneInstaller"},
        {ExecutionPriority::None, 1525, "LocationLockSystem"},
        {ExecutionPriority::None, 1811, "CharacterBonusSetPanel"},
        {ExecutionPriority::None, 1812, "NpcSceneObjectHideSystem"},
        {ExecutionPriority::None, 1846, "AttackCleanupSystem"},
        {ExecutionPriority::None, 1847, "PlayAnimationWhenAgentIsReviveSystem"},
        {ExecutionPriority::None, 1848, "CheatsInstaller"},
        {ExecutionPriority::VeryLow, 1, "StructureDestroyedSystem"},
        {ExecutionPriority::VeryLow, 7, "TimerProgressDuderoSystem"},
        {ExecutionPriority::VeryLow, 12, "OnCompleteCombatSystem"},
        {ExecutionPriority::VeryLow, 66, "SceneMarkAsInitializedSystem"},
        {ExecutionPriority::VeryLow, 94, "NoiseSourceDestroyedCleanUpSystem"},
        {ExecutionPriority::VeryLow, 95, "GameDestroyedSystem"},
    };
    const InstallerManifest& manifest = Ecs::GameplayInstallerManifest();
    for (const auto& anchor : anchors) {
        SCOPED_TRACE(anchor.name);
        const auto names = RowNames(manifest, anchor.group);
        // Keeps the index below in range. Being fatal, it ends the whole test at the first group
        // that is too short, so later anchors are not looked at.
        ASSERT_GE(names.size(), anchor.position);
        // Anchors count from 1 and the vector from 0: position 22 reads names[21].
        EXPECT_EQ(names[anchor.position - 1], anchor.name);
    }
}

// Looks at the start of the whole installation through the container, and at the High and Low
// groups through the probe manifest.
TEST(GameplayInstallerTest, ListsStartAndTieAsGiven) {
    Platform::Di::Container scene("Gameplay");
    Probe::GameplayInstaller::Install(scene);
    const auto names = ProbeNames(scene);
    ASSERT_GE(names.size(), 3u);
    // Urgent holds two rows, so the first two names are that group complete and the third already
    // belongs to the group that runs next.
    EXPECT_EQ(names[0], "LocalSceneStateChangedContainer");
    EXPECT_EQ(names[1], "SpeakWorldCanvasSystem");
    EXPECT_EQ(names[2], "SaveEnabler");

    const auto high = RowNames(Probe::GameplayInstallerManifest(), ExecutionPriority::High);
    EXPECT_LT(IndexOf(high, "PrebuildWindowsInitializer"), IndexOf(high, "StartupController"));
    // The order of these names matters, not just their presence: they are compared as a sequence
    // with the tail of the High group.
    const std::vector<std::string> closing{
        "CreateClipSystem",           "ResetActionSystem",         "PassageFactorySystem",
        "DoorActionsFactorySystem",   "ActionsFactorySystem",      "GameActionsFactorySystem",
        "InstantiateGameSystem",      "StashInitializeSystem",     "CharacterEffectSystem",
        "PreWarmPoolCombatSystem",    "CageNpcEnterSystem",        "OnWindowChangeListener",
        "StairsActionsFactorySystem", "StartOffersSystem",         "ReplaceActionSoundNameWithSoundIdSystem",
        "PrefabFactoryCombatSystem",  "StationActionFactorySystem"};
    // Must come before the slice, since end() - 17 is valid only with at least 17 elements. With
    // 26 names the slice covers indices 9 to 25.
    ASSERT_EQ(high.size(), 26u);
    EXPECT_EQ(std::vector<std::string>(high.end() - 17, high.end()), closing);

    const auto low = RowNames(Probe::GameplayInstallerManifest(), ExecutionPriority::Low);
    EXPECT_EQ(low.front(), "PositionTransformSystem");
    EXPECT_EQ(low.back(), "SetPointerDownSystem");
}

// Rows with equal order can't be told apart by that number, so their sequence rests on the list
// alone. The test first pins where the runs begin and end, then compares names inside one of them.
TEST(GameplayInstallerTest, TiedRunsKeepTheirListOrder) {
    const InstallerManifest& manifest = Ecs::GameplayInstallerManifest();
    const auto none = RowNames(manifest, ExecutionPriority::None);
    // The 211 classes of order 10000 interleave labels but stay one run.
    std::vector<const ManifestRow*> noneRows;
    // Collects pointers to the rows because RowNames gives names only and the checks below need
    // the order values. Indices here start at 0, unlike the anchor positions.
    for (const auto& row : manifest.rows) {
        if (row.group == ExecutionPriority::None) noneRows.push_back(&row);
    }
    // Guards the fixed indices that follow, the highest of which is 1810.
    ASSERT_EQ(noneRows.size(), 1848u);
    // The neighbours on both sides are checked too, 9999 at index 20 and 10050 at index 232, so
    // the run is exactly indices 21 to 231 and can neither grow nor shrink unnoticed.
    EXPECT_EQ(noneRows[20]->order, 9999);
    for (std::size_t i = 21; i < 232; ++i) EXPECT_EQ(noneRows[i]->order, 10000) << noneRows[i]->className;
    EXPECT_EQ(noneRows[232]->order, 10050);
    // Covers 1811 - 289 = 1522 rows. The class name is streamed so that a failure says which row
    // broke the run.
    for (std::size_t i = 289; i < 1811; ++i) EXPECT_EQ(noneRows[i]->order, 100000) << noneRows[i]->className;

    // These sixteen rows lie inside the run of order 100000, so a reordering among them would pass
    // the order checks above and is caught only by name.
    const std::vector<std::string> scenario{"ActivatePlayerBotState",
                                            "ScenariosActivateSystem",
                                            "SpawnPlayerBotState",
                                            "ShowSituationalOfferState",
                                            "SetRequiredItemsScenarioState",
                                            "ScenarioTerminatedState",
                                            "ScenarioCompleteState",
                                            "SaveStatisticsState",
                                            "IncrementStatisticsState",
                                            "IdleScenarioState",
                                            "ExecuteTreeState",
                                            "ExecuteActionsState",
                                            "ArrowPointAtState",
                                            "ArrowPointAtRequiredInventoryItemState",
                                            "ArrowPointAtBrokenWeaponState",
                                            "ActiveOneTimeScenarioState"};
    // The half-open range 433 to 449 gives 16 names, the length of the expected list; counted from
    // 1, they are positions 434 to 449.
    EXPECT_EQ(std::vector<std::string>(none.begin() + 433, none.begin() + 449), scenario);
    // Pools and factories of the deal buttons interleave as listed.
    EXPECT_EQ(IndexOf(none, "ItemDealButton.Pool") + 1, IndexOf(none, "ItemDealButton.ItemButtonFactory"));
    // Here the factory comes before the pool, the reverse of the pair above, so neither kind goes
    // first as a rule.
    EXPECT_EQ(IndexOf(none, "StorageButton.Factory") + 1, IndexOf(none, "StorageButton.Pool"));
}

// Labels are compared exactly, including case: "Hud" and "HUD" are different labels, and tidying
// one to match the other would fail here.
TEST(GameplayInstallerTest, LabelsAreCopiedAsDeclared) {
    const std::map<std::string, std::string> labels{
        {"RegularDamage", "Attack"},
        {"InstancePoolProvider", ""},
        {"PlayerGotoModel", "Hud"},
        {"PlayerNamePanelModel", "HUD"},
        {"CreatePlayerInventorySystem", "Create Character"},
        {"BonusSetModel", ""},
        {"NextIncidentDefaultListener", "IncidentState"},
        {"DisposeBehaviourLocalizationHandlerWhenSceneChanged", "Localization"},
        {"ShopDealButtonPoolProvider", "ShopOffers"},
        {"AdvertiseButtonsController", "AfterUi"},
        {"ScientistResetQuestActionSystem", ""},
        {"OnCompleteCombatSystem", "CombatEvents"},
        {"SpawnMotorcycleSystem", ""},
        {"OnVisibleChangedMapSystem", "MapEvents"},
        {"StructureFinallyDestroyedSystem", "Destroying"},
        {"RadioQuestCompletedActionSystem", ""},
        {"AttackCleanupSystem", "Attack"},
    };
    for (const auto& [name, label] : labels) {
        const ManifestRow* row = FindRow(Ecs::GameplayInstallerManifest(), name);
        // Fatal, because row is dereferenced next; the streamed name tells which class was not
        // found in the manifest.
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->label, label) << name;
    }
}

// Sorts every row into one form and checks its detail text. A row that is neither a factory, nor a
// sub-installer, nor named in one of the tables must be a plain bind with no detail, so a new row
// of an unusual form has to be entered here.
TEST(GameplayInstallerTest, RowsTakeTheFormsTheListsGive) {
    const std::set<std::string> transient{"WhereFindLocationCarouselPresenter",
                                          "ItemsCarouselPresenter",
                                          "WhereFindLocationCarouselPanel",
                                          "ItemsCarouselPanel",
                                          "IngredientPanel",
                                          "DialogueRuntime",
                                          "TextPopupPart",
                                          "TextBlockPopupPart",
                                          "TaskListBlockPopupPart",
                                          "RewardBlockPopupPart",
                                          "PhotoPopupPart",
                                          "ImageBlockPopupPart",
                                          "IconPopupPart",
                                          "HeaderPopupPart",
                                          "DialogueBlockPopupPart",
                                          "CloseButtonPopupPart",
                                          "TimeRemainPopupPart",
                                          "ButtonsPopupPart",
                                          "BackgroundPopupPart"};
    // Exact detail texts for rows that depart from the usual forms. The table is consulted both
    // for factory rows and for the remaining ones, so an entry works whichever kind its row has.
    const std::map<std::string, std::string> special{
        {"BlueprintsProviderModel", "non-lazy"},
        // Made as the scene starts, before its systems run: the state machines read what they fill.
        {"FsmContextsProvider", "non-lazy"},
        {"FsmDependenciesProvider", "non-lazy"},
        // Fills the tree tasks' values as the scene starts and empties them at its dispose.
        {"BehaviourTreeDependencyProvider", "non-lazy"},
        {"ArenaRewardWidget.Factory", "no-factory"},
        {"RadioChestWidget.Factory", "no-factory"},
        {"QuestRewardWidgetPool.QuestRewardWidgetFactory", "no-factory"},
        {"RepairButtonPool.RepairButtonFactory", "no-factory"},
        {"TouchAnchoredJoystickPanel.Factory",
         "factory of TouchAnchoredJoystickPanel; TouchAnchoredJoystickPanelView, IDoubleAxis"},
        {"BlueprintCraftButtonDrawer.Factory", "factory of BlueprintCraftButtonDrawer; no parameters"},
    };
    const std::set<std::string> subInstallers{"PopupMonoInstaller", "ImraUiSceneInstaller", "CheatsInstaller"};

    // The names met are collected because the loop alone can't notice an absent row. Comparing the
    // sets at the end fails when a listed transient class or sub-installer has no matching row.
    std::set<std::string> seenTransient, seenSub;
    std::size_t factories = 0;
    for (const auto& row : Ecs::GameplayInstallerManifest().rows) {
        const std::string name(row.className);
        SCOPED_TRACE(name);
        // The kind is tested before the names, so a factory or sub-installer is judged by its kind
        // even if its name is also in the transient set.
        if (row.kind == ERowKind::Factory) {
            ++factories;
            EXPECT_EQ(row.group, ExecutionPriority::None);
            if (special.contains(name)) {
                EXPECT_EQ(row.detail, special.at(name));
            } else {
                // Every other factory makes its product under a parent transform.
                const std::string product = name.substr(0, name.find('.'));
                // The product is the part of the name before the first dot: a factory row named
                // StorageButton.Factory must read "factory of StorageButton; Transform". A name
                // without a dot is used whole, since substr accepts npos as the length.
                EXPECT_EQ(row.detail, "factory of " + product + "; Transform");
            }
        } else if (row.kind == ERowKind::SubInstaller) {
            seenSub.insert(name);
            EXPECT_TRUE(row.detail.empty());
        } else if (transient.contains(name)) {
            seenTransient.insert(name);
            EXPECT_EQ(row.detail, "transient");
        } else if (special.contains(name)) {
            EXPECT_EQ(row.detail, special.at(name));
        } else {
            EXPECT_EQ(row.kind, ERowKind::Bind);
            EXPECT_TRUE(row.detail.empty());
        }
    }
    EXPECT_EQ(factories, 26u);
    // Equality works both ways with the loop: there a row in the set must be transient, and here
    // each name in the set must have been met.
    EXPECT_EQ(seenTransient, transient);
    EXPECT_EQ(seenSub, subInstallers);
}

// The rule check returns its findings as strings, so comparing with an empty vector makes a
// failure print the findings themselves.
TEST(GameplayInstallerTest, OrdersNeverDecreaseInsideAGroup) {
    EXPECT_EQ(CompositionTests::ListRuleFaults(Ecs::GameplayInstallerManifest()), std::vector<std::string>{});
}

// A set drops repeats, so the sizes match only when all names differ: A, B, A would give 2 against
// 3.
TEST_F(GameplayProbeTest, NoClassIsBoundTwice) {
    const auto names = ProbeNames(scene);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST_F(GameplayProbeTest, TransientRowsGiveEveryConsumerItsOwnInstance) {
    // The fixture has only bound the rows, so the container is built here before the first
    // Resolve.
    scene.Build();
    // Addresses are compared, so the test is about identity and not equal content. Each name in
    // ProbeClass makes a distinct type, so the text has to match the row's class name exactly.
    EXPECT_NE(&scene.Resolve<ProbeClass<"DialogueRuntime">>(), &scene.Resolve<ProbeClass<"DialogueRuntime">>());
    EXPECT_NE(&scene.Resolve<ProbeClass<"ItemsCarouselPanel">>(), &scene.Resolve<ProbeClass<"ItemsCarouselPanel">>());
    // Their neighbours are shared.
    EXPECT_EQ(&scene.Resolve<ProbeClass<"DialoguePanelPresenter">>(),
              &scene.Resolve<ProbeClass<"DialoguePanelPresenter">>());
    EXPECT_EQ(&scene.Resolve<ProbeClass<"TimeOfDayPanelPresenter">>(),
              &scene.Resolve<ProbeClass<"TimeOfDayPanelPresenter">>());
}

// Reads positions in the whole installation, not in one group. Under probes a sub-installer row
// gives one entry with its own name, which is why the following rows sit at exactly +1, +2 and +3.
TEST_F(GameplayProbeTest, SubInstallerBindingsLandAtTheirRows) {
    const auto names = ProbeNames(scene);
    const auto ticker = IndexOf(names, "TickerSystem");
    // The three offsets below mean something only if the starting row was found, so the test stops
    // here otherwise.
    ASSERT_GE(ticker, 0);
    EXPECT_EQ(IndexOf(names, "PopupMonoInstaller"), ticker + 1);
    EXPECT_EQ(IndexOf(names, "ImraUiSceneInstaller"), ticker + 2);
    EXPECT_EQ(IndexOf(names, "LocationLockSystem"), ticker + 3);
    // The cheats installer closes the group None, right before the destroyed clean-ups.
    EXPECT_EQ(IndexOf(names, "CheatsInstaller") + 1, IndexOf(names, "StructureDestroyedSystem"));
    EXPECT_EQ(names.back(), "GameDestroyedSystem");
}

// Both installers run on the same container, so a single count of zero covers them together; a
// binding added to either one fails the test.
TEST(ExecutionTypeInstallersTest, ClientAndServerInstallersBindNothing) {
    Platform::Di::Container container("Scene");
    Ecs::EcsClientInstaller::Install(container);
    Ecs::EcsServerInstaller::Install(container);
    EXPECT_EQ(container.BindingCount(), 0u);
}

} // namespace
