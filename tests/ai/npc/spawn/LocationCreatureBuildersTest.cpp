/*
 * Checks the builders that finish a creature spawned at a location point, by running one table of
 * cases through a single loop. Each case picks a builder, arranges the point, the order and the
 * agent, and says whether the builder should accept them. The loop asks Accepts first and calls
 * Build only after a yes, then lets the case inspect what changed. A new world is made per case,
 * since the builders leave their results on the agent and the point.
 */
#include "ai/npc/spawn/LocationCreatureBuilders.h"

#include "SpawnWorld.h"
#include "ai/npc/waypoints/WaypointsSetter.h"
#include "ecs/Game/GameEntity.h"
#include "platform/nav/ActiveNavigation.h"
#include "world/structures/keys/EPointType.h"
#include "world/structures/keys/EWaypointType.h"
#include "world/structures/keys/PointEntry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace SpawnTests {
namespace {

using Ecs::Games::EPointType;
using Ecs::Npc::ILocationCreatureBuilder;
using Ecs::Npc::Behaviours::WaypointPointEntry;
using Ecs::Structures::PointEntry;

// Holds the agent, the point and all the builders under test, though a case uses only one of them.
// Members are built in the order declared, so navigation must come before waypoints, and waypoints
// before route, which refers to it.
struct BuildersWorld : SpawnWorld {
    BuildersWorld() { agent.AddNpc(NpcId("Mutant")); }

    GameEntity& agent = *game.CreateEntity();
    StructureEntity& point = Point("Camp.Point", {3, 0, 4});
    Platform::Nav::ActiveNavigation navigation;
    Ecs::Npc::Behaviours::WaypointsSetter waypoints{database, levels, navigation, random};

    Ecs::Npc::TakeSpawnPointBuilder take;
    Ecs::Npc::MoveToRandomPointBuilder moveTo{random};
    Ecs::Npc::AngryAgentBuilder angry{game};
    Ecs::Npc::AgentSpawnSettingsBuilder settings;
    Ecs::Npc::AgentAlwaysVisibleBuilder visible;
    Ecs::Npc::AgentAssignWaypointsBuilder route{waypoints};
};

struct BuilderCase {
    const char* name;
    // A function, not a reference, because the table is written before any world exists; the loop
    // calls it with the world made for that case.
    std::function<ILocationCreatureBuilder&(BuildersWorld&)> builder;
    // Sets up the point, the order and the world; returns whether the builder should accept.
    std::function<bool(BuildersWorld&, CreatureSpawn&)> arrange;
    // May be null only where arrange returns false, since the loop moves on before calling it.
    std::function<void(BuildersWorld&)> check;
};

TEST(LocationCreatureBuilders, EachAcceptsItsPointsAndDoesItsPart) {
    // A single target leaves the random choice one possible outcome, so the check can name the
    // exact place.
    const std::vector<PointEntry> targets{{{7, 0, 7}, 0}};
    const std::vector<WaypointPointEntry> path{{{1, 0, 1}, 0.5f}, {{5, 0, 1}, 0}};
    const std::vector<BuilderCase> cases = {
        {"take: an ordinary point is occupied", [](BuildersWorld& w) -> ILocationCreatureBuilder& { return w.take; },
         [](BuildersWorld&, CreatureSpawn&) { return true; },
         [](BuildersWorld& w) { EXPECT_TRUE(w.point.isOccupied()); }},
        {"take: a spawner's point stays free", [](BuildersWorld& w) -> ILocationCreatureBuilder& { return w.take; },
         [](BuildersWorld& w, CreatureSpawn&) {
             // The list is empty, yet the point is refused: having the component is what marks a
             // spawner's point, not what the list holds.
             w.point.AddSpawnNpcList(std::make_shared<std::vector<NpcId>>());
             return false;
         },
         nullptr},
        {"move to: a point without targets", [](BuildersWorld& w) -> ILocationCreatureBuilder& { return w.moveTo; },
         [](BuildersWorld&, CreatureSpawn&) { return false; }, nullptr},
        {"move to: an empty target list", [](BuildersWorld& w) -> ILocationCreatureBuilder& { return w.moveTo; },
         [](BuildersWorld& w, CreatureSpawn&) {
             // Unlike the spawner's list, this one is judged by its contents: with no target to
             // choose from, the builder must refuse.
             w.point.AddNpcMoveToPoints(std::make_shared<std::vector<PointEntry>>());
             return false;
         },
         nullptr},
        {"move to: walks to a target", [](BuildersWorld& w) -> ILocationCreatureBuilder& { return w.moveTo; },
         [&](BuildersWorld& w, CreatureSpawn&) {
             w.point.AddNpcMoveToPoints(std::make_shared<std::vector<PointEntry>>(targets));
             // The agent starts as one that has already arrived at the point itself. The builder
             // must both replace the destination and clear the reached flag, or the agent would
             // count as arrived at a place it has not walked to.
             w.agent.AddDestination({3, 0, 4});
             w.agent.isDestinationReached(true);
             return true;
         },
         [](BuildersWorld& w) {
             EXPECT_EQ(w.agent.destination().Position, (Platform::Vector3{7, 0, 7}));
             EXPECT_FALSE(w.agent.isDestinationReached());
         }},
        {"angry with a player", [](BuildersWorld& w) -> ILocationCreatureBuilder& { return w.angry; },
         [](BuildersWorld& w, CreatureSpawn& spawn) {
             w.PlayerBody();
             spawn.IsAngry = true;
             return true;
         },
         [](BuildersWorld& w) {
             ASSERT_TRUE(w.agent.hasAngry());
             EXPECT_EQ(w.agent.angry().Target, InstanceId(9000));
         }},
        {"angry without a player", [](BuildersWorld& w) -> ILocationCreatureBuilder& { return w.angry; },
         [](BuildersWorld&, CreatureSpawn& spawn) {
             // The order is still accepted, so Build itself has to cope with there being no player
             // and leave the agent calm.
             spawn.IsAngry = true;
             return true;
         },
         [](BuildersWorld& w) { EXPECT_FALSE(w.agent.hasAngry()); }},
        {"not angry", [](BuildersWorld& w) -> ILocationCreatureBuilder& { return w.angry; },
         [](BuildersWorld& w, CreatureSpawn&) {
             // A player is present, so only the order's missing anger can keep the agent calm.
             // Accepts says yes here too; the decision is made in Build.
             w.PlayerBody();
             return true;
         },
         [](BuildersWorld& w) { EXPECT_FALSE(w.agent.hasAngry()); }},
        {"spawn settings", [](BuildersWorld& w) -> ILocationCreatureBuilder& { return w.settings; },
         [](BuildersWorld& w, CreatureSpawn&) {
             // An earlier group shows that the builder overwrites the component where one exists.
             // The new value is the group named in the order, and the spawn point is the point's
             // own name.
             w.agent.AddSpawnGroup("Old");
             return true;
         },
         [](BuildersWorld& w) {
             EXPECT_EQ(w.agent.spawnGroup().Value, "Camp");
             EXPECT_EQ(w.agent.spawnPoint().Value, "Camp.Point");
         }},
        {"always visible", [](BuildersWorld& w) -> ILocationCreatureBuilder& { return w.visible; },
         [](BuildersWorld& w, CreatureSpawn&) {
             w.point.isSpawnNpcAlwaysVisible(true);
             return true;
         },
         [](BuildersWorld& w) { EXPECT_TRUE(w.agent.isAlwaysVisible()); }},
        {"not always visible", [](BuildersWorld& w) -> ILocationCreatureBuilder& { return w.visible; },
         [](BuildersWorld&, CreatureSpawn&) { return false; }, nullptr},
        {"a route from the point's path", [](BuildersWorld& w) -> ILocationCreatureBuilder& { return w.route; },
         [&](BuildersWorld& w, CreatureSpawn&) {
             // The point carries its type, its path and the way to walk it; the case below without
             // any of these is refused.
             w.point.AddPointType(EPointType::Waypoints);
             w.point.AddWaypoint(path);
             w.point.AddWaypointType(Ecs::Games::EWaypointType::Loop);
             return true;
         },
         [&](BuildersWorld& w) {
             ASSERT_TRUE(w.agent.hasWaypoint());
             EXPECT_EQ(w.agent.waypoint().List, path);
         }},
        {"no route without a point type", [](BuildersWorld& w) -> ILocationCreatureBuilder& { return w.route; },
         [](BuildersWorld&, CreatureSpawn&) { return false; }, nullptr},
    };
    for (const BuilderCase& test : cases) {
        SCOPED_TRACE(test.name);
        BuildersWorld world;
        CreatureSpawn spawn = Order("Mutant", 1, "Camp");
        // Must run before Accepts, as it sets up the components and the order that Accepts reads.
        const bool accepts = test.arrange(world, spawn);
        ILocationCreatureBuilder& builder = test.builder(world);
        // In the test body a failed ASSERT ends the whole test, so the cases after it do not run.
        // An ASSERT inside a check leaves only that check.
        ASSERT_EQ(builder.Accepts(spawn, world.point, world.agent), accepts);
        if (!accepts) continue;
        builder.Build(spawn, world.point, world.agent);
        test.check(world);
    }
}

} // namespace
} // namespace SpawnTests
