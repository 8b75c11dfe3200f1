// The tutorial's world questions: zones, the first enemy, distances, station actions and the
// structure of a built building.

#include "ContextsFixture.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "world/structures/plan/LocationNavigator.h"

#include <vector>

namespace StructuresTest::LocationNavigatorTest {
namespace {

using namespace Ecs::Structures;

// Adds the building and umpire contexts to those of the base fixture and puts one navigator over
// all five. The helpers create only the components a question reads, so each test decides which
// part of the world is absent.
struct Navigator : ContextsFixture {
    // Registers the indices of the two contexts declared here before a test creates entities in
    // them; the enemy test later fetches an umpire record by id.
    Navigator() {
        buildings.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
    }

    GameEntity& Creature(const InstanceId& id, Platform::Vector3 position) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(id);
        entity.AddPosition(position);
        return entity;
    }
    // An enemy is two entities that share one id: the game entity carries the npc id and the
    // umpire record carries the dead flag. The kill question needs both, so the id must be the
    // same on each.
    GameEntity& CrazyTutorial(const InstanceId& id, bool dead) {
        GameEntity& enemy = Creature(id, {});
        enemy.AddNpc(LocationNavigator::CrazyTutorial);
        UmpireEntity& record = *umpire.CreateEntity();
        record.AddId(id);
        record.isDead(dead);
        return enemy;
    }
    // Visibility is taken as an int so that a test can pass 0 or a combination such as 2 | 8 = 10.
    // The target is the id of a structure, while the action gets a fresh id of its own.
    ActionsEntity& Action(const InstanceId& target, int visibility) {
        ActionsEntity& action = *actions.CreateEntity();
        action.AddId(Gaming::InstanceIdGenerator::GetNext());
        action.AddActionTarget(target);
        action.AddActionVisibility(static_cast<EActionVisibility>(visibility));
        return action;
    }
    StructureEntity& Station(const std::string& name, const Stations::StationId& station) {
        StructureEntity& entity = Structure(name, EStructureType::Station);
        entity.AddStation(station);
        return entity;
    }
    // Leaves out the structure target, which is the state of a building that is not built yet. A
    // test adds the target itself to make it a built one. Several buildings may share one building
    // id, as their instance ids differ.
    BuildingEntity& Building(const Ecs::Building::BuildingId& id) {
        BuildingEntity& entity = *buildings.CreateEntity();
        entity.AddId(Gaming::InstanceIdGenerator::GetNext());
        entity.AddBuildingId(id);
        return entity;
    }

    // The contexts have to stay above the navigator: members are constructed in declaration order,
    // and the navigator is given both of these.
    BuildingContext buildings;
    UmpireContext umpire;
    LocationNavigator navigator{{buildings, structures, actions, game, umpire}};
};

TEST_F(Navigator, TheNamesAndIdsTheStepsUse) {
    EXPECT_EQ(LocationNavigator::Bedroom, "MainHouse.GroundFloor.Bedroom");
    EXPECT_EQ(LocationNavigator::EnemyZone, LocationNavigator::Outdoor);
    // The zone tests below create their structure under this literal name and then ask for the
    // first enemy zone, so they rely on the constant having exactly this text.
    EXPECT_EQ(LocationNavigator::EnemyZoneFirst, "Outdoor.EnemyZone_1");
    EXPECT_EQ(LocationNavigator::DailyDropUnavailable, "Outdoor.CrateDrop#DailyDropUnavailable");
    EXPECT_EQ(LocationNavigator::CrazyTutorial.Value(), "CrazyTutorial");
    EXPECT_EQ(LocationNavigator::StationWorkBench.Value(), "Station.Workbench");
    EXPECT_EQ(LocationNavigator::BuildingDogHouse.Value(), "Station.DogHouse");
}

TEST_F(Navigator, OutdoorIsTheActiveFlagOfTheOutdoorAreaAndFalseWithoutOne) {
    EXPECT_FALSE(navigator.AreInOutdoor());
    // With no outdoor area the answer is false and nothing throws, even when an arrow is asked
    // for.
    EXPECT_FALSE(navigator.GoToOutdoor(true));
    StructureEntity& outdoor = Structure("Outdoor", EStructureType::Outdoor);
    EXPECT_FALSE(navigator.AreInOutdoor());
    outdoor.isActive(true);
    // The argument does not affect the answer: once the area is active both values give true.
    for (const bool setArrow : {true, false}) EXPECT_TRUE(navigator.GoToOutdoor(setArrow));
    EXPECT_TRUE(navigator.AreInOutdoor());
}

TEST_F(Navigator, AnEnemyZoneCountsWhenActiveWithItsSignalOn) {
    struct Case {
        bool exists;
        bool active;
        bool hasSignal;
        double signal;
        bool inside;
    };
    // The zone has to exist, be active and carry a signal of 1 within a small tolerance. The two
    // near-miss rows bracket that tolerance: a gap of 1e-9 still counts as on, a gap of 2e-7 does
    // not.
    const Case cases[] = {
        {false, false, false, 0.0, false},     // no zone of that name
        {true, false, true, 1.0, false},       // inactive although the signal is on
        {true, true, false, 0.0, false},       // active without a signal
        {true, true, true, 0.5, false},        // signal half-way
        {true, true, true, 1.0 - 1e-9, true},  // within the rounding error of on
        {true, true, true, 1.0 - 2e-7, false}, // just outside it
        {true, true, true, 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exists << c.active << c.hasSignal << c.signal);
        StructureEntity* zone = nullptr;
        if (c.exists) {
            zone = &Structure("Outdoor.EnemyZone_1", EStructureType::Outdoor);
            zone->isActive(c.active);
            if (c.hasSignal) zone->AddSignal(c.signal);
        }
        // The question without a name must agree with the one that names zone 1 in every row.
        EXPECT_EQ(navigator.AreInFirstEnemyZone(), c.inside);
        EXPECT_EQ(navigator.AreInEnemyZone("Outdoor.EnemyZone_1"), c.inside);
        // Removes the zone before the next row creates another with the same name; two at once
        // would leave it open which one the lookup finds. The first row creates none, hence the
        // null check.
        if (zone != nullptr) zone->Destroy();
    }
}

TEST_F(Navigator, SettingAZoneTurnsOnlyItsLockedBit) {
    StructureEntity& bare = Structure("Outdoor.EnemyZone_1", EStructureType::Outdoor);
    // The structure has no operate component yet, so closing the zone has to add one and not
    // merely change a bit.
    navigator.SetFirstEnemyZone(false);
    ASSERT_TRUE(bare.hasOperate());
    EXPECT_EQ(bare.operate().Type, EStructureOperate::Locked);
    navigator.SetFirstEnemyZone(true);
    // Opening clears the bit but keeps the component, which is why its value can still be read
    // here.
    EXPECT_EQ(bare.operate().Type, EStructureOperate::None);

    StructureEntity& fresh = Structure("Outdoor.EnemyZone_2", EStructureType::Outdoor);
    // Opening a zone that was never closed also adds the component, with no bits set.
    navigator.SetActiveZone("Outdoor.EnemyZone_2", true);
    ASSERT_TRUE(fresh.hasOperate());
    EXPECT_EQ(fresh.operate().Type, EStructureOperate::None);

    // Other bits stay as they are.
    fresh.ReplaceOperate(static_cast<EStructureOperate>(16 | 4 | 1));
    // Locked is the bit of value 4. Opening takes 21 (16 | 4 | 1) to 17, and closing below brings
    // back 21, so bits 16 and 1 survive both ways.
    navigator.SetActiveZone("Outdoor.EnemyZone_2", true);
    EXPECT_EQ(fresh.operate().Type, static_cast<EStructureOperate>(16 | 1));
    navigator.SetActiveZone("Outdoor.EnemyZone_2", false);
    EXPECT_EQ(fresh.operate().Type, static_cast<EStructureOperate>(16 | 4 | 1));

    // A missing zone is ignored.
    EXPECT_NO_THROW(navigator.SetActiveZone("Outdoor.Nowhere", false));
}

TEST_F(Navigator, TheFirstEnemyIsFoundOrTheLookUpThrows) {
    EXPECT_THROW(
        {
            try {
                // The inner try checks the message, then rethrows so that the outer EXPECT_THROW
                // still sees the exception and can check its type.
                navigator.GetCrazyTutorial();
            } catch (const Platform::Exception& error) {
                EXPECT_STREQ(error.what(), "No CrazyTutorial");
                throw;
            }
        },
        Platform::Exception);
    // The overload that takes a list throws on an empty one too.
    EXPECT_THROW(LocationNavigator::GetCrazyTutorial(std::vector<GameEntity*>{}), Platform::Exception);

    GameEntity& other = Creature(InstanceId(7), {});
    other.AddNpc(Ecs::Npc::NpcId("Dog"));
    GameEntity& enemy = CrazyTutorial(InstanceId(8), false);
    // The member form searches by npc id, so it passes over the dog although that was created
    // first.
    EXPECT_EQ(&navigator.GetCrazyTutorial(), &enemy);
    const std::vector<GameEntity*> candidates{&other, &enemy};
    // The static form returns the first candidate without looking at its npc id: here that is the
    // dog. A caller therefore has to filter the list beforehand.
    EXPECT_EQ(&LocationNavigator::GetCrazyTutorial(candidates), &other);
}

TEST_F(Navigator, TheFirstEnemyIsKilledWhenAbsentOrDead) {
    // No enemy at all counts as killed, so the answer is already true before one has appeared.
    EXPECT_TRUE(navigator.IsFirstEnemyKilled());
    CrazyTutorial(InstanceId(8), false);
    EXPECT_FALSE(navigator.IsFirstEnemyKilled());
    // Only the umpire record changes; the game entity stays in place, and the answer still turns
    // to true.
    GetEntityWithId(umpire, InstanceId(8))->isDead(true);
    EXPECT_TRUE(navigator.IsFirstEnemyKilled());
}

TEST_F(Navigator, TheStructureRadiusIsAHighlightedActionOfIt) {
    EXPECT_FALSE(navigator.AreInStructureRadius(InstanceId(404)));
    StructureEntity& chest = Structure("Outdoor.Chest");
    EXPECT_FALSE(navigator.AreInStructureRadius(chest.id().Value));
    Action(chest.id().Value, 0);
    ActionsEntity& second = Action(chest.id().Value, 0);
    // Two actions target the chest, but neither is highlighted, so having actions is not enough.
    EXPECT_FALSE(navigator.AreInStructureRadius(chest.id().Value));
    // One highlighted action among several is enough, and it need not be the first.
    second.isHighlighted(true);
    EXPECT_TRUE(navigator.AreInStructureRadius(chest.id().Value));
}

TEST_F(Navigator, DistancesCountThePointOnTheRadiusAsInside) {
    struct Case {
        Platform::Vector3 target;
        float radius;
        bool inside;
    };
    // The distance covers all three axes and is compared inclusively. The point (3, 0, 4) lies
    // sqrt(9 + 16) = 5 away, so a radius of 5 holds it and 4.99 does not; a height of -2 is within
    // 2.5 and one of 3 is not.
    const Case cases[] = {
        {{3, 0, 4}, 5.0f, true},   // exactly on the radius
        {{3, 0, 4}, 4.99f, false}, // just beyond it
        {{0, 0, 0}, 0.0f, true},   // the same point with no radius
        {{0, -2, 0}, 2.5f, true},  // height counts too
        {{0, 3, 0}, 2.5f, false},
    };
    // The player stands at the origin, the same centre the static check is given, so both
    // questions must give the same answer for a row.
    GameEntity& player = Creature(InstanceId(1), {});
    player.isPlayer(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y << "," << c.target.z << " r" << c.radius);
        EXPECT_EQ(LocationNavigator::AreInRadius(c.target, {}, c.radius), c.inside);
        // Targets of earlier rows stay in the context. The fresh id keeps each question on its own
        // row's target.
        GameEntity& target = Creature(Gaming::InstanceIdGenerator::GetNext(), c.target);
        EXPECT_EQ(navigator.PlayerAreInGameRadius(target.id().Value, c.radius), c.inside);
    }
    // An unknown id gives false however large the radius is.
    EXPECT_FALSE(navigator.PlayerAreInGameRadius(InstanceId(404), 100.0f));
}

TEST_F(Navigator, TheFirstActionOfAStationIsTheFirstWithNoVisibilityFlag) {
    const Stations::StationId workbench = LocationNavigator::StationWorkBench;
    EXPECT_EQ(navigator.GetFirstAction(workbench), nullptr);
    StructureEntity& first = Station("Base.Workbench1", workbench);
    StructureEntity& second = Station("Base.Workbench2", workbench);
    StructureEntity& campfire = Station("Base.Campfire", LocationNavigator::StationCampfire);
    // This action has no flag, yet the search for a workbench must not return it, because its
    // target is a station of another kind.
    Action(campfire.id().Value, 0);
    // Each value is non-zero, the last one being two flags together (10), so none of these actions
    // qualifies.
    for (const int flag : {1, 2, 4, 8, 2 | 8}) Action(first.id().Value, flag);
    Action(second.id().Value, 4);
    // Every action of every workbench carries some flag.
    EXPECT_EQ(navigator.GetFirstAction(workbench), nullptr);
    // It belongs to the second workbench, so the search has to go on past a first one whose
    // actions are all flagged.
    ActionsEntity& visible = Action(second.id().Value, 0);
    EXPECT_EQ(navigator.GetFirstAction(workbench), &visible);
}

TEST_F(Navigator, TheBuildingStructureComesFromTheFirstBuildingWithATarget) {
    const Ecs::Building::BuildingId kennel = LocationNavigator::BuildingDogHouse;
    EXPECT_EQ(navigator.GetFirstBuildingStructure(kennel), nullptr);
    Building(kennel); // not built yet: no target
    EXPECT_EQ(navigator.GetFirstBuildingStructure(kennel), nullptr);
    StructureEntity& house = Structure("Base.DogHouse", EStructureType::Station);
    // The unbuilt building from above still comes first and has no target, so the lookup must step
    // over it to reach this one.
    BuildingEntity& built = Building(kennel);
    built.AddStructureTarget(house.id().Value);
    BuildingEntity& later = Building(kennel);
    later.AddStructureTarget(house.id().Value);
    EXPECT_EQ(navigator.GetFirstBuildingStructure(kennel), &house);

    // The first target points at a destroyed structure: none, the later building is not tried.
    StructureEntity& other = Structure("Base.DogHouse2", EStructureType::Station);
    built.ReplaceStructureTarget(InstanceId(404));
    later.ReplaceStructureTarget(other.id().Value);
    EXPECT_EQ(navigator.GetFirstBuildingStructure(kennel), nullptr);
}

} // namespace
} // namespace StructuresTest::LocationNavigatorTest
