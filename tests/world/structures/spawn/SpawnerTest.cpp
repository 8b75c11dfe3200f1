// Structure spawners: the timer, the rounds, the orders they add, their lock and what the location
// keeps of them.

#include "SpawnFixture.h"

#include "ai/npc/NpcDatabase.h"
#include "core/time/Clock.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/Exception.h"
#include "world/structures/plan/PersistentExtensions.h"
#include "world/structures/spawn/SpawnChildBehaviours.h"
#include "world/structures/spawn/SpawnSystems.h"

#include <gmock/gmock.h>

#include <optional>
#include <vector>

namespace SpawnTests {
namespace {

using Ecs::Games::CreatureSpawn;
using Ecs::Umpire::ETeam;

// Real time since start, as the test sets it.
class TestClock final : public Ecs::IClock {
public:
    // Only this clock value can be moved by a test; the other readings are fixed at zero.
    float Time() const override { return now; }
    std::int64_t Timestamp() const override { return 0; }
    double RealtimeTimestamp() const override { return 0.0; }
    std::int64_t GetTimestampWithOffset(float) const override { return 0; }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
    float now = 0.0f;
};

// Wolf and Walker are the only ids in the table. A test that needs an unknown creature, such as
// Ghost, relies on nothing else being added here.
Ecs::Npc::NpcDatabase Npcs() {
    Ecs::Npc::NpcDatabase::Tables tables;
    for (const auto& [id, team] : {std::pair{"Wolf", ETeam::Animals}, std::pair{"Walker", ETeam::Mutants}}) {
        Ecs::Npc::NpcEntry entry;
        entry.Id = Ecs::Npc::NpcId(id);
        entry.Team = team;
        tables.List.push_back(std::move(entry));
    }
    return Ecs::Npc::NpcDatabase(std::move(tables));
}

struct SpawnerFixture : SpawnFixture {
    // The list has to exist before any frame runs: without it the system spends no round and adds
    // no order.
    SpawnerFixture() { game.SetLocationCreatures({}); }

    // A spawner object with the given settings of its SpawnNpcFromStructure child, linked.
    StructureEntity& Spawner(const std::string& settings, const std::string& name = "Den",
                             const std::string& more = {}) {
        // `settings` is pasted inside the spawner's own object, while `more` comes after its
        // closing brace and so has to start with a comma. With `more` as `, {"Kind": "Npc", "Id":
        // "Wolf"}` the children are the spawner first and the Npc second. Tests that look children
        // up with front() and back() depend on that order.
        Plan(R"({"Kind": "NpcPosition", "Name": ")" + name + R"(", "Children": [{"Kind": "SpawnNpcFromStructure", )" +
             settings + "}" + more + "]}");
        return Link(name);
    }

    // Fetch this again after each frame instead of keeping the reference, since a batch replaces
    // the list.
    const std::vector<CreatureSpawn>& Orders() { return game.locationCreatures().List; }

    // One frame at that time.
    void Frame(float time) {
        // The time has to be set before the system runs, because the system reads it from this
        // same clock object.
        clock.now = time;
        system.Execute();
    }

    TestClock clock;
    Ecs::Npc::NpcDatabase npcs = Npcs();
    // Declared last on purpose: members are built in order, and the system is given the clock and
    // the table above it.
    SpawnNpcFromStructureSystem system{{structures, clock, npcs, game, random}};
};

TEST_F(SpawnerFixture, ABatchIsDueStrictlyAfterTheInterval) {
    StructureEntity& den = Spawner(R"("NpcList": ["Wolf"], "SpawnEveryTime": 2, "LoopCount": -1)");
    Frame(2.0f);
    EXPECT_TRUE(Orders().empty());
    // Each creature ordered takes one draw, used as an index into NpcList. It is queued just
    // before the frame that should use it, and the frame at 2.0 gets none because 2.0 is not more
    // than the interval of 2.
    random.PushInt(0);
    Frame(2.5f);
    EXPECT_EQ(Orders().size(), 1u);
    // The frame's own time is stored, not the moment the batch fell due. The next batch therefore
    // needs a time above 4.5, and the frame at exactly 4.5 adds nothing.
    EXPECT_EQ(den.spawnLastTime().Value, 2.5f);
    EXPECT_EQ(den.spawnLoopIndex().Value, 1);
    Frame(4.5f);
    EXPECT_EQ(Orders().size(), 1u);
    // A long pause gives one batch, not the ones missed.
    random.PushInt(0);
    Frame(30.0f);
    EXPECT_EQ(Orders().size(), 2u);
    // Running the same moment twice adds nothing, as the time passed since the last batch is then
    // zero.
    Frame(30.0f);
    EXPECT_EQ(Orders().size(), 2u);
    EXPECT_EQ(den.spawnLoopIndex().Value, 2);
}

TEST_F(SpawnerFixture, OrdersCarryTheSpawnersGroupAndTheTablesTeam) {
    // The group's team is Animals, yet a Walker has to come out as Mutants, which shows that the
    // team is looked up per creature and not taken from the group.
    StructureEntity& den = Spawner(R"("NpcList": ["Wolf", "Walker"], "NpcCount": 3, "IsAngry": true)", "Den",
                                   R"(, {"Kind": "SpawnGroup", "Group": "Pack", "Team": ["Animals"]})");
    ASSERT_TRUE(den.hasSpawnGroup());
    // The draws 1, 0, 1 index the list Wolf, Walker and so give Walker, Wolf, Walker, in the order
    // they were queued.
    random.PushInt(1);
    random.PushInt(0);
    random.PushInt(1);
    Frame(1.5f);
    ASSERT_EQ(Orders().size(), 3u);
    const std::vector<std::pair<std::string, ETeam>> expected = {
        {"Walker", ETeam::Mutants}, {"Wolf", ETeam::Animals}, {"Walker", ETeam::Mutants}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const CreatureSpawn& order = Orders()[i];
        EXPECT_EQ(order.Id.Value(), expected[i].first);
        EXPECT_EQ(order.Team, expected[i].second);
        EXPECT_EQ(order.Group, "Pack");
        // A count of 3 becomes three separate orders of one creature each, not one order with a
        // maximum of 3.
        EXPECT_EQ(order.Maximum, 1);
        EXPECT_EQ(order.Available, 1);
        EXPECT_TRUE(order.IsAngry);
        EXPECT_FALSE(order.Unique);
        EXPECT_FALSE(order.IsFollower);
    }
}

TEST_F(SpawnerFixture, AUniqueSpawnerOrdersUniqueCreaturesWithoutAGroup) {
    // The Npc child beside the spawner is what makes the order unique; the spawner's own settings
    // say nothing about it.
    Spawner(R"("NpcList": ["Wolf"])", "Den", R"(, {"Kind": "Npc", "Id": "Wolf"})");
    random.PushInt(0);
    Frame(1.5f);
    ASSERT_EQ(Orders().size(), 1u);
    EXPECT_TRUE(Orders()[0].Unique);
    EXPECT_EQ(Orders()[0].Group, "");
    EXPECT_FALSE(Orders()[0].IsAngry);
}

// Each batch replaces the list, so that the population sees a change even when nothing was added.
TEST_F(SpawnerFixture, ACountOfZeroStillSpendsItsRounds) {
    StructureEntity& den = Spawner(R"("NpcList": ["Wolf"], "NpcCount": 0, "LoopCount": 2)");
    int replaced = 0;
    auto& group = game.GetGroup(GameMatcher::LocationCreatures());
    group.OnEntityUpdated.Subscribe([&](auto&&...) { ++replaced; });
    // The rounds fall at 1.5 and 3.0. After that the index has reached the LoopCount of 2, so the
    // frames at 4.5 and 6.0 neither replace the list nor move the last time on from 3.0.
    for (float time : {1.5f, 3.0f, 4.5f, 6.0f}) Frame(time);
    EXPECT_TRUE(Orders().empty());
    EXPECT_EQ(replaced, 2);
    EXPECT_EQ(den.spawnLoopIndex().Value, 2);
    EXPECT_EQ(den.spawnLastTime().Value, 3.0f);
    // With no creature to pick, no draw may be taken, or later draws would shift for other
    // spawners.
    EXPECT_EQ(random.IntCalls(), 0);
}

// A negative count sets no limit, so -1 yields a batch in each of the twelve frames, while 0
// yields none at all.
struct LoopCase {
    std::int32_t loops;
    std::size_t batches;
};

class SpawnerLoopTest : public SpawnerFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(SpawnerLoopTest, MakesItsRoundsAndFallsSilent) {
    Spawner(R"("NpcList": ["Wolf"], "LoopCount": )" + std::to_string(GetParam().loops));
    // Twelve draws are queued for every row, even where fewer are needed, so that a batch too many
    // shows up in both the order count and the draw count.
    for (int i = 0; i < 12; ++i) random.PushInt(0);
    // The step of 1.5 is longer than the default interval and exact as a float, so every frame is
    // due. With a limit of 3, the frames at 1.5, 3.0 and 4.5 spawn and the other nine stay silent.
    for (int frame = 1; frame <= 12; ++frame) Frame(1.5f * static_cast<float>(frame));
    EXPECT_EQ(Orders().size(), GetParam().batches);
    EXPECT_EQ(random.IntCalls(), static_cast<int>(GetParam().batches));
}

INSTANTIATE_TEST_SUITE_P(Loops, SpawnerLoopTest,
                         ::testing::Values(LoopCase{-1, 12}, LoopCase{0, 0}, LoopCase{1, 1}, LoopCase{3, 3}));

TEST_F(SpawnerFixture, NothingHappensWithoutTheLocationsList) {
    StructureEntity& den = Spawner(R"("NpcList": ["Wolf"])");
    // Removed only after linking, so the spawner itself is complete and due at 5.0. Neither its
    // round nor its time may be used up while there is nowhere to put the orders.
    game.RemoveLocationCreatures();
    Frame(5.0f);
    EXPECT_EQ(den.spawnLoopIndex().Value, 0);
    EXPECT_EQ(den.spawnLastTime().Value, 0.0f);
}

// A spawner naming a creature the table lacks is refused once and the spawners after it go on,
// whatever the draws would have picked.
TEST_F(SpawnerFixture, AnIdTheTableLacksRefusesThatSpawnerOnceAndTheOthersGoOn) {
    StructureEntity& den = Spawner(R"("NpcList": ["Wolf", "Ghost"], "NpcCount": 2, "LoopCount": -1)");
    StructureEntity& lair = Spawner(R"("NpcList": ["Walker"], "LoopCount": -1)", "Lair");
    // A zero would pick Wolf, which the table knows, so the den can only be refused by checking
    // its whole list before drawing. The lair takes three of these draws, one per frame.
    for (int i = 0; i < 4; ++i) random.PushInt(0);
    Frame(1.5f);
    Frame(3.0f);
    Frame(4.5f);
    ASSERT_EQ(Orders().size(), 3u);
    for (const CreatureSpawn& order : Orders()) EXPECT_EQ(order.Id.Value(), "Walker");
    EXPECT_EQ(lair.spawnLoopIndex().Value, 3);
    EXPECT_EQ(den.spawnLoopIndex().Value, 0);
    // The den's time stays at zero, so it is still due in every later frame. The single error
    // therefore shows that the refusal is remembered and not reported again at each frame.
    EXPECT_EQ(den.spawnLastTime().Value, 0.0f);
    ASSERT_EQ(logs.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_THAT(logs.Lines().back().text, ::testing::HasSubstr("Outdoor.Den"));
    EXPECT_THAT(logs.Lines().back().text, ::testing::HasSubstr("Character for id \"Ghost\" was not found!"));
}

TEST_F(SpawnerFixture, AnEmptyListCountsItsBatchesWithOneWarning) {
    // NpcList is left out altogether. No draws are queued, since there is nothing to pick from
    // even with a count of 2.
    StructureEntity& den = Spawner(R"("NpcCount": 2, "LoopCount": -1)");
    Frame(1.5f);
    Frame(3.0f);
    EXPECT_TRUE(Orders().empty());
    EXPECT_EQ(den.spawnLoopIndex().Value, 2);
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 1u);
    ASSERT_FALSE(logs.Lines().empty());
    EXPECT_THAT(logs.Lines().back().text, ::testing::HasSubstr("Outdoor.Den"));
}

// The lock's link holds the spawner back until the structure first tells of a change.
struct LockCase {
    // Used as the suffix of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* lock;
    // The operate bits told, or none to tell of no operate component.
    std::optional<EStructureOperate> operate;
    // When this is set and `operate` is empty, the test sends no operate news at all, not even the
    // removal of the component.
    std::optional<double> signal;
    bool locked;
};

class SpawnerLockTest : public SpawnerFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(SpawnerLockTest, FollowsItsKindOfNews) {
    const LockCase& row = GetParam();
    StructureEntity& den = Spawner(R"("NpcList": ["Wolf"])", "Den", std::string(", ") + row.lock);
    // Linking alone locks the spawner, whichever kind of lock it is and whether inverted or not.
    EXPECT_TRUE(den.isLockSpawnNpc());
    // The lock is the last child because the helper appends it after the spawner.
    auto* lock = Behaviour("Den").Children().back().Get();
    auto& listener = dynamic_cast<LockSpawnNpcBehaviour&>(*lock);
    if (row.operate) {
        // The component is changed before the listener is called, as the listener is handed only
        // the entity and has to read the new state from it.
        den.ReplaceOperate(*row.operate);
        listener.OnOperateChanged(den);
    } else if (!row.signal) {
        den.RemoveOperate();
        listener.OnOperateChanged(den);
    }
    if (row.signal) {
        den.ReplaceSignal(*row.signal);
        listener.OnSignalChanged(den);
    }
    EXPECT_EQ(den.isLockSpawnNpc(), row.locked);

    // A draw is queued only where the spawner is expected to be open and to order its one Wolf.
    if (!row.locked) random.PushInt(0);
    Frame(1.5f);
    EXPECT_EQ(Orders().size(), row.locked ? 0u : 1u);
}

// The default signal threshold lies above 0.5 and no higher than 1.0: 0.5 keeps the lock on and
// 1.0 releases it. With IsLock false the result flips, so 0.0 releases and 1.0 locks. In the rows
// that ignore their news, the expected lock is the one set by linking.
INSTANTIATE_TEST_SUITE_P(
    Locks, SpawnerLockTest,
    ::testing::Values(
        LockCase{"OperateNoBits", R"("LockSpawnNpc")", EStructureOperate::None, std::nullopt, false},
        LockCase{"OperateClosed", R"("LockSpawnNpc")", EStructureOperate::Closed, std::nullopt, true},
        LockCase{"OperateWithoutComponent", R"("LockSpawnNpc")", std::nullopt, std::nullopt, false},
        LockCase{"OperateAwaited", R"({"Kind": "LockSpawnNpc", "Operate": ["Closed", "Locked"]})",
                 static_cast<EStructureOperate>(5), std::nullopt, false},
        LockCase{"OperateInverted", R"({"Kind": "LockSpawnNpc", "IsLock": false})", EStructureOperate::None,
                 std::nullopt, true},
        // Operate news leave a signal lock alone: it stays as its link set it.
        LockCase{"SignalIgnoresOperate", R"({"Kind": "LockSpawnNpc", "Type": "Signal"})", EStructureOperate::None,
                 std::nullopt, true},
        LockCase{"SignalBelow", R"({"Kind": "LockSpawnNpc", "Type": "Signal"})", std::nullopt, 0.5, true},
        LockCase{"SignalReached", R"({"Kind": "LockSpawnNpc", "Type": "Signal"})", std::nullopt, 1.0, false},
        LockCase{"SignalInvertedBelow", R"({"Kind": "LockSpawnNpc", "Type": "Signal", "IsLock": false})", std::nullopt,
                 0.0, false},
        LockCase{"SignalInvertedReached", R"({"Kind": "LockSpawnNpc", "Type": "Signal", "IsLock": false})",
                 std::nullopt, 1.0, true},
        LockCase{"OperateIgnoresSignal", R"("LockSpawnNpc")", std::nullopt, 1.0, true}),
    [](const ::testing::TestParamInfo<LockCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SpawnerFixture, TheSignalLockOpensAndClosesAgain) {
    StructureEntity& den = Spawner(R"("NpcList": ["Wolf"], "LoopCount": -1, "SpawnEveryTime": 0.5)", "Den",
                                   R"(, {"Kind": "LockSpawnNpc", "Type": "Signal", "Signal": 1})");
    auto& lock = dynamic_cast<LockSpawnNpcBehaviour&>(*Behaviour("Den").Children().back().Get());
    const auto signal = [&](double value) {
        den.ReplaceSignal(value);
        lock.OnSignalChanged(den);
    };
    // Long past the interval of 0.5, so only the lock holds this frame back. The signal then opens
    // it for 2.0, 0.99 falls short of 1 and closes it for 3.0, and 1.0 opens it for 4.0, which
    // makes two orders.
    Frame(1.0f);
    signal(1.0);
    random.PushInt(0);
    Frame(2.0f);
    signal(0.99);
    Frame(3.0f);
    signal(1.0);
    random.PushInt(0);
    Frame(4.0f);
    EXPECT_EQ(Orders().size(), 2u);
}

TEST_F(SpawnerFixture, TheRoundsDoneAreKeptUnderTheFullName) {
    StructureEntity& den = Spawner(R"("NpcList": ["Wolf"], "LoopCount": 2)");
    random.PushInt(0);
    random.PushInt(0);
    Frame(1.5f);
    Frame(3.0f);
    Saves::LocationSave save;
    // The spawner is the first child of the den, and the cast to a reference throws if that ever
    // changes.
    auto& spawner = dynamic_cast<SpawnNpcFromStructureBehaviour&>(*Behaviour("Den").Children().front().Get());
    spawner.Save(save);
    const auto* den2 = save.GetSpawnPoint("Outdoor.Den");
    ASSERT_NE(den2, nullptr);
    EXPECT_EQ(den2->CurrentCount, 2);
    EXPECT_EQ(save.SpawnPoints.Count(), 1u);

    // The location is entered again: the finished spawner stays silent.
    dynamic_cast<Ecs::AEcsBehaviour&>(Behaviour("Den")).DestroyEntity();
    // The behaviour lets go of its entity first and the entity is destroyed after that, so the
    // name is free for the den built again below.
    den.Destroy();
    root = &scene.CreateObject("CityAgain");
    content.Build(
        *root, world, scheduler, [] { return nullptr; }, "Test.plan.json",
        PlanObjectServices{&random, nullptr, nullptr, {}, nullptr});
    StructureEntity& reloaded = Link("Den");
    // A fresh link starts at zero rounds, so the 2 seen after loading can only come from the save.
    EXPECT_EQ(reloaded.spawnLoopIndex().Value, 0);
    dynamic_cast<SpawnNpcFromStructureBehaviour&>(*Behaviour("Den").Children().front().Get()).Load(save);
    EXPECT_EQ(reloaded.spawnLoopIndex().Value, 2);
    // The two orders of the first visit are still in the list, hence the comparison with the
    // earlier count and not with zero.
    const std::size_t before = Orders().size();
    Frame(100.0f);
    EXPECT_EQ(Orders().size(), before);
}

// The location's save pass asks the spawn point, which hands the record to its spawner child.
TEST_F(SpawnerFixture, TheSavePassReachesASpawnPointsSpawner) {
    Plan(R"({"Kind": "NpcPosition", "Name": "Den", "Settings": {"Group": "Pack"},
             "Children": [{"Kind": "SpawnNpcFromStructure", "NpcList": ["Wolf"], "LoopCount": 5}]})");
    StructureEntity& den = Link("Den");
    EXPECT_TRUE(den.isPersistent());
    random.PushInt(0);
    Frame(1.5f);
    Saves::LocationSave save;
    // The record is requested through the spawn point's persistence interface, not from the
    // spawner child directly, since the hand-over between them is what is tested.
    auto& point = dynamic_cast<IPersistentStructure&>(Behaviour("Den"));
    PersistentExtensions::Save(point, den, save);
    const auto* den3 = save.GetSpawnPoint("Outdoor.Den");
    ASSERT_NE(den3, nullptr);
    EXPECT_EQ(den3->CurrentCount, 1);
    // The spawn point leaves two records under the same full name: its rounds among the spawn
    // points and its own state among the structures.
    EXPECT_NE(save.GetStructure("Outdoor.Den"), nullptr);

    // Set back to zero so that the 1 expected after loading cannot be the value left from the
    // frame above.
    den.ReplaceSpawnLoopIndex(0);
    PersistentExtensions::Load(point, den, save);
    EXPECT_EQ(den.spawnLoopIndex().Value, 1);
}

// A spawner that holds no structure saves nothing, and reads no record, not even one under `name`.
void SaveAndLoadUnder(SpawnNpcFromStructureBehaviour& spawner, const std::string& name) {
    Saves::LocationSave save;
    spawner.Save(save);
    EXPECT_EQ(save.SpawnPoints.Count(), 0u);
    Saves::SpawnPointSave record;
    // Any value but zero would do: callers check that it never reaches the entity, whose own count
    // is zero or absent.
    record.CurrentCount = 4;
    save.SpawnPoints.Set(name, record);
    spawner.Load(save);
}

TEST_F(SpawnerFixture, AnUnlinkedSpawnerNeitherSavesNorLoads) {
    Spawner(R"("NpcList": ["Wolf"])");
    auto& spawner = dynamic_cast<SpawnNpcFromStructureBehaviour&>(*Behaviour("Den").Children().front().Get());
    // Only the child is unlinked. The den's entity lives on and can still be found by name, so its
    // count can be checked for a stray 4.
    spawner.Unlink();
    SaveAndLoadUnder(spawner, "Outdoor.Den");
    EXPECT_EQ(GetEntityWithName(structures, "Outdoor.Den")->spawnLoopIndex().Value, 0);
}

// A placeholder never unlinks its children: its spawner lets a destroyed structure go by itself,
// and keeps nothing of the structure the context makes next from the same object.
TEST_F(SpawnerFixture, AGoneStructuresSpawnerNeitherSavesNorLoadsTheOneThatReusesIt) {
    Plan(R"({"Kind": "Placeholder", "Name": "Den", "PlaceholderId": "Tutorial.Den",
             "Children": [{"Kind": "SpawnNpcFromStructure", "NpcList": ["Wolf"]}]})");
    StructureEntity& den = Link("Den");
    auto& spawner = dynamic_cast<SpawnNpcFromStructureBehaviour&>(*Behaviour("Den").Children().front().Get());
    den.Destroy();
    StructureEntity& other = *structures.CreateEntity();
    // The rest of the test means something only if the context hands out the very same object
    // again, so a pointer kept by the spawner would now lead to the new structure.
    ASSERT_EQ(&other, &den);
    // The record is stored under the new structure's name, so a spawner still following the old
    // pointer would find it and write its 4 there.
    other.AddName("Outdoor.Other");
    SaveAndLoadUnder(spawner, "Outdoor.Other");
    // The new entity was never given a loop index, so even the presence of the component would
    // betray a load.
    EXPECT_FALSE(other.hasSpawnLoopIndex());
}

} // namespace
} // namespace SpawnTests
