// The shared look-ups of structures: floors, nearest structures, spawn points, cameras and stations.

#include "ContextsFixture.h"

#include "ecs/Structure/StructureMatcher.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/engine/SeededRandom.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <cmath>
#include <memory>

namespace StructuresTest::StructureLookupsTest {
namespace {

using namespace Ecs::Structures;
using Ext = StructureContextExtension;

struct Lookups : ContextsFixture {
    StructureEntity& At(const std::string& name, Platform::Vector3 position,
                        EStructureType type = EStructureType::Container) {
        StructureEntity& entity = Structure(name, type);
        entity.AddPosition(position);
        // Visible from the start, because the nearest look-up passes over a structure without this
        // flag. A test that wants one skipped clears it again.
        entity.isVisible(true);
        return entity;
    }
    // The spawner stands away from the origin and is turned by 90 degrees, so points that were
    // wrongly moved or rotated with it would show in the results.
    StructureEntity& Spawner(std::vector<PointEntry> points, ESpawnMode mode) {
        StructureEntity& spawner = At("Outdoor.Spawner", {10, 0, 10}, EStructureType::ClosedSpawner);
        spawner.AddRotation(90.0f);
        spawner.AddSpawnPoints(std::make_shared<std::vector<PointEntry>>(std::move(points)));
        spawner.AddSpawnMode(mode);
        return spawner;
    }
    // A fixed seed repeats the same draws in each run, so a failure in the random modes can be
    // reproduced.
    Platform::Engine::SeededRandom random{99};
};

// A and B are both 2 away, so the tie goes to the one created first. The other three stand nearer,
// at 0.5, 0.2 and 0.1, and each has a different reason to be skipped: its operate value, its
// signal or its visibility.
TEST_F(Lookups, TheNearestUsableCandidateAndTheFirstOfEquals) {
    StructureEntity& first = At("Outdoor.A", {2, 0, 0});
    StructureEntity& second = At("Outdoor.B", {-2, 0, 0});
    StructureEntity& used = At("Outdoor.Used", {0.5f, 0, 0});
    used.AddOperate(EStructureOperate::Used);
    StructureEntity& signalled = At("Outdoor.Signalled", {0.2f, 0, 0});
    signalled.AddSignal(1.0);
    StructureEntity& hidden = At("Outdoor.Hidden", {0.1f, 0, 0});
    hidden.isVisible(false);
    EXPECT_EQ(Ext::GetNearestStructure(structures, Platform::Vector3{}, EStructureType::Container), &first);
    // Once every candidate is skipped there is none.
    used.ReplaceOperate(static_cast<EStructureOperate>(16 | 1));
    // Used now carries the flag value 1 together with 16 and must still be skipped, so the state
    // is not a plain match on one value. A and B are ruled out next, which leaves no candidate.
    first.AddOperate(EStructureOperate::Used);
    // A signal a hair below 1 rules the structure out just as 1.0 does, so the look-up must not
    // demand an exact 1.0.
    second.AddSignal(1.0 - 1e-9);
    EXPECT_EQ(Ext::GetNearestStructure(structures, Platform::Vector3{}, EStructureType::Container), nullptr);
    EXPECT_EQ(Ext::GetNearestStructure(structures, Platform::Vector3{}, EStructureType::Door), nullptr);
}

// The far bench is created first, so taking the first match would give the wrong one: the
// distances are 9 and 3. The tree, at 1, is nearer than both but has no station id and must not be
// returned as a station.
TEST_F(Lookups, NearestStationAndResourceByTheirIndices) {
    StructureEntity& far = At("Outdoor.FarBench", {9, 0, 0}, EStructureType::Station);
    far.AddStation(Stations::StationId("Station.Workbench"));
    StructureEntity& near = At("Outdoor.NearBench", {0, 3, 0}, EStructureType::Station);
    near.AddStation(Stations::StationId("Station.Workbench"));
    StructureEntity& tree = At("Outdoor.Tree", {1, 0, 0}, EStructureType::Resource);
    tree.AddResourceName(EResourceName::Tree);
    GameEntity& player = *game.CreateEntity();
    player.AddPosition(Platform::Vector3{});
    EXPECT_EQ(Ext::GetNearestStation(structures, player, Stations::StationId("Station.Workbench")), &near);
    EXPECT_EQ(Ext::GetNearestStation(structures, player, Stations::StationId("Station.Bed")), nullptr);
    EXPECT_EQ(Ext::GetNearestResource(structures, player, EResourceName::Tree), &tree);
    EXPECT_EQ(Ext::GetNearestResource(structures, player, EResourceName::Ore), nullptr);
}

// The look-up climbs from parent to parent until it meets a floor: the shelf gets there through
// its room, the room at once.
TEST_F(Lookups, TheFloorIsTheNearestFloorAbove) {
    StructureEntity& outdoor = Structure("Outdoor", EStructureType::Outdoor);
    StructureEntity& building = Structure("Bar", EStructureType::Building);
    building.AddParent(outdoor.id().Value);
    StructureEntity& floor = Structure("Bar.Ground", EStructureType::Floor);
    floor.AddParent(building.id().Value);
    StructureEntity& room = Structure("Bar.Ground.Hall", EStructureType::Room);
    room.AddParent(floor.id().Value);
    StructureEntity& shelf = Structure("Bar.Ground.Hall.Shelf");
    shelf.AddParent(room.id().Value);
    StructureEntity& bench = Structure("Outdoor.Bench");
    bench.AddParent(outdoor.id().Value);
    StructureEntity& orphan = Structure("Outdoor.Orphan");
    // A fresh id that belongs to no structure, so the climb breaks off at the first step.
    orphan.AddParent(Gaming::InstanceIdGenerator::GetNext());
    EXPECT_EQ(Ext::GetFloor(structures, shelf), &floor);
    EXPECT_EQ(Ext::GetFloor(structures, room), &floor);
    // Running out of parents, as the bench does at Outdoor, or meeting an unknown id gives null.
    // Starting from a structure that has no parent at all is an error and throws.
    EXPECT_EQ(Ext::GetFloor(structures, bench), nullptr);
    EXPECT_EQ(Ext::GetFloor(structures, orphan), nullptr);
    EXPECT_THROW((void)Ext::GetFloor(structures, outdoor), Platform::Exception);

    GameEntity& player = *game.CreateEntity();
    shelf.AddPosition(Platform::Vector3{0, 3, 0});
    // The shelf is at height 3 and a difference of exactly 1 still counts as the same floor: 2.0
    // and 4.0 pass, while 1.9 is 1.1 below and does not. The player's offset of 5 in x and z plays
    // no part.
    for (const auto& [height, different] : {std::pair{2.0f, false}, std::pair{1.9f, true}, std::pair{4.0f, false}}) {
        player.ReplacePosition(Platform::Vector3{5, height, 5});
        EXPECT_EQ(Ext::IsDifferentFloor(shelf, player), different) << height;
    }
}

TEST_F(Lookups, AQueueHandsOutItsPointsInTurnAfterTheStoredOne) {
    const std::vector<PointEntry> points{{{1, 0, 0}, 0}, {{2, 0, 0}, 90}, {{3, 0, 0}, 180}};
    StructureEntity& spawner = Spawner(points, ESpawnMode::Queue);
    std::vector<float> xs;
    // Four draws from three points show the wrap: the fourth is the first point again.
    for (int i = 0; i < 4; ++i) xs.push_back(Ext::GetSpawnPoint(spawner, 5.0f, random).Position.x);
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 1})); // without a stored point the queue starts at 0
    // The stored number is the index handed out last, so after 1 comes index 2, whose x is 3.
    spawner.ReplaceLastSpawnPoint(1);
    EXPECT_EQ(Ext::GetQueuePoint(spawner, points).Position.x, 3.0f);
    spawner.ReplaceLastSpawnPoint(7); // past the end: back to the first
    EXPECT_EQ(Ext::GetQueuePoint(spawner, points).Position.x, 1.0f);
    // The call stores the index it has just handed out, here 0 after the wrap, and the next call
    // goes on from there.
    EXPECT_EQ(spawner.lastSpawnPoint().Value, 0);
    // The queue itself refuses an empty list. GetSpawnPoint does not run into this, because it
    // treats an empty list as no spawn points.
    EXPECT_THROW((void)Ext::GetQueuePoint(spawner, {}), Platform::Exception);
}

TEST_F(Lookups, SpawnPointsByMode) {
    const std::vector<PointEntry> points{{{1, 0, 0}, 0}, {{2, 0, 0}, 90}};
    StructureEntity& spawner = Spawner(points, ESpawnMode::Exact);
    // Exact returns the first stored point unchanged on each call, without any scatter and without
    // adding the spawner's own position.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Ext::GetSpawnPoint(spawner, 5.0f, random), points[0]);
    for (ESpawnMode mode : {ESpawnMode::Random, ESpawnMode::RandomQueue}) {
        spawner.ReplaceSpawnMode(mode);
        for (int i = 0; i < 50; ++i) {
            const PointEntry point = Ext::GetSpawnPoint(spawner, 5.0f, random);
            EXPECT_EQ(point.Position.y, 0.0f);
            // Within 1 of one of the points, whatever the radius asked for.
            const float near = std::min(std::hypot(point.Position.x - 1, point.Position.z),
                                        std::hypot(point.Position.x - 2, point.Position.z));
            // The small addition allows for float rounding at the edge of the circle.
            EXPECT_LE(near, 1.0f + 1e-5f);
        }
    }
    // A mode outside the handled values must throw rather than fall back to one of the others.
    spawner.ReplaceSpawnMode(static_cast<ESpawnMode>(9));
    EXPECT_THROW((void)Ext::GetSpawnPoint(spawner, 5.0f, random), Platform::ArgumentOutOfRangeException);
}

TEST_F(Lookups, WithoutSpawnPointsOrWithAnEmptyListTheStructuresOwnPlaceServes) {
    StructureEntity& spawner = Spawner({}, ESpawnMode::Queue); // an empty list reads as none
    StructureEntity& plain = At("Outdoor.Plain", {-4, 1, 2});
    plain.AddRotation(30.0f);
    // One structure has an empty list and the other no list at all, and both must take the same
    // path. Here the requested radius of 2 does apply, unlike the scatter around stored points,
    // which stays within 1.
    for (StructureEntity* structure : {&spawner, &plain}) {
        for (int i = 0; i < 50; ++i) {
            const PointEntry point = Ext::GetSpawnPoint(*structure, 2.0f, random);
            const Platform::Vector3 own = structure->position().Vector;
            EXPECT_EQ(point.Position.y, own.y); // moved on the ground only
            EXPECT_LE(std::hypot(point.Position.x - own.x, point.Position.z - own.z), 2.0f + 1e-5f);
            EXPECT_EQ(point.Angle, structure->rotation().Angle);
        }
    }
    std::vector<StructureEntity*> available{&spawner, &plain};
    // The chosen structure is taken out of the caller's list, so the same list can be passed again
    // without handing it out twice. The point lies within 1 of the structure's own place at (-4,
    // 2) on the ground.
    const auto [taken, point] = Ext::GetPointAndRemoveFromAvailable(plain, available, random);
    EXPECT_EQ(taken, &plain);
    EXPECT_EQ(available, (std::vector<StructureEntity*>{&spawner}));
    EXPECT_LE(std::hypot(point.Position.x + 4, point.Position.z - 2), 1.0f + 1e-5f);
}

TEST_F(Lookups, ActivatingTheActiveCameraAgainChangesNothing) {
    StructureEntity& hall = Structure("Bar.Camera", EStructureType::Camera);
    StructureEntity& street = Structure("Outdoor.Camera", EStructureType::Camera);
    EXPECT_EQ(&Ext::ActivateCamera(structures, "Bar.Camera"), &hall);
    // The collector is made after the first activation, so it counts just what the second one
    // does. It listens for both adding and removing, so switching the flag off and on again would
    // be noticed too.
    auto watcher =
        structures.CreateCollector(StructureMatcher::ActiveCamera(), Platform::Ecs::GroupEvent::AddedOrRemoved);
    EXPECT_EQ(&Ext::ActivateCamera(structures, "Bar.Camera"), &hall);
    EXPECT_EQ(watcher->count(), 0);
    EXPECT_EQ(&Ext::ActivateCamera(structures, "Outdoor.Camera"), &street);
    // Activating another camera switches the earlier one off, which keeps one active camera in the
    // context.
    EXPECT_FALSE(hall.isActiveCamera());
    EXPECT_EQ(structures.activeCameraEntity(), &street);
    Ext::DeactivateCamera(structures);
    EXPECT_EQ(structures.activeCameraEntity(), nullptr);
    Ext::DeactivateCamera(structures); // none active: nothing to do
    EXPECT_THROW((void)Ext::ActivateCamera(structures, "Nowhere.Camera"), Platform::Exception);
}

// Inside this fixture the name Stations means the struct itself, so the namespace has to be
// written with leading colons.
struct Stations : Lookups {
    StructureEntity& Station(const std::string& name, ::Stations::EStationType type) {
        StructureEntity& station = Structure(name, EStructureType::Station);
        station.AddStationType(type);
        return station;
    }
    // Gives the station one recipe and a queue of two entries. The first entry names a recipe the
    // station does not have, so a look-up that took its end time from there would not get the
    // expected result.
    void Queue(StructureEntity& station, double timestamp, double boosted, float duration) {
        auto blueprint = std::make_shared<Blueprints::Blueprint>();
        // The id is built from the station's name, so the stations of a test do not share a
        // recipe.
        blueprint->Id = Blueprints::BlueprintId(station.name().Value + ".Recipe");
        blueprint->Levels.emplace_back().Duration = duration;
        station.AddBlueprints(std::make_shared<std::vector<Blueprints::BlueprintRef>>(1, blueprint));
        station.AddBlueprintQueue(std::make_shared<std::vector<::Stations::BlueprintQueueElement>>(
            std::vector<::Stations::BlueprintQueueElement>{{Blueprints::BlueprintId("Other"), 1.0, 0.0, true},
                                                           {blueprint->Id, timestamp, boosted, false}}));
    }
    // A temporary slot is one element in one of two lists, for a time or for a number of runs. The
    // values put into the lists are fillers: the tests below depend on how many elements there
    // are.
    void Slots(StructureEntity& station, int locked, int unlocked, int forAWhile, int forRuns) {
        auto slots = std::make_shared<std::vector<::Stations::StationProduct>>();
        for (int i = 0; i < locked; ++i) slots->push_back({Trade::ProductAliasId("Slot." + std::to_string(i))});
        station.AddLockedSlots(slots);
        station.AddUnlockedSlots(unlocked);
        station.AddTemporaryUnlockedSlots(std::make_shared<std::vector<double>>(forAWhile, 100.0),
                                          std::make_shared<std::vector<std::int32_t>>(forRuns, 1));
    }
};

TEST_F(Stations, TheFirstOfATypeAndTheOneThatFinishesLast) {
    using T = ::Stations::EStationType;
    StructureEntity& bench = Station("Outdoor.Bench", T::Manufacture);
    StructureEntity& stove = Station("Outdoor.Stove", T::Manufacture);
    StructureEntity& bed = Station("Outdoor.Bed", T::Bed);
    EXPECT_EQ(Ext::FindStationFirst(structures, T::Manufacture), &bench);
    EXPECT_EQ(Ext::FindStationFirst(structures, T::Radio), nullptr);
    EXPECT_EQ(Ext::FindLongestStationBlueprint(structures, T::Manufacture), nullptr); // nothing crafts
    Queue(bench, 1000.0, 50.0, 100.0f);
    Queue(stove, 1000.0, 0.0, 40.0f);
    Queue(bed, 5000.0, 0.0, 10.0f);
    // The end is the start plus the recipe's duration less the boosted time: 1000 + 100 - 50 =
    // 1050.
    EXPECT_EQ(Ext::GetEndCraftTime(bench), 1050.0);
    // The stove ends at 1000 + 40 = 1040, before the bench's 1050.
    EXPECT_EQ(Ext::FindLongestStationBlueprint(structures, T::Manufacture), &bench);
    const T both[] = {T::Manufacture, T::Bed};
    // With several types the candidates compete together, and the bed wins with 5000 + 10 = 5010.
    EXPECT_EQ(Ext::FindLongestStationBlueprint(structures, both), &bed);
    // A negative boost lengthens the craft: 1000 + 40 + 10 = 1050, level with the bench. Ties go
    // the other way here than in the nearest look-up, where the first one wins.
    stove.blueprintQueue().Queue->back().BoostedDuration = -10.0; // now equal: the later one wins
    EXPECT_EQ(Ext::FindLongestStationBlueprint(structures, T::Manufacture), &stove);
    StructureEntity& past = Station("Outdoor.Past", T::Vehicle);
    // This craft ends at -500 + 10 = -490.
    Queue(past, -500.0, 0.0, 10.0f);
    EXPECT_EQ(Ext::FindLongestStationBlueprint(structures, T::Vehicle), nullptr); // ends before 0
}

TEST_F(Stations, LockedSlotsAndTheNextToUnlock) {
    StructureEntity& bench = Station("Outdoor.Bench", ::Stations::EStationType::Manufacture);
    Slots(bench, 5, 2, 1, 0);
    // Five lockable slots less two unlocked for good and one for a while leave 2.
    EXPECT_EQ(Ext::LockedSlots(bench), 2);
    // The three open slots take indices 0 to 2, so the next one to unlock is index 3.
    EXPECT_EQ(Ext::FirstSlot(bench).Id, Trade::ProductAliasId("Slot.3"));

    StructureEntity& full = Station("Outdoor.Full", ::Stations::EStationType::Manufacture);
    // 2 - 2 - 1 - 1 would be -2, so the count has to stop at 0. There is no slot left to name
    // either, and asking for the first one throws.
    Slots(full, 2, 2, 1, 1); // more unlocked than locked
    EXPECT_EQ(Ext::LockedSlots(full), 0);
    EXPECT_THROW((void)Ext::FirstSlot(full), Platform::ArgumentOutOfRangeException);
}

} // namespace
} // namespace StructuresTest::StructureLookupsTest
