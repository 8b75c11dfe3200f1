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

template <Composition::FixedName Name>
using ProbeClass = CompositionTests::Probe<Name>;

std::vector<const ManifestRow*> GroupRows(const InstallerManifest& manifest, ExecutionPriority group) {
    std::vector<const ManifestRow*> rows;
    for (const auto& row : manifest.rows) {
        if (row.group == group) rows.push_back(&row);
    }
    return rows;
}

class MapProbeTest : public ::testing::Test {
protected:
    MapProbeTest() { Probe::MapInstaller::Install(scene); }

    Platform::Di::Container scene{"Map"};
};

TEST(MapInstallerTest, BindsTheRowsOfExistingClassesInListOrder) {
    Platform::Di::Container scene("Map");
    Ecs::MapInstaller::Install(scene);
    EXPECT_EQ(CompositionTests::DumpedClasses(scene), CompositionTests::BoundClasses(Ecs::MapInstallerManifest()));
}

TEST(MapInstallerTest, GroupsHoldTheirListedCountsAndThereIsNoUrgentGroup) {
    const InstallerManifest& manifest = Ecs::MapInstallerManifest();
    const std::map<ExecutionPriority, std::size_t> counts{
        {ExecutionPriority::Urgent, 0}, {ExecutionPriority::High, 11},  {ExecutionPriority::Normal, 13},
        {ExecutionPriority::Low, 20},   {ExecutionPriority::None, 714}, {ExecutionPriority::VeryLow, 87}};
    for (const auto& [group, count] : counts) {
        SCOPED_TRACE(std::string(ToString(group)));
        EXPECT_EQ(RowNames(manifest, group).size(), count);
    }
    EXPECT_EQ(manifest.rows.size(), 845u);
    EXPECT_TRUE(manifest.grouped);
}

// Anchors at the joints of the lists, with their orders: a row lost, doubled or moved anywhere
// before one shifts it.
TEST(MapInstallerTest, RowsSitAtTheirListedEntriesWithTheirOrders) {
    struct Anchor {
        ExecutionPriority group;
        std::size_t entry; // from 1, inside the group
        const char* name;
        std::int32_t order;
    };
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
        const auto rows = GroupRows(manifest, anchor.group);
        ASSERT_GE(rows.size(), anchor.entry);
        EXPECT_EQ(rows[anchor.entry - 1]->className, anchor.name);
        EXPECT_EQ(rows[anchor.entry - 1]->order, anchor.order);
    }
}

// Groups in run order, orders never decreasing inside a group, no class twice.
TEST(MapInstallerTest, TheListsKeepTheirRules) {
    EXPECT_EQ(CompositionTests::ListRuleFaults(Ecs::MapInstallerManifest()), std::vector<std::string>{});
}

// The None group rises from -10000 through the default order of entries 36 to 698 to 300000.
TEST(MapInstallerTest, TheNoneGroupRisesThroughTheDefaultOrder) {
    const auto none = GroupRows(Ecs::MapInstallerManifest(), ExecutionPriority::None);
    ASSERT_EQ(none.size(), 714u);
    EXPECT_EQ(none.front()->className, "ResizeContainerSystem");
    EXPECT_EQ(none.front()->order, -10000);
    for (std::size_t i = 0; i < 35; ++i) EXPECT_LT(none[i]->order, 100000) << none[i]->className;
    for (std::size_t i = 35; i < 698; ++i) EXPECT_EQ(none[i]->order, 100000) << none[i]->className;
    for (std::size_t i = 698; i < 714; ++i) EXPECT_GT(none[i]->order, 100000) << none[i]->className;
    EXPECT_EQ(none.back()->className, "MapTutorialInitializer");
    EXPECT_EQ(none.back()->order, 300000);
}

TEST(MapInstallerTest, RowsTakeTheFormsTheListsGive) {
    const std::set<std::string> transient{"TimeRemainPopupPart",    "TextPopupPart",     "DialogueRuntime",
                                          "BackgroundPopupPart",    "ButtonsPopupPart",  "CloseButtonPopupPart",
                                          "DialogueBlockPopupPart", "HeaderPopupPart",   "IconPopupPart",
                                          "ImageBlockPopupPart",    "PhotoPopupPart",    "RewardBlockPopupPart",
                                          "TaskListBlockPopupPart", "TextBlockPopupPart"};
    const std::set<std::string> subInstallers{"ImraUiSceneInstaller", "PopupMonoInstaller"};
    const std::string joystick = "TouchAnchoredJoystickPanel.Factory";

    std::set<std::string> seenTransient, seenSub;
    std::size_t factories = 0, none = 0;
    for (const auto& row : Ecs::MapInstallerManifest().rows) {
        const std::string name(row.className);
        SCOPED_TRACE(name);
        EXPECT_TRUE(row.label.empty());
        if (row.group == ExecutionPriority::None) ++none;
        if (row.kind == ERowKind::Factory) {
            ++factories;
            EXPECT_EQ(row.group, ExecutionPriority::None);
            // The product is the enclosing class; it is made under the parent transform given.
            const std::string product = name.substr(0, name.find('.'));
            EXPECT_EQ(row.detail, "factory of " + product + "; " +
                                      (name == joystick ? "TouchAnchoredJoystickPanelView, IDoubleAxis" : "Transform"));
        } else if (row.kind == ERowKind::SubInstaller) {
            seenSub.insert(name);
            EXPECT_TRUE(row.detail.empty());
        } else if (transient.contains(name)) {
            seenTransient.insert(name);
            EXPECT_EQ(row.detail, "transient");
            // All of them are late bindings of the None group.
            EXPECT_EQ(row.group, ExecutionPriority::None);
            EXPECT_GE(none, 358u);
        } else if (name == "FsmDependenciesProvider") {
            // Made as the scene starts, before its systems run: the state machines read what it fills.
            EXPECT_EQ(row.detail, "non-lazy");
        } else {
            EXPECT_EQ(row.kind, ERowKind::Bind);
            EXPECT_TRUE(row.detail.empty());
        }
    }
    EXPECT_EQ(factories, 23u);
    EXPECT_EQ(seenTransient, transient);
    EXPECT_EQ(seenSub, subInstallers);
    // A nested factory the lists do not mark is a plain row.
    const ManifestRow* widgetFactory =
        FindRow(Ecs::MapInstallerManifest(), "SelectDropboxCountWidgetPool.SelectDropboxCountWidgetFactory");
    ASSERT_NE(widgetFactory, nullptr);
    EXPECT_EQ(widgetFactory->kind, ERowKind::Bind);
}

// A name stands for one class in every list, so a class the gameplay scene binds too takes the
// same form on the map.
TEST(MapInstallerTest, ClassesSharedWithTheGameplayListsTakeTheSameForm) {
    std::size_t shared = 0;
    for (const auto& row : Ecs::MapInstallerManifest().rows) {
        const ManifestRow* gameplay = FindRow(Ecs::GameplayInstallerManifest(), row.className);
        if (gameplay == nullptr) continue;
        ++shared;
        SCOPED_TRACE(std::string(row.className));
        EXPECT_EQ(row.kind, gameplay->kind);
        EXPECT_EQ(row.detail, gameplay->detail);
    }
    EXPECT_GT(shared, 0u);
}

TEST_F(MapProbeTest, EveryRowBindsInListOrderOnceItsClassExists) {
    const InstallerManifest& manifest = Probe::MapInstallerManifest();
    std::vector<std::string> listed;
    for (const auto& row : manifest.rows) listed.emplace_back(row.className);
    EXPECT_EQ(ProbeNames(scene), listed);
    EXPECT_EQ(manifest.BoundCount(), 845u);
}

TEST_F(MapProbeTest, RunOrderOpensWithTheSaveSwitchAndClosesWithTheCleanUps) {
    const auto names = ProbeNames(scene);
    ASSERT_EQ(names.size(), 845u);
    // No Urgent group: nothing runs before the save switch.
    EXPECT_EQ(names.front(), "SaveEnabler");
    // The Low group's last row is followed by the None group's first.
    EXPECT_EQ(IndexOf(names, "OnChangeIncidentStateSystem") + 1, IndexOf(names, "ResizeContainerSystem"));
    // VeryLow opens after the None group's last row; the destroyed clean-ups close it.
    EXPECT_EQ(IndexOf(names, "MapTutorialInitializer") + 1, IndexOf(names, "DeferredMessageDestroyedSystem"));
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"GameDestroyedSystem", "WorldCanvasDestroySystem", "MapEntityCleanerSystem"}));
}

// The interface hierarchy's sub-installer, then the popup templates' (a probe stands in for both),
// between entries 160 and 163 of the None group.
TEST_F(MapProbeTest, SubInstallerBindingsLandBetweenEntries160And163) {
    const auto names = ProbeNames(scene);
    const auto timer = IndexOf(names, "UpdateLocationTimerSystem");
    ASSERT_GE(timer, 0);
    EXPECT_EQ(IndexOf(names, "ImraUiSceneInstaller"), timer + 1);
    EXPECT_EQ(IndexOf(names, "PopupMonoInstaller"), timer + 2);
    EXPECT_EQ(IndexOf(names, "QuestAutoRewardSystem"), timer + 3);
}

TEST(MapInstallerTest, TheInterfaceHierarchysSubInstallerIsCalledFromItsRow) {
    const ManifestRow* row = FindRow(Ecs::MapInstallerManifest(), "ImraUiSceneInstaller");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, ERowKind::SubInstaller);
    EXPECT_NE(row->bound, nullptr);
    // Its hierarchy builder binds at that place, once it exists.
    const InstallerManifest* sub = CompositionTests::GameManifest("ImraUiSceneInstaller");
    ASSERT_NE(sub, nullptr);
    ASSERT_FALSE(sub->rows.empty());
    EXPECT_EQ(sub->rows.front().className, "UiHierarchyBuilder");
}

TEST_F(MapProbeTest, TransientRowsGiveEveryConsumerItsOwnInstance) {
    scene.Build();
    EXPECT_NE(&scene.Resolve<ProbeClass<"TextPopupPart">>(), &scene.Resolve<ProbeClass<"TextPopupPart">>());
    EXPECT_NE(&scene.Resolve<ProbeClass<"DialogueRuntime">>(), &scene.Resolve<ProbeClass<"DialogueRuntime">>());
    // Their neighbours are shared.
    EXPECT_EQ(&scene.Resolve<ProbeClass<"PopupFiller">>(), &scene.Resolve<ProbeClass<"PopupFiller">>());
    EXPECT_EQ(&scene.Resolve<ProbeClass<"DialoguePhotoPresenter">>(),
              &scene.Resolve<ProbeClass<"DialoguePhotoPresenter">>());
}

} // namespace
