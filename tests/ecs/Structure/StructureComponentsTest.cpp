// The Structure context's container, station and spawner rows, the daily-drop unique flag, the
// indices they feed, and the labels, conversions and helpers of the Ecs.Structures classes.

#include "ecs/Game/GameContext.h"
#include "ecs/Structure/ActionRules.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureMatcher.h"
#include "ecs/Structure/StructureTexts.h"
#include "ecs/components/Ecs/Structures/ActionComponent.h"
#include "ecs/components/Ecs/Structures/ConsumeParametersComponent.h"
#include "ecs/components/Ecs/Structures/ModificationParametersComponent.h"
#include "ecs/components/Ecs/Structures/OwnerTypeComponent.h"
#include "ecs/components/Ecs/Structures/RewardParametersComponent.h"
#include "platform/ecs/EntityIndex.h"
#include "support/core/ManualTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ecs::Structures::EStructureOperate;
namespace S = Ecs::Structures;

// Component fields and the comparisons below work on shared list pointers. The vector is moved
// into the shared object, and a test that keeps the returned pointer can later check that a
// component holds that very list.
template <typename T>
std::shared_ptr<std::vector<T>> ListOf(std::vector<T> items) {
    return std::make_shared<std::vector<T>>(std::move(items));
}

// Joins flags with a bitwise or, going through int and back to the enumeration. The result may
// match no single named value, as with Closed and Locked together, and an empty list gives 0.
EStructureOperate Bits(std::initializer_list<EStructureOperate> bits) {
    int value = 0;
    for (EStructureOperate bit : bits) value |= static_cast<int>(bit);
    return static_cast<EStructureOperate>(value);
}

// One expected component: its name in the lookup, its index, and a function that puts it on an
// entity. The test compares name and index separately, so a row fails if either is wrong.
struct Row {
    const char* name;
    int number;
    // Through the row's own accessor, so kind and arity show; a plain pointer, since no row captures.
    void (*add)(StructureEntity&);
};

// A flag row sets its flag; a data row adds itself with value-initialised fields, one per field.
#define FLAG(X, N)                                                                                                     \
    Row {                                                                                                              \
#X, N, [](StructureEntity & e) { e.is##X(true); }                                                              \
    }
// The name is used twice, once as text and once pasted into the accessor. DATA1(Grade, 18) becomes
// a row with "Grade", 18 and a call of AddGrade({}). A component that gains or loses a field no
// longer compiles with its old macro.
#define DATA1(X, N)                                                                                                    \
    Row {                                                                                                              \
#X, N, [](StructureEntity & e) { e.Add##X({}); }                                                               \
    }
// The same row for a component with two fields. The empty braces leave each type to the accessor,
// so the row need not name it, and pointer fields start as null.
#define DATA2(X, N)                                                                                                    \
    Row {                                                                                                              \
#X, N, [](StructureEntity & e) { e.Add##X({}, {}); }                                                           \
    }
// The three-field form, which the table needs for SpawnRaidEnemies.
#define DATA3(X, N)                                                                                                    \
    Row {                                                                                                              \
#X, N, [](StructureEntity & e) { e.Add##X({}, {}, {}); }                                                       \
    }

TEST(StructureRows, ContainerStationAndSpawnerRowsStandAtTheirNumbersWithTheirKinds) {
    // The rows are grouped by subject and not by index, so the numbers jump. A row's number has to
    // be the component's index in the lookup, counted from 0, whatever its place in this list.
    // Using FLAG for a data component, or the reverse, fails to compile because the accessor it
    // names does not exist.
    const Row rows[] = {
        // Containers, stations and crafting.
        DATA1(AdvertiseType, 15),
        FLAG(ContainerBlocked, 17),
        DATA1(Grade, 18),
        DATA1(AdvertiseContainer, 27),
        DATA1(BlueprintAdsWatched, 36),
        DATA2(BlueprintQueueCapacity, 37),
        DATA1(BlueprintQueue, 38),
        DATA1(Blueprints, 39),
        DATA2(Booster, 41),
        DATA1(BoosterItem, 42),
        DATA1(BoosterType, 43),
        DATA1(Container, 53),
        DATA1(Content, 54),
        DATA2(CreateContainer, 55),
        FLAG(DailyReward, 57),
        DATA1(LockedSlots, 81),
        DATA1(LootBoxSlots, 83),
        DATA1(OfferShow, 91),
        DATA1(OnStationLevelChangedListener, 98),
        FLAG(PushNotification, 112),
        DATA1(QuestCompleteDependency, 113),
        DATA1(ResourceName, 123),
        FLAG(SelfStoreStation, 126),
        DATA1(Slots, 128),
        DATA1(Stage, 141),
        DATA1(Stash, 142),
        FLAG(StashUnlocked, 143),
        DATA1(Station, 144),
        DATA1(StationEffectElements, 145),
        DATA1(StationLevel, 146),
        DATA1(StationType, 147),
        DATA1(StoredItems, 148),
        DATA2(TemporaryUnlockedSlots, 151),
        DATA1(UnlockedSlots, 153),
        FLAG(UpdateNotification, 155),
        FLAG(UpgradeComplete, 156),
        FLAG(UpgradeCraft, 157),
        DATA1(WishList, 163),
        // Spawners, NPC places and waypoints.
        DATA1(IkActiveFists, 3),
        DATA2(IkHandTargets, 4),
        DATA1(PointType, 5),
        FLAG(Sleeping, 6),
        DATA2(StartLongAnimationOnSpawn, 7),
        DATA2(WaypointArea, 8),
        DATA1(Waypoint, 9),
        DATA1(WaypointType, 10),
        DATA1(AngryTargets, 28),
        DATA1(BurglarPositions, 45),
        DATA1(CapturedNpc, 47),
        DATA1(CapturedNpcTransform, 48),
        DATA1(LastSpawnPoint, 75),
        FLAG(LockSpawnNpc, 82),
        DATA1(Npc, 87),
        FLAG(NpcInCage, 88),
        DATA1(NpcMoveToPoints, 89),
        FLAG(Occupied, 90),
        FLAG(ScoutWorking, 125),
        FLAG(SpawnAngryNpc, 129),
        DATA1(SpawnEveryTime, 130),
        DATA1(SpawnGroup, 131),
        DATA1(SpawnLastTime, 132),
        DATA1(SpawnLoopCount, 133),
        DATA1(SpawnLoopIndex, 134),
        DATA1(SpawnMode, 135),
        FLAG(SpawnNpcAlwaysVisible, 136),
        DATA1(SpawnNpcCount, 137),
        DATA1(SpawnNpcList, 138),
        DATA1(SpawnPoints, 139),
        DATA3(SpawnRaidEnemies, 140),
        FLAG(Visited, 160),
    };
    // Guards the table itself: a row lost in an edit would otherwise just stop being tested.
    // Adding a row means raising this number too.
    ASSERT_EQ(std::size(rows), 70u);
    const auto& names = StructureComponentsLookup::componentNames();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The checked access throws on a number beyond the lookup's names, where plain indexing
        // would read outside the array.
        EXPECT_EQ(names.at(static_cast<std::size_t>(row.number)), row.name);
        // Each row gets its own context and entity, so nothing added by an earlier row can show up
        // in the index list.
        StructureContext structures;
        StructureEntity* entity = structures.CreateEntity();
        row.add(*entity);
        // The whole list is compared, so the accessor must add its own component and nothing else.
        // For Grade the list has to be exactly 18.
        EXPECT_EQ(entity->GetComponentIndices(), std::vector<int>{row.number});
    }
    EXPECT_EQ(StructureComponentsLookup::DailyReward, 57);
    EXPECT_EQ(StructureComponentsLookup::LockedSlots, 81);
    // LockedSlots at 81 comes before LockSpawnNpc at 82, an order that ignores letter case. A
    // plain byte-wise sort would swap them, because a capital S has a lower code than a small e.
    EXPECT_EQ(StructureComponentsLookup::LockSpawnNpc, 82);
    EXPECT_EQ(StructureComponentsLookup::StoredItems, 148);
    EXPECT_EQ(StructureComponentsLookup::Visited, 160);
    // The total goes well beyond the 70 rows above, so valid indices run from 0 to 172 and this
    // table covers only part of them.
    EXPECT_EQ(StructureComponentsLookup::TotalComponents, 173);
}

#undef FLAG
#undef DATA1
#undef DATA2
#undef DATA3

class StructureComponentsTest : public ::testing::Test {
protected:
    // Needed for the look-ups by name, station, resource, NPC and spawn group. With a new fixture
    // per test, the unique keys and the daily reward start out unused each time.
    StructureComponentsTest() { structures.InitializeEntityIndices(); }

    StructureContext structures;
};

TEST_F(StructureComponentsTest, MultiFieldRowsTakeTheirFieldsInOrder) {
    StructureEntity* station = structures.CreateEntity();
    // The two numbers differ on purpose: both fields are integers, so swapped arguments would
    // still compile, and only the values 5 for Max and 3 for Current reveal the order.
    station->AddBlueprintQueueCapacity(5, 3);
    EXPECT_EQ(station->blueprintQueueCapacity().Max, 5);
    EXPECT_EQ(station->blueprintQueueCapacity().Current, 3);

    auto times = ListOf<double>({1700000000.5});
    auto runs = ListOf<std::int32_t>({2, 4});
    station->AddTemporaryUnlockedSlots(times, runs);
    // These compare pointers, so the component must hold the lists it was given and not copies of
    // them. The lists differ in length, one time against two run counts, and the component takes
    // them as they are.
    EXPECT_EQ(station->temporaryUnlockedSlots().TemporaryUnlockedTimeSlots, times);
    EXPECT_EQ(station->temporaryUnlockedSlots().TemporaryUnlockedRunsSlots, runs);

    station->AddCreateContainer(Ecs::Storekeeper::EContainerType::Backpack, 10);
    EXPECT_EQ(station->createContainer().Type, Ecs::Storekeeper::EContainerType::Backpack);
    EXPECT_EQ(station->createContainer().Size, 10);

    station->AddBooster(Zelk::Storekeeper::ItemId("Booster.Hammer"), 120.0);
    EXPECT_EQ(station->booster().Id, Zelk::Storekeeper::ItemId("Booster.Hammer"));
    EXPECT_EQ(station->booster().BoostedDuration, 120.0);

    StructureEntity* alarm = structures.CreateEntity();
    // One group of three raiders. The outer braces make the list and the inner ones the group,
    // with the id first and the count second.
    auto groups = ListOf<Ecs::Raids::EnemyGroup>({{Ecs::Npc::NpcId("Npc.Raider"), 3}});
    alarm->AddSpawnRaidEnemies(true, "Raid.North", groups);
    EXPECT_TRUE(alarm->spawnRaidEnemies().TriggerHost);
    EXPECT_EQ(alarm->spawnRaidEnemies().SpawnGroup, "Raid.North");
    EXPECT_EQ(alarm->spawnRaidEnemies().Groups, groups);

    StructureEntity* bed = structures.CreateEntity();
    bed->AddStartLongAnimationOnSpawn(Ecs::Humans::Enums::EHumanAnimatorLongAction::Sleeping, true);
    EXPECT_EQ(bed->startLongAnimationOnSpawn().Value, Ecs::Humans::Enums::EHumanAnimatorLongAction::Sleeping);
    EXPECT_TRUE(bed->startLongAnimationOnSpawn().IsLooped);
}

TEST_F(StructureComponentsTest, AQueueReplacedWithItsOwnListIsSharedAndCollected) {
    StructureEntity* forge = structures.CreateEntity();
    // Here the collector exists before the queue is added, so the addition is collected as well.
    // That is why it is cleared before the order is placed, leaving the final count of 1 to the
    // replacement.
    auto collector = structures.CreateCollector(StructureMatcher::BlueprintQueue());
    auto queue = ListOf<Stations::BlueprintQueueElement>({});
    forge->AddBlueprintQueue(queue);
    EXPECT_EQ(forge->blueprintQueue().Queue, queue);
    collector->ClearCollectedEntities();

    // An order placed in the held list, announced by replacing the component with that same list.
    queue->push_back({Blueprints::BlueprintId("Blueprint.Axe"), 1700000000.0, 0.0, false});
    // The argument is read from the very component being replaced, so the list has to survive the
    // exchange. Afterwards the component holds the same pointer, and the list still has its one
    // order.
    forge->ReplaceBlueprintQueue(forge->blueprintQueue().Queue);
    EXPECT_EQ(collector->count(), 1);
    EXPECT_EQ(forge->blueprintQueue().Queue, queue);
    EXPECT_EQ(forge->blueprintQueue().Queue->size(), 1u);

    // Configuration blueprints are held, not copied.
    auto axe = std::make_shared<Blueprints::Blueprint>();
    forge->AddBlueprints(ListOf<Blueprints::BlueprintRef>({axe}));
    // The station is set after the blueprint was handed over, and the change shows through the
    // component because both sides point to one object. Code that edits a blueprint therefore
    // edits it for each holder.
    axe->StationId = Stations::StationId("Station.Forge");
    EXPECT_EQ(forge->blueprints().List->front()->StationId, Stations::StationId("Station.Forge"));
}

TEST_F(StructureComponentsTest, TheContextsDailyRewardFlagOwnsItsWholeEntity) {
    // Set on the context and not on an entity: with no carrier present, this creates a structure
    // and flags it.
    structures.isDailyReward(true);
    StructureEntity* drop = structures.dailyRewardEntity();
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->isDailyReward());
    EXPECT_EQ(structures.count(), 1);

    // A second true finds the existing carrier and keeps it, so the count stays at 1 and the
    // pointer does not change.
    structures.isDailyReward(true);
    EXPECT_EQ(structures.count(), 1);
    EXPECT_EQ(structures.dailyRewardEntity(), drop);

    // False destroys the structure itself, not only its flag.
    drop->AddName("Outdoor.DailyDrop");
    // A name and a second flag make the entity more than a bare carrier, so the checks after the
    // reset show that these go along with it.
    drop->isClock(true);
    structures.isDailyReward(false);
    EXPECT_EQ(structures.count(), 0);
    EXPECT_FALSE(structures.isDailyReward());
    // The destroyed structure has left the name index too, so the look-up returns null and not a
    // dead entity.
    EXPECT_EQ(GetEntityWithName(structures, "Outdoor.DailyDrop"), nullptr);
    // Clearing when there is no carrier does nothing, so callers need not ask first.
    structures.isDailyReward(false);
    EXPECT_EQ(structures.count(), 0);
}

TEST_F(StructureComponentsTest, TwoDailyRewardCarriersMakeTheLookUpFail) {
    // Setting the flag on entities directly passes by the context's own setter, which would have
    // reused the first carrier. Two carriers can therefore exist, and the look-up throws instead
    // of picking one.
    structures.CreateEntity()->isDailyReward(true);
    structures.CreateEntity()->isDailyReward(true);
    EXPECT_THROW(structures.dailyRewardEntity(), Platform::Exception);
}

TEST_F(StructureComponentsTest, StationResourceNpcAndSpawnGroupIndicesFollowTheirComponents) {
    // One index under test, described by three operations, so that a single loop can check four
    // indices with different key types. The integer k selects a key from the case's own pair,
    // which hides the type.
    struct Case {
        const char* name;
        std::function<void(StructureEntity&, int)> set; // 0 and 1: two different keys
        std::function<void(StructureEntity&)> remove;
        std::function<int(int)> count; // entities under key 0 or 1
    };
    // A short name for the lambdas to capture. They hold references to the context and to the key
    // arrays, all of which live until the end of the test.
    StructureContext& c = structures;
    const Stations::StationId stations[] = {Stations::StationId("Station.Forge"), Stations::StationId("Station.Bed")};
    const S::EResourceName resources[] = {S::EResourceName::Tree, S::EResourceName::Ore};
    const Ecs::Npc::NpcId npcs[] = {Ecs::Npc::NpcId("Npc.Dog"), Ecs::Npc::NpcId("Npc.Trader")};
    const std::string groups[] = {"Group.Cellar", "Group.Roof"};
    const Case cases[] = {
        {"Station", [&](StructureEntity& e, int k) { e.ReplaceStation(stations[k]); },
         [](StructureEntity& e) { e.RemoveStation(); },
         [&](int k) { return GetEntitiesWithStation(c, stations[k]).Count(); }},
        {"ResourceName", [&](StructureEntity& e, int k) { e.ReplaceResourceName(resources[k]); },
         [](StructureEntity& e) { e.RemoveResourceName(); },
         [&](int k) { return GetEntitiesWithResourceName(c, resources[k]).Count(); }},
        {"Npc", [&](StructureEntity& e, int k) { e.ReplaceNpc(npcs[k]); }, [](StructureEntity& e) { e.RemoveNpc(); },
         [&](int k) { return GetEntitiesWithNpc(c, npcs[k]).Count(); }},
        {"SpawnGroup", [&](StructureEntity& e, int k) { e.ReplaceSpawnGroup(groups[k]); },
         [](StructureEntity& e) { e.RemoveSpawnGroup(); },
         [&](int k) { return GetEntitiesWithSpawnGroup(c, groups[k]).Count(); }},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        // Two entities are needed to tell moving one from emptying a key. They are new for each
        // case, so components of the previous case are not on them.
        StructureEntity* first = c.CreateEntity();
        StructureEntity* second = c.CreateEntity();
        cs.set(*first, 0); // replace on an entity without it adds
        cs.set(*second, 0);
        EXPECT_EQ(cs.count(0), 2);
        // A replacement has to take the entity out of the old key and put it under the new one.
        // The counts go from 2 and 0 to 1 and 1; an index that missed the first half would still
        // report 2 under key 0.
        cs.set(*first, 1);
        EXPECT_EQ(cs.count(0), 1);
        EXPECT_EQ(cs.count(1), 1);
        // Removing the component empties key 0 while first stays under key 1, so a removal touches
        // only the entity it was called on.
        cs.remove(*second);
        EXPECT_EQ(cs.count(0), 0);
        EXPECT_EQ(cs.count(1), 1);
        // This time the component is not removed beforehand: destroying the entity alone must
        // clear it from the index, which the last count of 0 confirms.
        first->Destroy();
        second->Destroy();
        EXPECT_EQ(cs.count(1), 0);
    }
}

TEST(StructureSharedNpc, TheNpcInterfaceReadsAStructureAndACreatureAlike) {
    StructureContext structures;
    GameContext game;
    // The entities come from two contexts and are reached only through the interface pointer, so
    // the loop cannot depend on either concrete class.
    S::INpcEntity* holders[] = {structures.CreateEntity(), game.CreateEntity()};
    for (S::INpcEntity* holder : holders) {
        holder->AddNpc(Ecs::Npc::NpcId("Npc.Dog"));
        // An assertion that stops the test, because the next line reads the component and needs it
        // to be there.
        ASSERT_TRUE(holder->hasNpc());
        EXPECT_EQ(holder->npc().Id, Ecs::Npc::NpcId("Npc.Dog"));
        holder->ReplaceNpc(Ecs::Npc::NpcId("Npc.Cat"));
        EXPECT_EQ(holder->npc().ToString(""), "NpcId[Npc.Cat]");
    }
}

// A component of class T with its fields set by a lambda, read through -> and * as a pointer is.
// Held by value and the lambda called directly: a std::unique_ptr or a std::function per class
// and per row would each be code of its own.
template <typename T>
struct Made {
    // Has to be written out, since declaring the constructor below removes the implicit default
    // one, and rows without a lambda need it.
    Made() = default;
    // The lambda works on the member in place. Building a component elsewhere and passing it in is
    // not possible, because components can be neither copied nor moved.
    template <typename Fill>
    explicit Made(Fill&& fill) {
        // The member has been initialised by the time this body runs, so a lambda may set just the
        // fields it cares about and the others keep their defaults.
        fill(value);
    }
    T* operator->() { return &value; }
    // The const overloads serve results kept in const variables, while the non-const ones let a
    // test change a field later, such as dropping a list.
    const T* operator->() const { return &value; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }

    T value{};
};

// Returned as prvalues, since components do not copy or move.
template <typename T>
Made<T> Make() {
    // The result is constructed directly in the caller's object. Naming it in a local variable
    // first and returning that would require a move, which the component does not allow.
    return Made<T>();
}

template <typename T, typename Fill>
Made<T> Make(Fill&& fill) {
    return Made<T>(std::forward<Fill>(fill));
}

// The debug label of a component of class T, as the row is built.
template <typename T, typename... Fill>
std::string Label(Fill&&... fill) {
    // An empty pack selects the default Make and a single lambda selects the filling one; more
    // arguments do not compile. The temporary component lives until the end of the full
    // expression, so ToString still reads a live object and the text is returned by value.
    return Make<T>(std::forward<Fill>(fill)...)->ToString("");
}

TEST(StructureLabels, EveryDebugLabelIsTheGamesText) {
    using Zelk::Storekeeper::ContainerId;
    // Both members are finished strings, so the labels are computed while the array is being built
    // and the loop at the end merely compares them.
    struct Case {
        std::string expected;
        std::string label;
    };
    // The labels do not follow from the class names: SpawnLastTimeComponent prints LastSpawnTime
    // and HiddenComponent prints IsHidden. Numbers are rounded to one decimal, so a radius of 1.96
    // gives 2.0 and 0.46 gives 0.5. FaceAt shows its To field: with From at 1.0 and To at -12.34
    // the text is -12.3. LevelComponent and ParentComponent print their value without a name or
    // brackets.
    const Case cases[] = {
        // Names and the renamed ones.
        {"ScoutWorking", Label<S::ScoutWorkingComponent>()},
        {"OnStationLevelChangedListener", Label<S::OnStationLevelChangedListenerComponent>()},
        {"OnSignalChangedListeners", Label<S::OnSignalChangedListenersComponent>()},
        {"IsHidden", Label<S::HiddenComponent>()},
        {"IsLocked", Label<S::LockedComponent>()},
        {"IsBlocked", Label<S::BlockedComponent>()},
        {"IsBuilt", Label<S::BuiltComponent>()},
        {"IsDailyReward", Label<S::DailyRewardComponent>()},
        {"IsVirtualCamera", Label<S::VirtualCameraComponent>()},
        {"IsActiveCamera", Label<S::ActiveCameraComponent>()},
        {"Reward", Label<S::RewardParametersComponent>()},
        {"ARS", Label<S::AnimationStructureStateComponent>()},
        {"NARS", Label<S::NextAnimationStructureStateComponent>()},
        {"AIO", Label<S::ActionIconOffsetComponent>()},
        {"AIP", Label<S::ActionIconPositionComponent>()},
        {"AngrySpawnNpc", Label<S::SpawnAngryNpcComponent>()},
        {"LastSpawnTime", Label<S::SpawnLastTimeComponent>()},
        {"LoopSpawnCount", Label<S::SpawnLoopCountComponent>()},
        {"NpcSpawnCount", Label<S::SpawnNpcCountComponent>()},
        {"RadarIconByActiveSignal", Label<S::RadarIconsBySignalComponent>()},
        {"RadarPassageIcon", Label<S::RadarPassageIconsComponent>()},
        {"Boolean", Label<S::OnBooleanChangedListenerComponent>()},
        {"Float", Label<S::OnFloatChangedListenerComponent>()},
        {"Parent", Label<S::OnParentChangedListenerComponent>()},
        {"Rotation", Label<S::OnRotationChangedListenerComponent>()},
        {"StructureState", Label<S::OnStructureStateChangedListenerComponent>()},
        {"Visible", Label<S::OnVisibleChangedListenerComponent>()},
        {"BlueprintCapacity", Label<S::BlueprintQueueCapacityComponent>()},
        {"BlueprintQueue", Label<S::BlueprintQueueComponent>()},
        {"Blueprints", Label<S::BlueprintsComponent>()},
        // Values.
        {"FaceAt[-12.3]", Label<S::FaceAtComponent>([](auto& c) { c.From = 1.0f, c.To = -12.34f; })},
        {"Radius[2.0]", Label<S::RadiusComponent>([](auto& c) { c.Value = 1.96f; })},
        {"Radius[0.5]", Label<S::ActionRadiusComponent>([](auto& c) { c.Value = 0.46f; })},
        {"Reparent[-7]", Label<S::ReparentComponent>([](auto& c) { c.Id = -7; })},
        {"Reppeller[Circle]", Label<S::ReppellerComponent>([](auto& c) { c.Form = S::ERepplerForm::Circle; })},
        {"ResourceName[Ore]", Label<S::ResourceNameComponent>([](auto& c) { c.Value = S::EResourceName::Ore; })},
        {"LastSpawnPoint[-1]", Label<S::LastSpawnPointComponent>([](auto& c) { c.Value = -1; })},
        {"SpawnMode[RandomQueue]", Label<S::SpawnModeComponent>([](auto& c) { c.Value = S::ESpawnMode::RandomQueue; })},
        {"Slots:4", Label<S::SlotsComponent>([](auto& c) { c.Value = 4; })},
        {"UnlockedSlots:2", Label<S::UnlockedSlotsComponent>([](auto& c) { c.Value = 2; })},
        {"StoredItems:2", Label<S::StoredItemsComponent>([](auto& c) {
             // Two default ingredients, of which the text shows only the number. The next row has
             // no list at all and prints 0, so here a missing list reads like an empty one.
             c.Items = ListOf<Blueprints::Ingredient>({{}, {}});
         })},
        {"StoredItems:0", Label<S::StoredItemsComponent>()},
        {"WishList:1", Label<S::WishListComponent>(
                           [](auto& c) { c.List = ListOf<Blueprints::BlueprintId>({Blueprints::BlueprintId("B")}); })},
        {"OfferShow[3]", Label<S::OfferShowComponent>([](auto& c) { c.Count = 3; })},
        {"Structure[Station]", Label<S::StructureComponent>([](auto& c) { c.Type = S::EStructureType::Station; })},
        {"StructureState[PickUpEnd]",
         Label<S::StructureStateComponent>([](auto& c) { c.State = S::EStructureState::PickUpEnd; })},
        {"StructureState[Used]",
         Label<S::CurrentStructureStateComponent>([](auto& c) { c.State = S::EStructureState::Used; })},
        {"CommandResult[True]", Label<S::CommandResultComponent>([](auto& c) { c.Success = true; })},
        {"Container[C12]", Label<S::ContainerComponent>([](auto& c) { c.Id = ContainerId(12); })},
        {"AdContainer[C13]", Label<S::AdvertiseContainerComponent>([](auto& c) { c.Id = ContainerId(13); })},
        {"Stash[Stash.Cellar]", Label<S::StashComponent>([](auto& c) { c.Id = Stash::StashId("Stash.Cellar"); })},
        {"Action[KickDoor]", Label<S::ActionComponent>([](auto& c) { c.Type = Plan::EActionType::KickDoor; })},
        {"ActionId[Action.Door]", Label<S::ActionIdComponent>([](auto& c) { c.Value = S::ActionId("Action.Door"); })},
        {"SoundType[Door]",
         Label<S::ActionSoundTypeComponent>([](auto& c) { c.Type = Ecs::Sound::EActionSoundType::Door; })},
        {"ActionTarget[#41]", Label<S::ActionTargetComponent>([](auto& c) { c.Id = InstanceId(41); })},
        {"OwnerType[Game]", Label<S::OwnerTypeComponent>([](auto& c) { c.Type = S::EOwnerType::Game; })},
        {"GlobalIlluminationId[Sun]", Label<S::GlobalIlluminationIdComponent>(
                                          [](auto& c) { c.Value = S::TimesOfDay::GlobalIlluminationId("Sun"); })},
        {"LocalIlluminationId[Lamp]",
         Label<S::LocalIlluminationIdComponent>([](auto& c) { c.Value = S::TimesOfDay::LocalIlluminationId("Lamp"); })},
        {"Icon[Icon.Stash]", Label<S::IconIdComponent>([](auto& c) { c.Value = "Icon.Stash"; })},
        {"Location[Base]", Label<S::LocationComponent>([](auto& c) { c.Value = "Base"; })},
        {"2", Label<S::LevelComponent>([](auto& c) { c.Index = 2; })},
        {"#9", Label<S::ParentComponent>([](auto& c) { c.Id = InstanceId(9); })},
        {"Placeholder.Car", Label<S::PlaceholderComponent>([](auto& c) { c.Value = "Placeholder.Car"; })},
        {"Station[Station.Forge]",
         Label<S::StationComponent>([](auto& c) { c.Id = Stations::StationId("Station.Forge"); })},
        {"StationType[Scout]", Label<S::StationTypeComponent>([](auto& c) { c.Type = Stations::EStationType::Scout; })},
        // A booster prints its item's id, its record the record's item, its kind the kind's name.
        {"Booster[Booster.Hammer]",
         Label<S::BoosterComponent>([](auto& c) { c.Id = Zelk::Storekeeper::ItemId("Booster.Hammer"); })},
        {"BoosterItem[]", Label<S::BoosterItemComponent>()},
        {"BoosterItem[Booster.Hammer]", Label<S::BoosterItemComponent>([](auto& c) {
             // The local pointer ends with the lambda, and the component's Reference keeps the
             // record alive until the label is made. The row before this one has no record and
             // prints empty brackets, so a null Reference is a valid state for the text.
             auto item = std::make_shared<Storekeeper::BoosterItem>();
             item->ParentId = Zelk::Storekeeper::ItemId("Booster.Hammer");
             c.Reference = item;
         })},
        {"BoosterType[LatexGloves]",
         Label<S::BoosterTypeComponent>([](auto& c) { c.Type = Stations::EStationBooster::LatexGloves; })},
        {"StationLevel[0]", Label<S::StationLevelComponent>()},
        {"EffectElements[3]", Label<S::StationEffectElementsComponent>([](auto& c) {
             // Again just the number of elements is printed, so default elements will do.
             c.List = ListOf<Stations::StationEffectElement>({{}, {}, {}});
         })},
        {"NpcId[Npc.Dog]", Label<S::NpcComponent>([](auto& c) { c.Id = Ecs::Npc::NpcId("Npc.Dog"); })},
        // Enumeration values the game has no member for print as numbers.
        {"Structure[99]", Label<S::StructureComponent>([](auto& c) { c.Type = static_cast<S::EStructureType>(99); })},
    };
    // Enumeration values are covered as well: a number without a name, such as 99, must come out
    // as that number instead of failing.
    for (const Case& c : cases) EXPECT_EQ(c.label, c.expected);
}

TEST(StructureLabels, NumbersAndFlagSetsInTheGamesFormat) {
    using S::Texts::Fixed1;
    // The zero after the point is kept, so a whole number still shows one decimal.
    EXPECT_EQ(Fixed1(1.96f), "2.0");
    EXPECT_EQ(Fixed1(0.25), "0.3"); // exact half: away from zero
    // The sign makes no difference to the rounding: 0.25 goes to 0.3 and -0.25 to -0.3. Both are
    // exact in binary, so these are true halves, which rounding to the even digit would turn into
    // 0.2.
    EXPECT_EQ(Fixed1(-0.25), "-0.3");
    // Large values use neither an exponent nor group separators, so seven digits come out in full.
    EXPECT_EQ(Fixed1(1234567.0), "1234567.0");

    using S::EActionVisibility;
    using S::Texts::ActionVisibilityText;
    // Visibility is a set of flags. With no bit set there is no name to print, and the number 0
    // stands in the text.
    EXPECT_EQ(ActionVisibilityText(static_cast<EActionVisibility>(0)), "0");
    EXPECT_EQ(ActionVisibilityText(EActionVisibility::Room), "Room");
    // 2 and 8 together make 10, which is no single flag, so the text lists both names separated by
    // a comma and a space.
    EXPECT_EQ(ActionVisibilityText(static_cast<EActionVisibility>(2 | 8)), "Radius, Inactive");
    EXPECT_EQ(S::Texts::ToolTypeText(::Storekeeper::Tools::EToolType::Wirecutter), "Wirecutter");
}

TEST(StructureConversions, ComponentsConvertToTheirMainField) {
    // The component has two float fields, and the different values show which one the conversion
    // returns: 2.5 is To, while 1.0 would be From.
    EXPECT_EQ(static_cast<float>(*Make<S::FaceAtComponent>([](auto& c) { c.From = 1.0f, c.To = 2.5f; })), 2.5f);
    // A pause converts to its length and not to its start, so the result is 3 and not 4.
    EXPECT_EQ(static_cast<float>(*Make<S::PauseComponent>([](auto& c) { c.BeginAt = 4.0f, c.Duration = 3.0f; })), 3.0f);
    EXPECT_EQ(static_cast<EStructureOperate>(*Make<S::VisualHideComponent>(
                  [](auto& c) { c.HideStates = EStructureOperate::Hidden, c.NeedAllToHide = true; })),
              EStructureOperate::Hidden);
    const auto capacity = Make<S::BlueprintQueueCapacityComponent>([](auto& c) { c.Max = 6, c.Current = 4; });
    // The conversion yields Current. Code that needs the limit has to read Max by name, since both
    // are integers and a mix-up would compile.
    EXPECT_EQ(static_cast<std::int32_t>(*capacity), 4);

    // Ids to their integer; Parent and ActionTarget also to their text.
    const auto parent = Make<S::ParentComponent>([](auto& c) { c.Id = InstanceId(17); });
    EXPECT_EQ(static_cast<std::int32_t>(*parent), 17);
    // The same component has an integer and a text conversion, so the target type decides between
    // 17 and "#17".
    EXPECT_EQ(static_cast<std::string>(*parent), "#17");
    const auto target = Make<S::ActionTargetComponent>([](auto& c) { c.Id = InstanceId(-3); });
    EXPECT_EQ(static_cast<InstanceId>(*target), InstanceId(-3));
    // The number sign comes before the minus sign, so a negative id reads "#-3".
    EXPECT_EQ(static_cast<std::string>(*target), "#-3");
    using Zelk::Storekeeper::ContainerId;
    EXPECT_EQ(static_cast<std::int32_t>(*Make<S::ContainerComponent>([](auto& c) { c.Id = ContainerId(8); })), 8);
    // The None id converts to -1. Code that works with the bare integer has to treat -1 as no
    // container.
    EXPECT_EQ(
        static_cast<std::int32_t>(*Make<S::AdvertiseContainerComponent>([](auto& c) { c.Id = ContainerId::None(); })),
        -1);

    const auto signal = Make<S::SignalComponent>([](auto& c) { c.Value = 0.1; });
    EXPECT_EQ(static_cast<double>(*signal), 0.1);
    // The value is stored as a double, and this conversion narrows it to the nearest float. The
    // expected value must be the float 0.1 too, since the double 0.1 would not compare equal to
    // it.
    EXPECT_EQ(static_cast<float>(*signal), 0.1f);

    // Single fields.
    EXPECT_EQ(static_cast<std::int32_t>(*Make<S::StationLevelComponent>([](auto& c) { c.Value = 3; })), 3);
    EXPECT_EQ(
        static_cast<Stations::StationId>(*Make<S::StationComponent>([](auto& c) { c.Id = Stations::StationId("S"); })),
        Stations::StationId("S"));
    EXPECT_EQ(static_cast<Stations::EStationType>(
                  *Make<S::StationTypeComponent>([](auto& c) { c.Type = Stations::EStationType::Vehicle; })),
              Stations::EStationType::Vehicle);
    EXPECT_EQ(static_cast<float>(*Make<S::SpawnEveryTimeComponent>([](auto& c) { c.Value = 30.0f; })), 30.0f);
    // The reference points into a temporary component. That is fine within this statement, because
    // the temporary lasts until the statement ends, but the reference must not be kept beyond it.
    EXPECT_EQ(static_cast<const std::string&>(*Make<S::SpawnGroupComponent>([](auto& c) { c.Value = "G"; })), "G");
    auto npcs = ListOf<Ecs::Npc::NpcId>({Ecs::Npc::NpcId("Npc.Rat")});
    // The lambda captures npcs by reference so that the component gets this same pointer. The
    // comparison is between pointers, so a copied list would fail.
    EXPECT_EQ(static_cast<const std::shared_ptr<std::vector<Ecs::Npc::NpcId>>&>(
                  *Make<S::SpawnNpcListComponent>([&](auto& c) { c.List = npcs; })),
              npcs);
    EXPECT_EQ(static_cast<std::int32_t>(*Make<S::InstanceIdComponent>([](auto& c) { c.Value = 5; })), 5);
    EXPECT_EQ(
        static_cast<S::EStructureStage>(*Make<S::StageComponent>([](auto& c) { c.Value = S::EStructureStage::Vip; })),
        S::EStructureStage::Vip);
}

TEST(StructureHelpers, SignalIsActiveOnlyWithinARoundingErrorOfOne) {
    struct Case {
        double value;
        bool active;
    };
    // The rows close in on the tolerance from outside and inside: a distance of 0.00000005 from
    // one is still active, while 0.0000002 on either side is not. A signal above one is therefore
    // inactive here, just like one below.
    for (const Case& c : {Case{1.0, true}, Case{1.0 + 5e-8, true}, Case{1.00000005, true}, Case{0.9999998, false},
                          Case{1.0000002, false}, Case{0.9999, false}, Case{0.0, false}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Make<S::SignalComponent>([&](auto& s) { s.Value = c.value; })->IsActive(), c.active);
    }
}

TEST(StructureHelpers, OperateAndTheActionsOperateTest) {
    // An operate component whose type was never set passes the test, whereas Used does not.
    EXPECT_TRUE(Make<S::OperateComponent>()->IsOperate());
    EXPECT_FALSE(Make<S::OperateComponent>([](auto& c) { c.Type = EStructureOperate::Used; })->IsOperate());

    struct Case {
        // The present flag has to be in the value and the absent flag must not be. None in either
        // place puts no condition on the value.
        EStructureOperate present, absent, value;
        bool accepted;
    };
    const auto None = EStructureOperate::None;
    const auto Closed = EStructureOperate::Closed;
    const auto Locked = EStructureOperate::Locked;
    // With Closed required and Locked forbidden, Closed alone passes, and Closed with Used passes
    // because extra flags are ignored. Closed with Locked fails on the forbidden flag, and None
    // fails because Closed is missing.
    const Case cases[] = {
        {None, None, None, true},
        {None, None, Bits({Closed, Locked, EStructureOperate::Raid}), true},
        {Closed, Locked, Closed, true},
        {Closed, Locked, Bits({Closed, EStructureOperate::Used}), true},
        {Closed, Locked, Bits({Closed, Locked}), false},
        {Closed, Locked, None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.value));
        // The value under test is the first argument, although it is the third field of the case.
        // The three have the same type, so a wrong order would compile.
        EXPECT_EQ(S::ActionRules::TestOperate(c.value, c.present, c.absent), c.accepted);
    }
    // An empty set of flags means visible, while Room alone does not.
    EXPECT_TRUE(S::ActionRules::IsVisible(static_cast<S::EActionVisibility>(0)));
    EXPECT_FALSE(S::ActionRules::IsVisible(S::EActionVisibility::Room));
}

TEST(StructureHelpers, PauseMeasuresRealTimeFromItsStart) {
    CoreTests::ManualTime time; // real time since start, which a time scale of 0 does not stop
    time.TimeScale(0.0f);
    // The pause methods take the time as a float, so the clock's double is narrowed here. The
    // lambda reads the clock at each call, which is why the loop sets the time before using it.
    const auto now = [&time]() { return static_cast<float>(time.RealtimeSinceStartup()); };
    struct Case {
        float beginAt, duration;
        double at;
        float estimate;
        double percentage;
        bool complete;
    };
    // The estimate is the time since the start, held between 0 and the length: at 11 it is 11 - 10
    // = 1, a quarter of 4, and at 14.5 the 4.5 seconds are cut to 4. Completion asks for a time
    // strictly after the end, so 14 is not enough. In the row with length -2 at time 9 the pause
    // is complete, although its percentage is still 0 because 9 lies before the start.
    const Case cases[] = {
        {10.0f, 4.0f, 9.0, 0.0f, 0.0, false},   // before the start
        {10.0f, 4.0f, 10.0, 0.0f, 0.0, false},  // at the start
        {10.0f, 4.0f, 11.0, 1.0f, 0.25, false}, // on the way
        {10.0f, 4.0f, 14.0, 4.0f, 1.0, false},  // at the end: not yet complete
        {10.0f, 4.0f, 14.5, 4.0f, 1.0, true},   // after the end
        {10.0f, 0.0f, 9.5, 0.0f, 0.0, false},   // no length, before the start
        {10.0f, 0.0f, 10.0, 0.0f, 1.0, false},  // no length: over from its start on, never NaN
        {10.0f, 0.0f, 10.5, 0.0f, 1.0, true},   {10.0f, -2.0f, 9.0, 0.0f, 0.0, true}, // a negative length reads as none
        {10.0f, -2.0f, 12.0, 0.0f, 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.duration) + " at " + std::to_string(c.at));
        // The clock is set directly for each case and may also go back, as from 14.5 to 9.5, so
        // the cases do not depend on their order.
        time.SetRealtimeSinceStartup(c.at);
        const auto pause = Make<S::PauseComponent>([&](auto& p) { p.BeginAt = c.beginAt, p.Duration = c.duration; });
        EXPECT_EQ(pause->Estimate(now()), c.estimate);
        // Exact comparison works because the inputs and results here have exact binary forms. A
        // length of 0 has to avoid the division, since 0 divided by 0 would give NaN, which equals
        // nothing.
        EXPECT_EQ(pause->EstimatePercentage(now()), c.percentage);
        EXPECT_EQ(pause->Complete(now()), c.complete);
    }
}

TEST(StructureHelpers, SlotsIconsAndParameterLookUps) {
    auto slots = Make<S::TemporaryUnlockedSlotsComponent>([](auto& c) {
        c.TemporaryUnlockedTimeSlots = ListOf<double>({1.0, 2.0});
        c.TemporaryUnlockedRunsSlots = ListOf<std::int32_t>({3});
    });
    // Two timed slots and one slot counted by runs add up to 3. The lists are counted separately
    // and need not have the same length.
    EXPECT_EQ(slots->UnlockedSlotsCount(), 3u);
    slots->TemporaryUnlockedRunsSlots.reset(); // a list let go counts as empty
    // Just the two timed slots remain, and the dropped list is not an error.
    EXPECT_EQ(slots->UnlockedSlotsCount(), 2u);

    const auto door = Make<S::RadarIconsBySignalComponent>([](auto& c) {
        c.InactiveId = Ecs::Radar::RadarIconId("Radar.Closed"), c.ActiveId = Ecs::Radar::RadarIconId("Radar.Open");
    });
    // The icon changes at 1.0: 0.99 still gives the inactive one, and 2.0 gives the active one.
    // This is a lower limit, unlike IsActive of the signal, which accepts only values close to
    // one.
    EXPECT_EQ(door->GetIcon(0.99), Ecs::Radar::RadarIconId("Radar.Closed"));
    EXPECT_EQ(door->GetIcon(1.0), Ecs::Radar::RadarIconId("Radar.Open"));
    EXPECT_EQ(door->GetIcon(2.0), Ecs::Radar::RadarIconId("Radar.Open"));

    using Storekeeper::EConsumableParameter;
    // Stamina appears twice with different amounts, so the test can tell which entry a search
    // returns.
    auto costs = Make<S::ConsumeParametersComponent>([](auto& c) {
        c.Array = ListOf<Storekeeper::ConsumableParameter>({{EConsumableParameter::Stamina, -5.0f},
                                                            {EConsumableParameter::Thirst, -1.0f},
                                                            {EConsumableParameter::Stamina, -9.0f}});
    });
    const auto* byType = costs->FindByType(EConsumableParameter::Stamina);
    ASSERT_NE(byType, nullptr);
    // The first match wins, so the amount is -5 and the later -9 is neither returned nor added to
    // it.
    EXPECT_EQ(byType->Amount, -5.0f);
    EXPECT_EQ(costs->FindByType(EConsumableParameter::Health), nullptr);
    // From here on byType is not read again, because the list it was found in is being let go.
    costs->Array = ListOf<Storekeeper::ConsumableParameter>({});
    EXPECT_EQ(costs->FindByType(EConsumableParameter::Stamina), nullptr);
    costs->Array.reset();
    // A missing list is handled like an empty one: the search returns null, so callers have a
    // single case to check.
    EXPECT_EQ(costs->FindByType(EConsumableParameter::Stamina), nullptr);

    using Storekeeper::ModificationKits::EModificationParameter;
    using Storekeeper::ModificationKits::ModificationKitParameter;
    // One flag serves two expectations, since in these cases a kit is a repair kit exactly when a
    // Durability entry can be found in it.
    struct Kit {
        std::shared_ptr<std::vector<ModificationKitParameter>> array;
        bool repairKit;
    };
    // The four cases go from no list, through an empty list and a list with an unrelated
    // parameter, to one with Durability. The third matters because it shows that having some
    // parameter is not enough.
    for (const Kit& kit :
         {Kit{nullptr, false}, Kit{ListOf<ModificationKitParameter>({}), false},
          Kit{ListOf<ModificationKitParameter>({{EModificationParameter::None, 1.0f}}), false},
          Kit{ListOf<ModificationKitParameter>({{EModificationParameter::Durability, 25.0f}}), true}}) {
        const auto parameters = Make<S::ModificationParametersComponent>([&](auto& c) { c.Array = kit.array; });
        EXPECT_EQ(parameters->IsRepairKit(), kit.repairKit);
        // The search result is turned into a bool here, so both checks run on the same expected
        // value.
        EXPECT_EQ(parameters->FindByType(EModificationParameter::Durability) != nullptr, kit.repairKit);
    }
}

TEST(StructureHelpers, PointEntriesAreEqualWithinATenThousandthOfADegree) {
    using S::PointEntry;
    const PointEntry gate{Platform::Vector3(1.0f, 0.0f, 2.0f), 90.0f};
    // The angles differ by about 0.00005, which is below the tolerance, while 0.001 in the next
    // line is above it. The parentheses around the braces keep their commas from splitting the
    // macro's arguments.
    EXPECT_EQ(gate, (PointEntry{Platform::Vector3(1.0f, 0.0f, 2.0f), 90.00005f}));
    EXPECT_FALSE(gate == (PointEntry{Platform::Vector3(1.0f, 0.0f, 2.0f), 90.001f}));
    // The angle is the same and only the middle coordinate differs, so the position takes part in
    // the comparison too.
    EXPECT_FALSE(gate == (PointEntry{Platform::Vector3(1.0f, 0.5f, 2.0f), 90.0f}));
    // None has the same content as a default entry, so a point that was never filled in compares
    // equal to None.
    EXPECT_EQ(PointEntry::None(), PointEntry{});
}

} // namespace
