// The Structure context: the place of every declared component in the index order, the entity
// accessors of its multi-field rows, lists shared with the caller, flags and the unique camera flag,
// and the accessor interfaces it shares with the other contexts.

#include "ecs/Structure/StructureContext.h"
#include "ecs/ContextSchemaReport.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/engine/SceneHost.h"
#include "support/ecs/FinishedContextChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace {

using Ecs::Structures::EStructureOperate;
using Platform::Vector3;

// The finished context's component names in index order.
const std::vector<std::string> kFinalOrder = {"VisibleActionIcon",
                                              "AnimationExecuteEvent",
                                              "Destroyed",
                                              "IkActiveFists",
                                              "IkHandTargets",
                                              "PointType",
                                              "Sleeping",
                                              "StartLongAnimationOnSpawn",
                                              "WaypointArea",
                                              "Waypoint",
                                              "WaypointType",
                                              "Owner",
                                              "Id",
                                              "Name",
                                              "CurrentSound",
                                              "AdvertiseType",
                                              "Broken",
                                              "ContainerBlocked",
                                              "Grade",
                                              "ActionIconOffset",
                                              "ActionIconPosition",
                                              "ActionId",
                                              "ActionRadius",
                                              "ActionSoundType",
                                              "ActionTarget",
                                              "ActiveCamera",
                                              "AdditionalBehaviours",
                                              "AdvertiseContainer",
                                              "AngryTargets",
                                              "AnimationStructureState",
                                              "BacklightOffset",
                                              "BacklightRadius",
                                              "Behaviour",
                                              "Blocked",
                                              "BlockedTarget",
                                              "BlockedWhenEmpty",
                                              "BlueprintAdsWatched",
                                              "BlueprintQueueCapacity",
                                              "BlueprintQueue",
                                              "Blueprints",
                                              "Boolean",
                                              "Booster",
                                              "BoosterItem",
                                              "BoosterType",
                                              "Built",
                                              "BurglarPositions",
                                              "CameraTarget",
                                              "CapturedNpc",
                                              "CapturedNpcTransform",
                                              "ChangeAnimationState",
                                              "Clock",
                                              "Collider",
                                              "CommandResult",
                                              "Container",
                                              "Content",
                                              "CreateContainer",
                                              "CurrentStructureState",
                                              "DailyReward",
                                              "Damagable",
                                              "Duration",
                                              "DurationPrice",
                                              "Float",
                                              "GlobalIllumination",
                                              "GlobalIlluminationId",
                                              "Hidden",
                                              "HiddenTarget",
                                              "IconId",
                                              "IgnoreCameraFrustumVisibility",
                                              "IgnoreRotation",
                                              "InActionRadius",
                                              "IncidentBlocked",
                                              "InstanceId",
                                              "Instances",
                                              "LastCollisionEnter",
                                              "LastCollisionExit",
                                              "LastSpawnPoint",
                                              "Level",
                                              "LocalIllumination",
                                              "LocalIlluminationId",
                                              "Location",
                                              "Locked",
                                              "LockedSlots",
                                              "LockSpawnNpc",
                                              "LootBoxSlots",
                                              "Matrix",
                                              "NeedRefresh",
                                              "NextAnimationStructureState",
                                              "Npc",
                                              "NpcInCage",
                                              "NpcMoveToPoints",
                                              "Occupied",
                                              "OfferShow",
                                              "OnBooleanChangedListener",
                                              "OnFloatChangedListener",
                                              "OnOperateChangedListeners",
                                              "OnParentChangedListener",
                                              "OnRotationChangedListener",
                                              "OnSignalChangedListeners",
                                              "OnStationLevelChangedListener",
                                              "OnStructureStateChangedListener",
                                              "OnTriggerListeners",
                                              "OnVisibleChangedListener",
                                              "Operate",
                                              "OwnerTeam",
                                              "Parent",
                                              "Passage",
                                              "PassagePositions",
                                              "Pause",
                                              "Persistent",
                                              "Placeholder",
                                              "PointOfInterest",
                                              "PointOfView",
                                              "PushNotification",
                                              "QuestCompleteDependency",
                                              "RadarIcon",
                                              "RadarIconNoAction",
                                              "RadarIconsBySignal",
                                              "RadarPassageIcons",
                                              "Radius",
                                              "ReactOnlyToPlayer",
                                              "References",
                                              "Reparent",
                                              "Reppeller",
                                              "ResourceName",
                                              "ReturnToPool",
                                              "ScoutWorking",
                                              "SelfStoreStation",
                                              "Signal",
                                              "Slots",
                                              "SpawnAngryNpc",
                                              "SpawnEveryTime",
                                              "SpawnGroup",
                                              "SpawnLastTime",
                                              "SpawnLoopCount",
                                              "SpawnLoopIndex",
                                              "SpawnMode",
                                              "SpawnNpcAlwaysVisible",
                                              "SpawnNpcCount",
                                              "SpawnNpcList",
                                              "SpawnPoints",
                                              "SpawnRaidEnemies",
                                              "Stage",
                                              "Stash",
                                              "StashUnlocked",
                                              "Station",
                                              "StationEffectElements",
                                              "StationLevel",
                                              "StationType",
                                              "StoredItems",
                                              "Structure",
                                              "StructureState",
                                              "TemporaryUnlockedSlots",
                                              "Timestamp",
                                              "UnlockedSlots",
                                              "UpdateNavmesh",
                                              "UpdateNotification",
                                              "UpgradeComplete",
                                              "UpgradeCraft",
                                              "UsePushForce",
                                              "VirtualCamera",
                                              "Visited",
                                              "VisualClock",
                                              "VisualHide",
                                              "WishList",
                                              "Alias",
                                              "Team",
                                              "Active",
                                              "InCameraFrustum",
                                              "Offset",
                                              "Position",
                                              "Rotation",
                                              "RotationOffset",
                                              "Visible"};

// The components whose classes other contexts share, once the context is complete.
const std::vector<std::string> kSharedWhenComplete = {"Destroyed",
                                                      "Owner",
                                                      "Id",
                                                      "Name",
                                                      "Behaviour",
                                                      "IgnoreRotation",
                                                      "InstanceId",
                                                      "Parent",
                                                      "Persistent",
                                                      "References",
                                                      "Structure",
                                                      "Alias",
                                                      "Team",
                                                      "Active",
                                                      "InCameraFrustum",
                                                      "Offset",
                                                      "Position",
                                                      "Rotation",
                                                      "Visible",
                                                      "VisibleActionIcon",
                                                      "ActionIconOffset",
                                                      "ActionRadius",
                                                      "ActionTarget",
                                                      "CommandResult",
                                                      "Duration",
                                                      "DurationPrice",
                                                      "Pause",
                                                      "Radius",
                                                      "Signal",
                                                      "ActionIconPosition",
                                                      "Locked",
                                                      "Blocked",
                                                      "InActionRadius",
                                                      "LastCollisionEnter",
                                                      "LastCollisionExit",
                                                      "Timestamp",
                                                      "Broken",
                                                      "AnimationExecuteEvent",
                                                      "PointOfView",
                                                      "RadarIcon",
                                                      "IconId",
                                                      "AdvertiseType",
                                                      "ContainerBlocked",
                                                      "Grade",
                                                      "IkActiveFists",
                                                      "IkHandTargets",
                                                      "Sleeping",
                                                      "StartLongAnimationOnSpawn",
                                                      "Waypoint",
                                                      "WaypointType",
                                                      "SpawnGroup",
                                                      "Npc"};

// The namespace of the class at an index of the finished context.
std::string NamespaceAt(std::size_t index) {
    // The bounds are the last index of each namespace's run in kFinalOrder, so inserting or
    // removing a name there shifts each later bound by one. Index 0 is VisibleActionIcon, the
    // single Ecs.Actions class, and 1 to 10 run from AnimationExecuteEvent to WaypointType.
    if (index == 0) return "Ecs.Actions";
    if (index <= 10) return "Ecs.Games";
    if (index == 11) return "Ecs.Handlers";
    // Id and Name, at 12 and 13, sit directly in Ecs, which places them between Ecs.Handlers and
    // Ecs.Sound: after the common "Ecs." it is the class name itself that is compared.
    if (index <= 13) return "Ecs";
    if (index == 14) return "Ecs.Sound";
    if (index <= 18) return "Ecs.Storekeeper";
    // This is the longest run. Index 18 (Grade) is still answered by the line above, 19
    // (ActionIconOffset) is the first to reach this one, and 163 (WishList) is the last.
    if (index <= 163) return "Ecs.Structures";
    if (index <= 165) return "Ecs.Umpire";
    // This covers 166 (Active) to 172 (Visible). There is no upper bound check, so the caller has
    // to pass an index that lies inside kFinalOrder.
    return "Ecs.Views";
}

// Builds the dotted class name from the position of the short name in kFinalOrder, not from the
// running context. "Locked" falls in the 19 to 163 run and becomes
// "Ecs.Structures.LockedComponent".
std::string FullClassName(const std::string& name) {
    const auto at = std::find(kFinalOrder.begin(), kFinalOrder.end(), name);
    // An unknown name gives an empty string instead of a failure. The sharing test relies on this
    // to detect a shared name that is not in the finished list.
    if (at == kFinalOrder.end()) return {};
    // The end check above keeps the iterator difference within 0 to 172, so the cast to an
    // unsigned index loses nothing. For "Id" the difference is 12, which gives "Ecs.IdComponent".
    return NamespaceAt(static_cast<std::size_t>(at - kFinalOrder.begin())) + "." + name + "Component";
}

using Support::Ecs::DottedName;
using Support::Ecs::FoldedLess;

// Checks the reference data itself, without touching the context. The other order test compares
// the real lookup with kFinalOrder and the namespace bounds, so a mistake in either table should
// show up here first.
TEST(StructureOrder, TheFinishedListIsTheFoldedOrderOfFullClassNames) {
    // NamespaceAt works with fixed index bounds, so a list of another length would give wrong
    // namespaces. The assertion stops the test before those names are built and compared.
    ASSERT_EQ(kFinalOrder.size(), 173u);
    std::vector<std::string> full;
    for (const std::string& name : kFinalOrder) full.push_back(FullClassName(name));
    // Sorting on full names also tests the bounds in NamespaceAt. The runs must ascend as Actions,
    // Games, Handlers, Id, Name, Sound, Storekeeper, Structures, Umpire, Views, so a bound that is
    // off by one can break the order where two runs meet.
    EXPECT_TRUE(std::is_sorted(full.begin(), full.end(), FoldedLess));

    // Folding and the suffix decide these: a plain or a suffix-free sort would swap them.
    struct Pair {
        // The name that has to come earlier in the finished order; the loop asserts only this
        // direction.
        const char* first;
        const char* second;
    };
    // In the first and third pairs the suffix takes part: "LockedComponent" precedes
    // "LockedSlotsComponent" because c comes before s, and "WaypointAreaComponent" precedes
    // "WaypointComponent" because a comes before c. In the second pair folding decides, since
    // "locke" comes before "locks".
    for (const Pair& p : {Pair{"Locked", "LockedSlots"}, Pair{"LockedSlots", "LockSpawnNpc"},
                          Pair{"WaypointArea", "Waypoint"}, Pair{"BlueprintQueueCapacity", "BlueprintQueue"}}) {
        // The comparison below yields only true or false, so the trace is what tells a failing
        // pair from the others.
        SCOPED_TRACE(std::string(p.first) + " before " + p.second);
        // The short names are expanded first, because the order is defined on namespace, name and
        // suffix together. Comparing "BlueprintQueueCapacity" with "BlueprintQueue" directly would
        // put the shorter one first.
        EXPECT_TRUE(FoldedLess(FullClassName(p.first), FullClassName(p.second)));
    }
    // The counter-example for folding: std::string compares character codes, and an upper-case S
    // (83) is below a lower-case e (101). Unfolded, LockSpawnNpc would therefore move ahead of
    // Locked, the reverse of its place in kFinalOrder.
    EXPECT_LT(std::string("Ecs.Structures.LockSpawnNpcComponent"), std::string("Ecs.Structures.LockedComponent"));
    // The counter-example for the suffix: without "Component", Waypoint is a plain prefix of
    // WaypointArea and so sorts first, while in kFinalOrder WaypointArea is at 8 and Waypoint at
    // 9.
    EXPECT_TRUE(FoldedLess("Ecs.Games.Waypoint", "Ecs.Games.WaypointArea"));
}

// Compares the context's own lookup with the reference order. It is written to hold for a partly
// declared context too: names may be absent, but those present must keep their relative order and
// belong to the right class.
TEST(StructureOrder, DeclaredRowsStandWhereTheirFullNamesPutThem) {
    const auto& names = StructureComponentsLookup::componentNames();
    const auto& types = StructureComponentsLookup::componentTypes();
    // Both sizes are asserted, not merely expected, because the loop further down uses an index
    // taken from names to read types.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(StructureComponentsLookup::TotalComponents));
    ASSERT_EQ(types.size(), names.size());

    // In order, a part of the finished list.
    auto next = kFinalOrder.begin();
    // Each search starts where the previous match ended, so a single pass proves that names is a
    // subsequence of kFinalOrder. Finished names that are not declared are simply skipped over.
    for (const std::string& name : names) {
        next = std::find(next, kFinalOrder.end(), name);
        // This has to end the test: incrementing the end iterator on the next step would be
        // undefined. It fires for an unknown name and for one that comes too late, such as Locked
        // listed after LockedSlots.
        ASSERT_NE(next, kFinalOrder.end()) << name << " is out of order or not a Structure component";
        // Stepping past the match means the same name cannot match twice, so a duplicate in the
        // lookup is reported as out of order.
        ++next;
    }

    // Each row's class is the one of that name and namespace, and the classes are in folded order.
    std::vector<std::string> declared;
    // Names and types are parallel lists, and this loop ties them together row by row. The
    // expected class comes from the name's place in the finished list, not from i, which may be
    // smaller while names are missing.
    for (std::size_t i = 0; i < names.size(); ++i) {
        declared.push_back(DottedName(*types[i]));
        // A row whose name is right but whose type belongs to a neighbour or to another namespace
        // passes the order check above and fails here.
        EXPECT_EQ(declared.back(), FullClassName(names[i])) << "at " << i;
    }
    // Sorts by the real class names taken from the types, so this result does not depend on the
    // namespace bounds used for the expected names.
    EXPECT_TRUE(std::is_sorted(declared.begin(), declared.end(), FoldedLess));

    // Lookup constants follow the declared order.
    EXPECT_EQ(StructureComponentsLookup::VisibleActionIcon, 0);
    // The constant is used as an index into names, which shows that it is the row's position and
    // not just a unique number.
    EXPECT_EQ(names[static_cast<std::size_t>(StructureComponentsLookup::Operate)], "Operate");
    // Only the relation is checked, not a number, so the line stays valid when components between
    // or before the two are added.
    EXPECT_LT(StructureComponentsLookup::Location, StructureComponentsLookup::Locked);
    EXPECT_LT(StructureComponentsLookup::InstanceId, StructureComponentsLookup::Instances);
    // Visible closes the finished order, so nothing declared may follow it, however many rows come
    // before.
    EXPECT_EQ(names.back(), "Visible");
}

// Ties three sources to each other: the schema report row, the lookup constants and a live
// context. Changing the component count in one of them alone makes this fail.
TEST(StructureOrder, TheReportShowsStructureDeclaredAgainstItsFinishedCount) {
    // The row is found by name, so the test does not depend on where Structure stands among the
    // contexts. The name is a C string or similar, and wrapping it in std::string makes the
    // comparison one of text and not of addresses.
    const auto row = std::find_if(kContextSchemaReport.begin(), kContextSchemaReport.end(),
                                  [](const ContextSchemaRow& r) { return std::string(r.name) == "Structure"; });
    // The checks below dereference row, so a missing entry has to stop the test here.
    ASSERT_NE(row, kContextSchemaReport.end());
    EXPECT_EQ(row->declared, StructureComponentsLookup::TotalComponents);
    EXPECT_EQ(row->expected, 173);
    // The final flag must agree with the count in both directions: with 172 declared it has to be
    // false, with 173 it has to be true.
    EXPECT_EQ(row->final, row->declared == 173);
    EXPECT_EQ(row->indices, 16);

    // A separate context with no entities is needed here, because the last check expects the first
    // creation index.
    StructureContext structures;
    EXPECT_EQ(structures.contextInfo().name, "Structure");
    EXPECT_EQ(structures.totalComponents(), StructureComponentsLookup::TotalComponents);
    // Numbering starts at zero, so the first entity of a new context has index 0. An entity
    // created earlier in this test would change the result.
    EXPECT_EQ(structures.CreateEntity()->creationIndex(), 0);
}

// The test framework constructs a new fixture for each test, so entities and component values from
// one test are not seen by the next.
class StructureContextTest : public ::testing::Test {
protected:
    // The indices are set up in the constructor, before the test body runs, so entities that a
    // test creates in this context come after them. The member is already constructed at this
    // point although it is declared further down.
    StructureContextTest() { structures.InitializeEntityIndices(); }

    StructureContext structures;
};

// Most of these rows hold two fields of one type, where swapped arguments would still compile.
// Each case therefore passes two different values and reads both back by field name.
TEST_F(StructureContextTest, MultiFieldRowsTakeTheirFieldsInOrder) {
    using Ecs::Radar::RadarIconId;
    struct Case {
        const char* name;
        // Adding and checking are separate functions, and the check takes a const entity, so it
        // can use only the read accessors.
        std::function<void(StructureEntity&)> add;
        std::function<void(const StructureEntity&)> check;
    };
    const Case cases[] = {
        {"Passage", [](StructureEntity& e) { e.AddPassage(InstanceId(3), InstanceId(-1)); },
         [](const StructureEntity& e) {
             // Both fields are InstanceId, so 3 and -1 are told apart only by position. With the
             // arguments swapped, From would read -1.
             EXPECT_EQ(e.passage().From, InstanceId(3));
             EXPECT_EQ(e.passage().To, InstanceId(-1));
         }},
        {"PassagePositions", [](StructureEntity& e) { e.AddPassagePositions(Vector3(1, 0, 0), Vector3(0, 0, 2)); },
         [](const StructureEntity& e) {
             // Each vector is non-zero on a different axis: From is (1, 0, 0) and To is (0, 0, 2).
             // If they were exchanged, From.x and To.z would both read 0.
             EXPECT_EQ(e.passagePositions().From.x, 1.0f);
             EXPECT_EQ(e.passagePositions().To.z, 2.0f);
         }},
        {"Pause", [](StructureEntity& e) { e.AddPause(12.5f, 3.0f); },
         [](const StructureEntity& e) {
             // Two floats in a row are the easiest to confuse: 12.5 must arrive as BeginAt and 3.0
             // as Duration. Both values are exact in binary, so plain equality is enough.
             EXPECT_EQ(e.pause().BeginAt, 12.5f);
             EXPECT_EQ(e.pause().Duration, 3.0f);
         }},
        {"VisualHide", [](StructureEntity& e) { e.AddVisualHide(EStructureOperate::Locked, true); },
         [](const StructureEntity& e) {
             // An enum class does not convert to bool or back implicitly, so a swap would not
             // compile here. The case shows that both values are stored as given.
             EXPECT_EQ(e.visualHide().HideStates, EStructureOperate::Locked);
             EXPECT_TRUE(e.visualHide().NeedAllToHide);
         }},
        {"Reppeller", [](StructureEntity& e) { e.AddReppeller(Ecs::Structures::ERepplerForm::Circle, true); },
         [](const StructureEntity& e) {
             EXPECT_EQ(e.reppeller().Form, Ecs::Structures::ERepplerForm::Circle);
             EXPECT_TRUE(e.reppeller().PlayerOnly);
         }},
        {"AnimationStructureState",
         [](StructureEntity& e) {
             e.AddAnimationStructureState(Ecs::Structures::EStructureAnimationType::Door,
                                          Ecs::Structures::EStructureAnimationType::None);
         },
         [](const StructureEntity& e) {
             // Both arguments have the same enum type, so only the different values Door and None
             // show that the current state comes first and the next one second.
             EXPECT_EQ(e.animationStructureState().Current, Ecs::Structures::EStructureAnimationType::Door);
             EXPECT_EQ(e.animationStructureState().Next, Ecs::Structures::EStructureAnimationType::None);
         }},
        {"RadarIconsBySignal",
         [](StructureEntity& e) {
             e.AddRadarIconsBySignal(RadarIconId("Radar.DoorClosed"), RadarIconId("Radar.DoorOpen"));
         },
         [](const StructureEntity& e) {
             // The inactive icon is the first argument and the active one the second, so callers
             // have to pass them in that order.
             EXPECT_EQ(e.radarIconsBySignal().InactiveId, RadarIconId("Radar.DoorClosed"));
             EXPECT_EQ(e.radarIconsBySignal().ActiveId, RadarIconId("Radar.DoorOpen"));
         }},
        {"RadarPassageIcons",
         [](StructureEntity& e) { e.AddRadarPassageIcons(RadarIconId("Radar.Kitchen"), RadarIconId("Radar.Hall")); },
         [](const StructureEntity& e) {
             EXPECT_EQ(e.radarPassageIcons().FirstRoom, RadarIconId("Radar.Kitchen"));
             EXPECT_EQ(e.radarPassageIcons().SecondRoom, RadarIconId("Radar.Hall"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own entity, so a component added by one row can neither satisfy nor
        // disturb the check of another.
        StructureEntity* door = structures.CreateEntity();
        c.add(*door);
        c.check(*door);
    }
}

// A component that holds a list keeps the shared pointer it was given, not a copy of the elements.
// Code that keeps the same pointer can go on changing what the entity shows.
TEST_F(StructureContextTest, ListsAreTheCallersObject) {
    StructureEntity* barricade = structures.CreateEntity();
    auto blocked = std::make_shared<std::vector<InstanceId>>(std::vector<InstanceId>{InstanceId(1001)});
    barricade->AddBlockedTarget(blocked);
    // Comparing shared pointers compares addresses, so an equal but copied vector would fail here.
    EXPECT_EQ(barricade->blockedTarget().List, blocked);
    blocked->push_back(InstanceId(1002)); // the owner fills the list after adding it
    // The second element was added through the caller's pointer alone. A copy taken at the time of
    // the add would still have one element.
    EXPECT_EQ(barricade->blockedTarget().List->size(), 2u);
}

// A scene behaviour that hears of signal changes.
struct SignalReceiver : Ecs::Structures::IOnSignalChangedListener {
    virtual ~SignalReceiver() = default;
    // Records each call, not just the fact that one happened, so comparing the vector with a
    // single entity also proves that the listener was called exactly once.
    void OnSignalChanged(StructureEntity& entity) override { heard.push_back(&entity); }
    std::vector<StructureEntity*> heard;
};

// Appending to the shared vector does not go through the entity, so a collector could not learn of
// it. The replace call that follows is what announces the change, and it must do so even though
// old and new value are the same pointer.
TEST_F(StructureContextTest, ReplacingAListenerListWithItselfIsCollectedAsAChange) {
    StructureEntity* door = structures.CreateEntity();
    // The collector has to exist before the replace, since it gathers changes as they happen. It
    // is made before the add as well, which is why it is cleared afterwards.
    auto collector = structures.CreateCollector(StructureMatcher::OnSignalChangedListeners());
    SignalReceiver first;
    SignalReceiver second;
    // The list holds raw pointers and does not own the receivers; they are declared before it in
    // this scope and stay alive while the list is walked below.
    auto listeners = std::make_shared<std::vector<Ecs::Structures::IOnSignalChangedListener*>>();
    listeners->push_back(&first);
    door->AddOnSignalChangedListeners(listeners);
    // Drops whatever the first add collected. Without this, the later count of 1 could come from
    // the add and would prove nothing about the replace.
    collector->ClearCollectedEntities();

    // Registering appends to the held list and replaces the component with that same list.
    door->onSignalChangedListeners().Listeners->push_back(&second);
    // The argument is read from the component that is being replaced, so old and new value are one
    // object. A shortcut that skipped equal values would leave the collector empty.
    door->ReplaceOnSignalChangedListeners(door->onSignalChangedListeners().Listeners);
    // The collector counts entities, and only the door changed after the clear, so the expected
    // count is one.
    EXPECT_EQ(collector->count(), 1);
    // The entity must still hold the vector the test created, now with both receivers in it, and
    // not a new list.
    EXPECT_EQ(door->onSignalChangedListeners().Listeners, listeners);
    // Walks the list held by the entity, not the local variable, so the second receiver is reached
    // only if the append went into the vector the component holds.
    for (auto* listener : *door->onSignalChangedListeners().Listeners) listener->OnSignalChanged(*door);
    EXPECT_EQ(first.heard, std::vector<StructureEntity*>{door});
    EXPECT_EQ(second.heard, std::vector<StructureEntity*>{door});
}

// Covers the cases where a call should change nothing, such as setting what is already set or
// removing what is absent, next to the calls that do change something.
TEST_F(StructureContextTest, FlagsOperateAndTheUniqueCameraAtTheirEdges) {
    struct Case {
        const char* name;
        // The context is passed in, so each case states its expectations against an empty one and
        // does not depend on the order of the table.
        std::function<void(StructureContext&)> run;
    };
    const Case cases[] = {
        {"isBuilt true twice adds once and raises one event",
         [](StructureContext& c) {
             StructureEntity* station = c.CreateEntity();
             int added = 0;
             // The subscription is made before any flag is touched, so the counter sees every add
             // on this entity during the case.
             station->OnComponentAdded().Subscribe(
                 [&added](Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*) { ++added; });
             station->isBuilt(false); // nothing to clear
             station->isBuilt(true);
             // Setting a flag that is already set has to be a no-op: no second component and no
             // second event.
             station->isBuilt(true);
             EXPECT_TRUE(station->isBuilt());
             // Three calls were made, false, true, true, and only the middle one changed the
             // entity, so the counter goes from 0 to 1 and stays there.
             EXPECT_EQ(added, 1);
             // The full index list is compared, which also proves that the flag setter added
             // nothing besides Built.
             EXPECT_EQ(station->GetComponentIndices(), std::vector<int>{StructureComponentsLookup::Built});
         }},
        {"TryRemoveOperate absent and present",
         [](StructureContext& c) {
             StructureEntity* door = c.CreateEntity();
             // Removing an absent component is reported by the return value, and the next line
             // confirms that the attempt left nothing behind on the entity.
             EXPECT_FALSE(door->TryRemoveOperate());
             EXPECT_TRUE(door->GetComponentIndices().empty());
             // The enum's values are combined as bits through int and cast back, giving a value
             // that is neither Closed nor Locked alone. The component has to store such a
             // combination unchanged.
             const auto closedAndLocked = static_cast<EStructureOperate>(static_cast<int>(EStructureOperate::Closed) |
                                                                         static_cast<int>(EStructureOperate::Locked));
             door->ReplaceOperate(closedAndLocked); // adds when absent
             EXPECT_EQ(door->operate().Type, closedAndLocked);
             // The same call now returns true because the replace above added the component, so
             // the result tells the caller whether anything was removed.
             EXPECT_TRUE(door->TryRemoveOperate());
             EXPECT_FALSE(door->hasOperate());
         }},
        {"two Built entities share the flag object; clearing one leaves the other",
         [](StructureContext& c) {
             StructureEntity* forge = c.CreateEntity();
             StructureEntity* bench = c.CreateEntity();
             forge->isBuilt(true);
             bench->isBuilt(true);
             // A flag has no data of its own, so one instance can serve all entities. The
             // comparisons below are on addresses and show that both entities point to it.
             auto* shared = Platform::Ecs::FlagInstance<Ecs::Structures::BuiltComponent>();
             EXPECT_EQ(forge->GetComponent(StructureComponentsLookup::Built), shared);
             EXPECT_EQ(bench->GetComponent(StructureComponentsLookup::Built), shared);
             // Clearing the flag must only detach the shared object from this entity. Destroying
             // or altering it would damage the bench, which still refers to it.
             forge->isBuilt(false);
             EXPECT_FALSE(forge->isBuilt());
             EXPECT_TRUE(bench->isBuilt());
             // The bench keeps the very same instance, so it was not given a replacement when the
             // forge let go.
             EXPECT_EQ(bench->GetComponent(StructureComponentsLookup::Built), shared);
         }},
        {"the context's isActiveCamera creates and destroys its one entity",
         [](StructureContext& c) {
             // Clearing a flag that nobody holds must not create an entity just to switch it off,
             // hence the count of 0 on the next line.
             c.isActiveCamera(false);
             EXPECT_EQ(c.count(), 0);
             c.isActiveCamera(true);
             StructureEntity* camera = c.activeCameraEntity();
             // The pointer is dereferenced on the next line, so a null has to stop the case. The
             // assertion returns from this lambda only, and the loop goes on to the next row.
             ASSERT_NE(camera, nullptr);
             EXPECT_TRUE(camera->isActiveCamera());
             EXPECT_EQ(c.count(), 1);
             // A repeated true must find the existing entity: the count stays 1 and the pointer is
             // unchanged, so a pointer obtained earlier still refers to the current camera.
             c.isActiveCamera(true);
             EXPECT_EQ(c.count(), 1);
             EXPECT_EQ(c.activeCameraEntity(), camera);
             // On the context, false removes the whole entity and not just the flag, which is why
             // the count falls from 1 to 0. On a single entity, by contrast, isBuilt(false) leaves
             // the entity in place.
             c.isActiveCamera(false);
             EXPECT_FALSE(c.isActiveCamera());
             EXPECT_EQ(c.activeCameraEntity(), nullptr);
             EXPECT_EQ(c.count(), 0);
             // Clearing twice has to be harmless as well, because the entity that carried the flag
             // is already gone.
             c.isActiveCamera(false);
             EXPECT_EQ(c.count(), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases check absolute entity counts, so each one needs a context of its own. The
        // fixture's context is not used in this test.
        StructureContext context;
        c.run(context);
    }
}

// A component can outlive the scene object it points to. The references it stores have to notice
// the destruction by themselves, because nothing here updates the entity after the object is
// destroyed.
TEST_F(StructureContextTest, SceneObjectReferencesReadAsGoneOnceDestroyed) {
    struct Door : Platform::Engine::ABehaviour {};
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& object = host.CreateObject("Outdoor.Gates");
    object.AddBehaviour<Door>();

    StructureEntity* gates = structures.CreateEntity();
    // The behaviour was added as Door but is fetched by its base type, so the lookup has to accept
    // derived behaviours.
    gates->AddBehaviour(object.GetBehaviourRef<Platform::Engine::ABehaviour>());
    gates->AddCameraTarget(object.GetRef());
    EXPECT_TRUE(gates->behaviour().Component.IsAlive());
    // Comparing addresses shows that the reference leads to this very object and not to a copy.
    EXPECT_EQ(gates->cameraTarget().Value.Get(), &object);

    // Destruction happens in two steps. After this call both references must already report that
    // their target is not alive, before the host has collected anything.
    object.Destroy();
    EXPECT_FALSE(gates->behaviour().Component.IsAlive());
    EXPECT_FALSE(gates->cameraTarget().Value.IsAlive());
    // The second step: once the host has collected, the behaviour reference must yield a null
    // pointer, so code that holds on to it can test for null.
    host.CollectDestroyed();
    EXPECT_EQ(gates->behaviour().Component.Get(), nullptr);
}

// Builds the rows of the shared-interface table: the component's name and whether the Structure
// entity implements that interface.
template <typename TInterface>
bool Implements() {
    // The answer is computed at compile time but returned as a plain value, so an entity that
    // lacks a base shows up as a failed row with its name and does not stop the build.
    return std::is_base_of_v<TInterface, StructureEntity>;
}

// Checks two things: the entity derives from the interface in each row, and the rows match the
// shared components that are declared. The second check keeps the table from falling behind when a
// shared component is added.
TEST(StructureSharing, TheEntityImplementsTheInterfaceOfEverySharedClass) {
    struct SharedClass {
        const char* name;
        // Filled in by Implements when the table is built, so the loop below only has to read it.
        bool implemented;
    };
    const SharedClass rows[] = {
        {"VisibleActionIcon", Implements<Ecs::Actions::IVisibleActionIconEntity>()},
        {"AnimationExecuteEvent", Implements<Ecs::Games::IAnimationExecuteEventEntity>()},
        {"Destroyed", Implements<Ecs::Games::IDestroyedEntity>()},
        {"IkActiveFists", Implements<Ecs::Games::IIkActiveFistsEntity>()},
        {"IkHandTargets", Implements<Ecs::Games::IIkHandTargetsEntity>()},
        {"Sleeping", Implements<Ecs::Games::ISleepingEntity>()},
        {"StartLongAnimationOnSpawn", Implements<Ecs::Games::IStartLongAnimationOnSpawnEntity>()},
        {"Waypoint", Implements<Ecs::Games::IWaypointEntity>()},
        {"WaypointType", Implements<Ecs::Games::IWaypointTypeEntity>()},
        {"Owner", Implements<Ecs::Handlers::IOwnerEntity>()},
        {"Id", Implements<Ecs::IIdEntity>()},
        {"Name", Implements<Ecs::INameEntity>()},
        {"AdvertiseType", Implements<Ecs::Storekeeper::IAdvertiseTypeEntity>()},
        {"Broken", Implements<Ecs::Storekeeper::IBrokenEntity>()},
        {"ContainerBlocked", Implements<Ecs::Storekeeper::IContainerBlockedEntity>()},
        {"Grade", Implements<Ecs::Storekeeper::IGradeEntity>()},
        {"ActionIconOffset", Implements<Ecs::Structures::IActionIconOffsetEntity>()},
        {"ActionIconPosition", Implements<Ecs::Structures::IActionIconPositionEntity>()},
        {"ActionRadius", Implements<Ecs::Structures::IActionRadiusEntity>()},
        {"ActionTarget", Implements<Ecs::Structures::IActionTargetEntity>()},
        {"Behaviour", Implements<Ecs::Structures::IBehaviourEntity>()},
        {"Blocked", Implements<Ecs::Structures::IBlockedEntity>()},
        {"CommandResult", Implements<Ecs::Structures::ICommandResultEntity>()},
        {"Duration", Implements<Ecs::Structures::IDurationEntity>()},
        {"DurationPrice", Implements<Ecs::Structures::IDurationPriceEntity>()},
        {"IconId", Implements<Ecs::Structures::IIconIdEntity>()},
        {"IgnoreRotation", Implements<Ecs::Structures::IIgnoreRotationEntity>()},
        {"InActionRadius", Implements<Ecs::Structures::IInActionRadiusEntity>()},
        {"InstanceId", Implements<Ecs::Structures::IInstanceIdEntity>()},
        {"LastCollisionEnter", Implements<Ecs::Structures::ILastCollisionEnterEntity>()},
        {"LastCollisionExit", Implements<Ecs::Structures::ILastCollisionExitEntity>()},
        {"Locked", Implements<Ecs::Structures::ILockedEntity>()},
        {"Npc", Implements<Ecs::Structures::INpcEntity>()},
        {"Parent", Implements<Ecs::Structures::IParentEntity>()},
        {"Pause", Implements<Ecs::Structures::IPauseEntity>()},
        {"Persistent", Implements<Ecs::Structures::IPersistentEntity>()},
        {"PointOfView", Implements<Ecs::Structures::IPointOfViewEntity>()},
        {"RadarIcon", Implements<Ecs::Structures::IRadarIconEntity>()},
        {"Radius", Implements<Ecs::Structures::IRadiusEntity>()},
        {"References", Implements<Ecs::Structures::IReferencesEntity>()},
        {"Signal", Implements<Ecs::Structures::ISignalEntity>()},
        {"SpawnGroup", Implements<Ecs::Structures::ISpawnGroupEntity>()},
        {"Structure", Implements<Ecs::Structures::IStructureEntity>()},
        {"Timestamp", Implements<Ecs::Structures::ITimestampEntity>()},
        {"Alias", Implements<Ecs::Umpire::IAliasEntity>()},
        {"Team", Implements<Ecs::Umpire::ITeamEntity>()},
        {"Active", Implements<Ecs::Views::IActiveEntity>()},
        {"InCameraFrustum", Implements<Ecs::Views::IInCameraFrustumEntity>()},
        {"Offset", Implements<Ecs::Views::IOffsetEntity>()},
        {"Position", Implements<Ecs::Views::IPositionEntity>()},
        {"Rotation", Implements<Ecs::Views::IRotationEntity>()},
        {"Visible", Implements<Ecs::Views::IVisibleEntity>()},
    };
    // Together with the same size for the set below, this proves that the list has 52 different
    // names. A duplicate would leave the vector at 52 and shrink the set to 51.
    ASSERT_EQ(kSharedWhenComplete.size(), 52u);
    const std::set<std::string> sharedNames(kSharedWhenComplete.begin(), kSharedWhenComplete.end());
    ASSERT_EQ(sharedNames.size(), 52u);
    // FullClassName returns an empty string for a name it cannot find, so this catches a misspelt
    // shared name, which would otherwise just drop out of the intersection below.
    for (const std::string& name : sharedNames) EXPECT_FALSE(FullClassName(name).empty()) << name;

    // The table covers exactly the shared classes declared so far.
    const auto& declared = StructureComponentsLookup::componentNames();
    std::set<std::string> expected;
    // Intersects the declared names with the shared ones. A shared component that is not declared
    // is left out and so needs no row.
    for (const std::string& name : declared) {
        if (sharedNames.count(name)) expected.insert(name);
    }
    std::set<std::string> listed;
    for (const SharedClass& row : rows) {
        EXPECT_TRUE(row.implemented) << row.name;
        // The name is collected even if the interface is missing, so that error is reported once
        // above and not again as a gap in the table.
        listed.insert(row.name);
    }
    // Equality of the sets works in both directions: a declared shared component without a row
    // fails, and so does a row whose component is not declared or not shared. The order of the
    // table does not matter.
    EXPECT_EQ(listed, expected);
}

// Code written against the position interface must work on entities of either context. Each step
// writes through the interface and reads back through the concrete entity, so both views have to
// reach the same component.
TEST(StructureSharing, APositionReadsTheSameThroughTheInterfaceInBothContexts) {
    StructureContext structures;
    GameContext game;
    StructureEntity* gates = structures.CreateEntity();
    GameEntity* wolf = game.CreateEntity();

    struct Case {
        Ecs::Views::IPositionEntity* entity;
        // Reads the value through the concrete type. It is a function and not a stored reference
        // because it has to be asked again after the component has been replaced.
        std::function<const Vector3&()> own;
    };
    // The return type of each lambda is spelled out on purpose: a lambda without it would return a
    // copy, and the reference handed on by std::function would then point to a temporary. The
    // entity pointers convert to the interface implicitly.
    const Case cases[] = {{gates, [gates]() -> const Vector3& { return gates->position().Vector; }},
                          {wolf, [wolf]() -> const Vector3& { return wolf->position().Vector; }}};
    // Changes with each round, 1 for the gates and 2 for the wolf, so the two entities never
    // expect the same x value.
    float x = 1.0f;
    for (const Case& c : cases) {
        c.entity->AddPosition(Vector3(x, 2.0f, -3.0f));
        EXPECT_TRUE(c.entity->hasPosition());
        EXPECT_EQ(c.entity->position().Vector.x, c.own().x);
        EXPECT_EQ(c.own().x, x);
        // Only y and z differ from the added vector, so y going from 2 to 5 in the next check
        // proves that the replacement arrived.
        c.entity->ReplacePosition(Vector3(x, 5.0f, 0.0f));
        EXPECT_EQ(c.own().y, 5.0f);
        // The true result confirms that a position was present to remove, and it leaves the entity
        // without one for the checks after the loop.
        EXPECT_TRUE(c.entity->TryRemovePosition());
        x += 1.0f;
    }
    // Asked of the concrete entities, not through the interface, to show that the removal made
    // through the interface took effect in both contexts.
    EXPECT_FALSE(gates->hasPosition());
    EXPECT_FALSE(wolf->hasPosition());
}

} // namespace
