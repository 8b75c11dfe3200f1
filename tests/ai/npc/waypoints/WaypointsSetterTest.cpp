// Routes of spawned creatures over a test walkable mesh: the spawn point's path as it is, generated
// area routes and their steps, and the area meshes that give no route.

#include "ai/npc/waypoints/WaypointsSetter.h"
#include "ai/npc/waypoints/WaypointsHelper.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/WorldPose.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "support/core/ScriptedRandom.h"
#include "support/nav/FakeNavigation.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Games::EPointType;
using Ecs::Games::EWaypointType;
using Ecs::Npc::INpcLevelProvider;
using Ecs::Npc::NpcDatabase;
using Ecs::Npc::NpcEntry;
using Ecs::Npc::NpcId;
using Ecs::Npc::NpcParameters;
using Ecs::Npc::Behaviours::WaypointPointEntry;
using Ecs::Npc::Behaviours::WaypointsHelper;
using Ecs::Npc::Behaviours::WaypointsSetter;
using Ecs::Structures::PointEntry;
using Platform::Quaternion;
using Platform::Vector3;
namespace Nav = Platform::Nav;
using MeshPtr = std::shared_ptr<Platform::Engine::Mesh>;

// Gives level 1 for every creature, the level of the single parameter set in Database().
class FirstLevel final : public INpcLevelProvider {
public:
    std::int32_t GetLevel(const NpcId&) override { return 1; }
};

NpcDatabase Database() {
    NpcDatabase::Tables tables;
    NpcEntry walker;
    walker.Id = NpcId("Walker");
    auto parameters = std::make_shared<NpcParameters>();
    parameters->Level = 1;
    // The tests' distance limits follow from this value: a minimum step of 1.0 goes with a longest
    // step of 3.3.
    parameters->MinMovementDistance = 1.0f;
    // Comes back as the PauseTime of each generated route entry.
    parameters->IdleDuration = 2.5f;
    // The settings hold a shared pointer, so a test can change the values later through
    // Parameters().
    walker.Settings = {parameters};
    tables.List = {walker};
    return NpcDatabase(std::move(tables));
}

// A flat quad of the mesh's own coordinates, x from x0 to x1 and z from z0 to z1.
MeshPtr Quad(float x0, float z0, float x1, float z1) {
    auto mesh = std::make_shared<Platform::Engine::Mesh>();
    mesh->vertices = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// A 20 x 20 walkable floor from the origin, a separate 4 x 4 island at x 40, and the setter over them.
class WaypointsWorld : public testing::Test {
protected:
    WaypointsWorld()
        : service(std::make_unique<Support::Nav::FakeNavigationService>(world.host, world.Physics().Layers())),
          database(Database()), setter(database, levels, active, random) {
        // The active navigation gets a plain pointer while the fixture keeps the ownership, so the
        // destructor has to clear it.
        active.Service(service.get());
        Floor("Floor", 0, 0, 20, 20);
        Floor("Island", 40, 0, 4, 4);
        // The scan comes after both floors are in the world, so that the graph covers them. The
        // floor ends at x 20 and the island starts at x 40, which leaves no way across.
        service->Scan();
        service->Step();
        game.InitializeEntityIndices();
        structures.InitializeEntityIndices();
    }
    ~WaypointsWorld() override {
        // Cleared before the service is destroyed, or the active navigation would be left with a
        // dangling pointer.
        active.Service(nullptr);
        service.reset();
    }

    void Floor(const std::string& name, float x, float z, int width, int depth) {
        Nav::WalkableSurfaceBehaviour::AddGrid(world.Object(name, {x, 0, z}), width, depth, 1.0f);
    }
    // Returns the live entry of the database, not a copy: a change made here applies to routes
    // assigned afterwards in the same test.
    NpcParameters& Parameters() { return *database.GetNpc(NpcId("Walker")).Settings[0]; }

    GameEntity& Agent() {
        GameEntity& agent = *game.CreateEntity();
        agent.AddNpc(NpcId("Walker"));
        return agent;
    }
    // A spawn point with an area: the mesh in the shape object's frame, placed at position and yaw.
    StructureEntity& AreaPoint(MeshPtr mesh, const Vector3& position = {}, float yaw = 0,
                               std::vector<PointEntry> spawns = {}) {
        // The counter is raised here and read again for the point's name below, so shape and point
        // share a number and each call gets names of its own.
        Platform::Engine::SceneObject& shape = world.Object("Shape" + std::to_string(++_shapes), position);
        shape.LocalRotation(Quaternion::AngleAxis(yaw, Vector3::Up()));
        StructureEntity& point = *structures.CreateEntity();
        point.AddName("Spawn.Area" + std::to_string(_shapes));
        point.AddPointType(EPointType::Area);
        // The point refers to the shape object, from which the pose is read, while the mesh stays
        // in its own coordinates.
        point.AddWaypointArea(mesh, shape.GetRef());
        point.AddWaypointType(EWaypointType::Loop);
        // With no entries the component is left out altogether, which is how a test gets a route
        // that starts at the area itself.
        if (!spawns.empty()) point.AddSpawnPoints(std::make_shared<std::vector<PointEntry>>(std::move(spawns)));
        return point;
    }
    Nav::NodeHandle NodeAt(const Vector3& position) { return service->GetNearest(position).node; }

    // Members are built in this order and destroyed in reverse: the service needs the world's host
    // and layers, and the setter needs the database, levels, navigation and random source declared
    // above it.
    Support::Physics::TestWorld world;
    std::unique_ptr<Support::Nav::FakeNavigationService> service;
    Nav::ActiveNavigation active;
    FirstLevel levels;
    // The fixed seed makes the generated steps repeatable, which the tests that count successful
    // steps rely on.
    Platform::Engine::SeededRandom random{12345};
    NpcDatabase database;
    WaypointsSetter setter;
    GameContext game;
    StructureContext structures;

private:
    int _shapes = 0;
};

TEST_F(WaypointsWorld, PathModeGivesEachCreatureItsOwnLoopOfThePointsEntries) {
    const std::vector<WaypointPointEntry> path{{{1, 0, 1}, 0.5f}, {{5, 0, 1}, 0}, {{5, 0, 7}, 3}};
    StructureEntity& point = *structures.CreateEntity();
    point.AddPointType(EPointType::Waypoints);
    point.AddWaypoint(path);
    // Differs from the expected Loop on purpose: the creature's type is set by the path mode and
    // not copied from the point.
    point.AddWaypointType(EWaypointType::PingPong);

    GameEntity& first = Agent();
    GameEntity& second = Agent();
    setter.AssignWaypoints(first, &point);
    setter.AssignWaypoints(second, &point);
    for (GameEntity* agent : {&first, &second}) {
        ASSERT_TRUE(agent->hasWaypoint());
        EXPECT_EQ(agent->waypoint().List, path);
        EXPECT_EQ(agent->waypointType().Type, EWaypointType::Loop);
    }
    // The clean-up of a destroyed creature clears the lists it holds: nobody else's.
    first.waypoint().List.clear();
    first.Destroy();
    EXPECT_EQ(point.waypoint().List, path);
    EXPECT_EQ(point.waypointType().Type, EWaypointType::PingPong);
    EXPECT_EQ(second.waypoint().List, path);
}

TEST_F(WaypointsWorld, NoStructureNoPointTypeAndNoneGiveNoRoute) {
    GameEntity& agent = Agent();
    // The same creature goes through all three calls, so one check at the end shows that none of
    // them added a component.
    setter.AssignWaypoints(agent, nullptr);
    StructureEntity& bare = *structures.CreateEntity();
    setter.AssignWaypoints(agent, &bare);
    StructureEntity& none = *structures.CreateEntity();
    none.AddPointType(EPointType::None);
    setter.AssignWaypoints(agent, &none);
    EXPECT_FALSE(agent.hasWaypoint());
    EXPECT_FALSE(agent.hasWaypointType());
}

TEST_F(WaypointsWorld, AnUnknownPointTypeIsARangeErrorNamingTheValue) {
    StructureEntity& point = *structures.CreateEntity();
    point.AddPointType(static_cast<EPointType>(7));
    GameEntity& agent = Agent();
    // Caught by hand instead of with EXPECT_THROW, because the text is checked as well;
    // ParamName() carries the whole message with the number 7.
    try {
        setter.AssignWaypoints(agent, &point);
        FAIL() << "no error";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "Point type: '7' not found!");
    }
    // The error must leave the creature without a half-made route.
    EXPECT_FALSE(agent.hasWaypoint());
}

// The longest step is written out for each case because it isn't always the same multiple of the
// shortest.
struct RouteCase {
    const char* name;
    float minDistance;
    float maxDistance;
};

TEST_F(WaypointsWorld, AreaRoutesStepWithinTheDistanceBandOverReachableWalkablePlaces) {
    // The longest step is 3.3 times the shortest: 1.0 gives 3.3 and 4.0 gives 13.2. For 0.09 that
    // would be about 0.3, but so small a minimum is treated as zero and the limit becomes 20.
    const RouteCase cases[] = {
        {"ordinary step", 1.0f, 3.3f},
        {"step counted as zero: up to 20", 0.09f, 20.0f},
        {"long step", 4.0f, 13.2f},
    };
    for (const RouteCase& test : cases) {
        SCOPED_TRACE(test.name);
        Parameters().MinMovementDistance = test.minDistance;
        const Vector3 spawn{10, 0, 10};
        // The area keeps 1 unit away from the floor's edges, so its candidates have ground below
        // them.
        StructureEntity& point = AreaPoint(Quad(1, 1, 19, 19), {}, 0, {{spawn, 30.0f}});
        GameEntity& agent = Agent();
        setter.AssignWaypoints(agent, &point);

        ASSERT_TRUE(agent.hasWaypoint());
        EXPECT_EQ(agent.waypointType().Type, EWaypointType::Loop);
        const std::vector<WaypointPointEntry>& route = agent.waypoint().List;
        // A route has at most 30 entries. A step that finds no place adds none, so the count may
        // be lower, but not by much in an area this open.
        ASSERT_LE(route.size(), 30u);
        EXPECT_GT(route.size(), 20u) << "a roomy area finds most steps";
        const Nav::NodeHandle start = NodeAt(spawn);
        // Starting from the spawn point puts the first entry under the same distance limits as the
        // later ones.
        Vector3 previous = spawn;
        for (const WaypointPointEntry& entry : route) {
            const float step = (entry.Position - previous).Magnitude();
            EXPECT_GE(step, test.minDistance * 0.999f);
            EXPECT_LE(step, test.maxDistance * 1.001f);
            EXPECT_FLOAT_EQ(entry.PauseTime, 2.5f);
            const Nav::NNInfo nearest = service->GetNearest(entry.Position);
            EXPECT_LT(nearest.distance, 0.01f) << "a walkable place";
            EXPECT_TRUE(service->IsPathPossible(nearest.node, start));
            // The shape stands at the origin without a turn, so world positions can be tested
            // against the mesh directly.
            EXPECT_TRUE(WaypointsHelper::IsPointInMesh(*point.waypointArea().Area, entry.Position));
            previous = entry.Position;
        }
    }
}

TEST_F(WaypointsWorld, WithoutSpawnEntriesTheRouteStartsAtTheAreaAndStaysInItsOwnFrame) {
    // The area's mesh is authored round its own origin; the shape object moves and turns it.
    const Vector3 origin{10, 0, 10};
    // The yaw of 90 lays the mesh's long z side along the world's x axis, so the area covers x 4
    // to 16 and z 8 to 12.
    StructureEntity& point = AreaPoint(Quad(-2, -6, 2, 6), origin, 90);
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*point.waypointArea().RecalculateTransform.Get());
    GameEntity& agent = Agent();
    setter.AssignWaypoints(agent, &point);

    ASSERT_TRUE(agent.hasWaypoint());
    Vector3 previous = origin;
    for (const WaypointPointEntry& entry : agent.waypoint().List) {
        // Brought back into the mesh's frame, each entry must lie within the half sizes 2 and 6. A
        // route that ignored the turn would leave them.
        const Vector3 local = pose.InverseTransformPoint(entry.Position);
        EXPECT_LE(std::fabs(local.x), 2.001f);
        EXPECT_LE(std::fabs(local.z), 6.001f);
        EXPECT_LE((entry.Position - previous).Magnitude(), 3.301f);
        previous = entry.Position;
    }

    // Ahead along the turned area the wedge finds places: the first sampler agrees with the area.
    const WaypointsSetter::MeshData data = WaypointsSetter::CalculateArea(point.waypointArea().Area);
    for (int i = 0; i < 20; ++i) {
        // Heading 90 looks down the long side, where 6 units lie ahead and a step needs at most
        // 3.3. IsRandom marks a step of the fallback, so it must stay false here.
        const auto [found, step] =
            setter.RandomPointInBoundsWithMinDistance(data, origin, 90, 1.0f, NodeAt(origin), pose, 50);
        ASSERT_TRUE(found);
        EXPECT_FALSE(step.IsRandom) << i;
    }
}

TEST_F(WaypointsWorld, AheadStepsTurnByAtMostThirtyDegreesAndStayInTheLookWedge) {
    // From the centre of this area there are 10 units in every direction, more than the longest
    // step of 3.3, so each call has room ahead and must succeed.
    StructureEntity& point = AreaPoint(Quad(0, 0, 20, 20));
    const WaypointsSetter::MeshData data = WaypointsSetter::CalculateArea(point.waypointArea().Area);
    const Vector3 from{10, 0, 10};
    const float heading = 60.0f;
    for (int i = 0; i < 100; ++i) {
        const auto [found, step] =
            setter.RandomPointInBoundsWithMinDistance(data, from, heading, 1.0f, NodeAt(from), {}, 50);
        ASSERT_TRUE(found);
        EXPECT_FALSE(step.IsRandom);
        EXPECT_GE(step.EulerY, heading - 30.0f);
        EXPECT_LE(step.EulerY, heading + 30.0f);
        // The wedge is rebuilt from the heading the step reports, not from the one passed in, so
        // this also ties the returned EulerY to the returned position.
        const auto look = WaypointsSetter::GetLookTriangle(from, step.EulerY, 3.3f);
        EXPECT_TRUE(WaypointsHelper::IsPointInTriangle(look, step.Position));
        const float distance = (step.Position - from).Magnitude();
        EXPECT_GE(distance, 0.999f);
        EXPECT_LE(distance, 3.301f);
    }
}

TEST_F(WaypointsWorld, WithNothingAheadTheFallbackTurnsRoundByOneEightyGiveOrTakeFifty) {
    // The area lies only behind a creature at (10, 10) looking along +z.
    StructureEntity& point = AreaPoint(Quad(8.5f, 7.5f, 11.5f, 9.5f));
    const WaypointsSetter::MeshData data = WaypointsSetter::CalculateArea(point.waypointArea().Area);
    const Vector3 from{10, 0, 10};
    int found = 0;
    for (int i = 0; i < 50; ++i) {
        const auto [isFound, step] =
            setter.RandomPointInBoundsWithMinDistance(data, from, 0, 1.0f, NodeAt(from), {}, 50);
        // A call may run out of its attempts without a place. That is allowed, and the count below
        // limits how often.
        if (!isFound) continue;
        ++found;
        EXPECT_TRUE(step.IsRandom);
        // The turn is 180 plus or minus 50 from heading 0, hence 130 to 230; the angle isn't
        // wrapped into -180 to 180.
        EXPECT_GE(step.EulerY, 130.0f);
        EXPECT_LE(step.EulerY, 230.0f);
        EXPECT_LE(step.Position.z, 9.5f + 0.01f);
    }
    EXPECT_GT(found, 40);
}

TEST_F(WaypointsWorld, ACandidateOffTheMeshFindsTheWalkablePlaceWithinTwoAndAHalf) {
    // The area is a strip beside the floor's edge at x 20: its candidates have no ground of their own.
    StructureEntity& point = AreaPoint(Quad(20.5f, 5, 22, 15));
    const WaypointsSetter::MeshData data = WaypointsSetter::CalculateArea(point.waypointArea().Area);
    const Vector3 from{18, 0, 10};
    int found = 0;
    for (int i = 0; i < 30; ++i) {
        const auto [isFound, step] =
            setter.RandomPointInBoundsWithMinDistance(data, from, 90, 1.0f, NodeAt(from), {}, 50);
        if (!isFound) continue;
        ++found;
        EXPECT_LE(step.Position.x, 20.0f + 0.01f) << "the place is on the floor";
        // Candidates have an x of at least 20.5 and the walkable place may be 2.5 away at most, so
        // no result can lie below x 18.
        EXPECT_GE(step.Position.x, 20.5f - 2.5f - 0.01f);
    }
    EXPECT_GT(found, 20);

    // Beyond 2.5 of the edge nothing is found.
    StructureEntity& far = AreaPoint(Quad(22.6f, 5, 24, 15));
    const WaypointsSetter::MeshData farData = WaypointsSetter::CalculateArea(far.waypointArea().Area);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(setter.RandomPointInBoundsWithMinDistance(farData, from, 90, 1.0f, NodeAt(from), {}, 50).first);
    }
}

TEST_F(WaypointsWorld, WhenEveryStepFailsTheCreatureGetsNoRouteAndNothingIsLogged) {
    const struct {
        // In the first case the start itself is far from any floor. In the second both start and
        // area are walkable, and only the missing connection between them rules the steps out.
        const char* name;
        MeshPtr mesh;
        Vector3 spawn;
    } cases[] = {
        {"area off the walkable mesh", Quad(100, 100, 110, 110), {105, 0, 105}},
        {"area on an island the start cannot reach", Quad(40, 0, 44, 4), {10, 0, 10}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        StructureEntity& point = AreaPoint(test.mesh, {}, 0, {{test.spawn, 0}});
        GameEntity& agent = Agent();
        // Created after the setup, so that it holds only what the assignment logs.
        Platform::LogCapture log;
        setter.AssignWaypoints(agent, &point);
        EXPECT_FALSE(agent.hasWaypoint());
        EXPECT_FALSE(agent.hasWaypointType());
        // A sound mesh without a usable step is an ordinary outcome and stays silent, unlike a
        // mesh without surface, which gets a warning.
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(WaypointsWorld, AnAreaMeshWithoutSurfaceGivesNoRouteAndAWarningNamingTheSpawnPoint) {
    auto collinear = std::make_shared<Platform::Engine::Mesh>();
    collinear->vertices = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}};
    collinear->triangles = {0, 1, 2};
    auto badIndices = std::make_shared<Platform::Engine::Mesh>();
    badIndices->vertices = {{0, 0, 0}, {5, 0, 0}};
    // Index 2 names no vertex in a list of two, so the only triangle counts as area 0 and the
    // total is 0, as with the collinear mesh.
    badIndices->triangles = {0, 1, 2};
    const struct {
        const char* name;
        MeshPtr mesh;
    } cases[] = {
        {"no triangles", std::make_shared<Platform::Engine::Mesh>()},
        {"zero area", collinear},
        {"triangles naming no vertex", badIndices},
        {"no mesh", nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The spawn entry is on the floor, so the mesh is the only reason for the missing route.
        StructureEntity& point = AreaPoint(test.mesh, {}, 0, {{{10, 0, 10}, 0}});
        GameEntity& agent = Agent();
        Platform::LogCapture log;
        setter.AssignWaypoints(agent, &point);
        EXPECT_FALSE(agent.hasWaypoint());
        // ASSERT, because the next check reads the first line and needs one to exist.
        ASSERT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
        EXPECT_NE(log.Lines()[0].text.find("Spawn.Area"), std::string::npos) << log.Lines()[0].text;
    }
}

TEST_F(WaypointsWorld, APathIsValidOnlyToAReachableNodeWithinTwoAndAHalfOfTheCandidate) {
    const Nav::NodeHandle start = NodeAt({10, 0, 10});
    const Nav::NNInfo here = service->GetNearest({5, 0, 5});
    const Nav::NNInfo island = service->GetNearest({42, 0, 2});
    // Makes sure that both nodes exist, so that a false below comes from the rule under test and
    // not from a failed lookup.
    ASSERT_TRUE(here.Found());
    ASSERT_TRUE(island.Found());
    // The offsets go straight up, so height counts towards the distance. Exactly 2.5 is still
    // accepted and 2.51 is not.
    const struct {
        const char* name;
        Nav::NodeHandle start;
        Nav::NNInfo info;
        Vector3 candidate;
        bool valid;
    } cases[] = {
        {"on the mesh", start, here, here.position, true},
        {"exactly 2.5 away", start, here, here.position + Vector3{0, 2.5f, 0}, true},
        {"farther than 2.5", start, here, here.position + Vector3{0, 2.51f, 0}, false},
        {"unreachable island", start, island, island.position, false},
        {"no node for the candidate", start, Nav::NNInfo{}, here.position, false},
        {"no start node", Nav::NodeHandle{}, here, here.position, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(setter.IsPathValid(test.start, test.info, test.candidate), test.valid) << test.name;
    }
    // Without a service both calls must answer with a plain failure, even for nodes that were
    // valid a moment ago.
    active.Service(nullptr);
    EXPECT_FALSE(setter.IsPathValid(start, here, here.position)) << "no navigation service";
    EXPECT_FALSE(setter.GetNearest({5, 0, 5}).Found());
}

TEST(WaypointsSetterSampler, MeshPointsFoldBackIntoTheirTriangleAndFollowTheAreaWeights) {
    Ecs::Npc::NpcDatabase database = Database();
    FirstLevel levels;
    Nav::ActiveNavigation active;
    // Hands out the pushed numbers in order, so each call needs its draws queued beforehand: one
    // for the triangle, then two for the place in it.
    Support::Core::ScriptedRandom scripted;
    WaypointsSetter setter(database, levels, active, scripted);
    // One triangle A(0,0) B(1,0) C(1,1): the parallelogram's other half lies above the diagonal AC.
    auto triangle = std::make_shared<Platform::Engine::Mesh>();
    triangle->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    triangle->triangles = {0, 1, 2};
    const WaypointsSetter::MeshData one = WaypointsSetter::CalculateArea(triangle);

    const struct {
        float u, v;
        Vector3 expected;
    } folds[] = {{0.9f, 0.1f, {0.9f, 0, 0.1f}}, {0.1f, 0.9f, {0.9f, 0, 0.1f}}, {0.5f, 0.25f, {0.5f, 0, 0.25f}}};
    for (const auto& fold : folds) {
        scripted.PushFloat(0.2f); // the area draw
        scripted.PushFloat(fold.u);
        scripted.PushFloat(fold.v);
        const Vector3 point = setter.GetRandomPoint(one, false);
        EXPECT_NEAR(point.x, fold.expected.x, 1e-5f) << fold.u << "," << fold.v;
        EXPECT_NEAR(point.z, fold.expected.z, 1e-5f) << fold.u << "," << fold.v;
    }

    // The area draw picks the first triangle whose running sum exceeds it; none does: triangle 0.
    auto two = std::make_shared<Platform::Engine::Mesh>();
    two->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {10, 0, 0}, {13, 0, 0}, {13, 0, 3}};
    two->triangles = {0, 1, 2, 3, 4, 5};
    const WaypointsSetter::MeshData data = WaypointsSetter::CalculateArea(two); // areas 0.5 and 4.5
    // The draw is in units of area, with running sums of 0.5 and 5.0. 0.4 is below the first sum,
    // 0.6 only below the second, and 5.0 equals the total, so no sum exceeds it and triangle 0 is
    // taken.
    for (const auto& [draw, firstTriangle] : {std::pair{0.4f, true}, std::pair{0.6f, false}, std::pair{5.0f, true}}) {
        scripted.PushFloat(draw);
        scripted.PushFloat(0.5f);
        scripted.PushFloat(0.25f);
        const Vector3 point = setter.GetRandomPoint(data, false);
        // The first triangle ends at x 1 and the second starts at x 10, so any line between them
        // tells which was picked.
        EXPECT_EQ(point.x < 5.0f, firstTriangle) << draw;
    }

    // Halton mode: the sequence's x and z replace the two draws inside the triangle.
    scripted.PushFloat(0.2f);
    // The calls before this one passed false and left the sequence alone, so this is its first
    // point, (0.5, 1/3, 0.2).
    const Vector3 halton = setter.GetRandomPoint(one, true);
    EXPECT_NEAR(halton.x, 0.5f, 1e-5f);
    EXPECT_NEAR(halton.z, 0.2f, 1e-5f);
    EXPECT_NEAR(setter.Halton().CurrentPosition.x, 0.5f, 1e-6f);
    // Three folds and three area draws took three numbers each and the Halton call took one, 19 in
    // all. This shows that Halton mode still draws the triangle at random but nothing more.
    EXPECT_EQ(scripted.FloatCalls(), 1 + 3 * 3 + 3 * 3);
}

TEST(WaypointsSetterSampler, RandomMeshPointsAreUniformOverTheArea) {
    Ecs::Npc::NpcDatabase database = Database();
    FirstLevel levels;
    Nav::ActiveNavigation active;
    Platform::Engine::SeededRandom random(99);
    WaypointsSetter setter(database, levels, active, random);
    // A 1 x 1 triangle and a 3 x 1 rectangle of two triangles: a quarter and three quarters of the area.
    auto mesh = std::make_shared<Platform::Engine::Mesh>();
    // The triangle has the legs 1 and 2 and so the area 1, against 3 for the rectangle. Picking
    // among the three triangles evenly would put a third of the points in it instead of a quarter.
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 2}, {5, 0, 0}, {8, 0, 0}, {8, 0, 1}, {5, 0, 1}};
    mesh->triangles = {0, 1, 2, 3, 4, 5, 3, 5, 6};
    const WaypointsSetter::MeshData data = WaypointsSetter::CalculateArea(mesh);
    int inFirst = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const Vector3 point = setter.GetRandomPoint(data, false);
        // (0.3, 0.5) lies inside the first triangle, so the small pull towards it absorbs rounding
        // at that triangle's edges. For the rectangle the pull may lead out over the left side,
        // which is why the unmoved point is accepted as well.
        ASSERT_TRUE(WaypointsHelper::IsPointInMesh(*mesh, point * 0.9999f + Vector3{0.3f, 0, 0.5f} * 0.0001f) ||
                    WaypointsHelper::IsPointInMesh(*mesh, point))
            << point.x << " " << point.z;
        if (point.x < 2.0f) ++inFirst;
    }
    // For 4000 even draws the share has a standard deviation of about 0.007, so 0.03 allows more
    // than four of them and still tells a quarter from a third.
    EXPECT_NEAR(static_cast<float>(inFirst) / draws, 0.25f, 0.03f);
}

} // namespace
