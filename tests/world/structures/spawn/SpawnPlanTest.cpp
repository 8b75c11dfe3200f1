// Spawn structures read from a plan and linked: what each kind and child writes on its structure,
// and the plan faults they refuse.

#include "SpawnFixture.h"

#include "core/scene/ShapeCreator.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/LayerTable.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/plan/StructureTransforms.h"
#include "world/structures/spawn/SpawnChildBehaviours.h"
#include "world/structures/spawn/SpawnPointBehaviours.h"

#include <gmock/gmock.h>

#include <optional>
#include <span>
#include <vector>

namespace SpawnTests {
namespace {

using Ecs::Games::EPointType;
using Ecs::Umpire::ETeam;
using Platform::Quaternion;
using Platform::Vector3;

// Spawn objects stand at (10, 0, 0) turned 90 degrees, so that local and world points differ.
const Vector3 Place{10.0f, 0.0f, 0.0f};
// At a quarter turn an offset along one ground axis comes out along the other, so a point that was
// moved but not turned is noticed.
constexpr float Turn = 90.0f;

// Turns first and moves second. The local (0, 0, 1) becomes (1, 0, 0) by the turn and (11, 0, 0)
// by the move.
Vector3 World(const Vector3& local) { return Place + Quaternion::AngleAxis(Turn, Vector3::Up()) * local; }

// Turning by a quaternion leaves small rounding errors, so the axes are compared within a
// tolerance.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

void ExpectPoints(const std::vector<PointEntry>& actual, const std::vector<PointEntry>& expected) {
    // The sizes must agree before the loop reads both lists by the same index. A failure here
    // leaves this helper only; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(actual[i].Position, expected[i].Position);
        EXPECT_NEAR(actual[i].Angle, expected[i].Angle, 1e-3f);
    }
}

// Both arguments go into the JSON as they are. The extra text follows the value of "Settings", so
// it has to start with a comma when it is not empty.
std::string SpawnObject(const std::string& settings, const std::string& extra = {}) {
    return R"({"Kind": "NpcPosition", "Name": "Den", "Position": [10, 0, 0], "Angle": 90, "Settings": )" + settings +
           extra + "}";
}

struct LinkCase {
    const char* name;
    const char* settings;
    // The named creature, or empty for a point that admits teams.
    const char* npc;
    // Compared only in rows without a named creature, since a point for one creature gets no owner
    // team.
    ETeam owner;
    std::optional<std::string> group;
    EPointType pointType;
    std::vector<PointEntry> points;
};

// Each row is read, built and linked in a fixture of its own, so no structure is left over from
// another row.
class SpawnPointLinkTest : public SpawnFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SpawnPointLinkTest, WritesAdmissionPositionsAndMovement) {
    const LinkCase& row = GetParam();
    Plan(SpawnObject(row.settings));
    StructureEntity& den = Link("Den");

    // Naming a creature and admitting teams exclude each other: the structure has either Npc or
    // OwnerTeam, never both in these rows.
    const bool unique = std::string(row.npc).size() > 0;
    ASSERT_EQ(den.hasNpc(), unique);
    if (unique) {
        EXPECT_EQ(den.npc().Id.Value(), row.npc);
    }
    ASSERT_EQ(den.hasOwnerTeam(), !unique);
    if (!unique) {
        EXPECT_EQ(den.ownerTeam().Flags, row.owner);
    }
    // The row "Unique" gives a group in its settings and still expects none, because a named
    // creature leaves no use for one.
    ASSERT_EQ(den.hasSpawnGroup(), row.group.has_value());
    if (row.group) {
        EXPECT_EQ(den.spawnGroup().Value, *row.group);
    }

    ASSERT_TRUE(den.hasSpawnPoints());
    ExpectPoints(*den.spawnPoints().List, row.points);
    // -1 means that no point has been drawn yet, so the first draw of a queue gives entry 0.
    EXPECT_EQ(den.lastSpawnPoint().Value, -1);

    ASSERT_TRUE(den.hasPointType());
    EXPECT_EQ(den.pointType().Type, row.pointType);
    // The point type and the components must agree: Waypoints comes with a path, Area with an
    // area, and None with neither of them nor a waypoint type.
    EXPECT_EQ(den.hasWaypoint(), row.pointType == EPointType::Waypoints);
    EXPECT_EQ(den.hasWaypointArea(), row.pointType == EPointType::Area);
    EXPECT_EQ(den.hasWaypointType(), row.pointType != EPointType::None);
    if (den.hasWaypointType()) {
        EXPECT_EQ(den.waypointType().Type, Ecs::Games::EWaypointType::Loop);
    }
}

// What a point without "Points" of its own spawns at: its own place and heading. Defined after
// Place, which has to be initialised first.
const std::vector<PointEntry> Own{{Place, Turn}};

// Settings without a team admit Alpha, and several teams are joined as bits of one value. In the
// row "Points" an entry's angle is added to the object's: 90 + 45 = 135, and an entry without an
// angle keeps 90. The local (1, 0, 2) ends at (12, 0, -1) and (0, 0, -3) at (7, 0, 0). An area may
// be given as triangles or as an outline; both lead to the same point type.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SpawnPointLinkTest,
    ::testing::Values(LinkCase{"Unique", R"({"Unique": true, "Npc": "Ellie", "Group": "Ignored"})", "Ellie", ETeam::Any,
                               std::nullopt, EPointType::None, Own},
                      LinkCase{"Group", R"({"Group": "Bandits", "Team": ["Mutants", "Animals"]})", "",
                               static_cast<ETeam>(static_cast<int>(ETeam::Mutants) | static_cast<int>(ETeam::Animals)),
                               std::string("Bandits"), EPointType::None, Own},
                      LinkCase{"NoGroupDefaultTeam", "{}", "", ETeam::Alpha, std::nullopt, EPointType::None, Own},
                      LinkCase{"Points",
                               R"({"Points": [{"Position": [1, 0, 2], "Angle": 45}, {"Position": [0, 0, -3]}]})",
                               "",
                               ETeam::Alpha,
                               std::nullopt,
                               EPointType::None,
                               {{World({1.0f, 0.0f, 2.0f}), Turn + 45.0f}, {World({0.0f, 0.0f, -3.0f}), Turn}}},
                      LinkCase{"Path", R"({"Waypoint": [{"Position": [0, 0, 1], "PauseTime": 2}]})", "", ETeam::Alpha,
                               std::nullopt, EPointType::Waypoints, Own},
                      LinkCase{"Area", R"({"IsWaypoint": false, "Area": [[0, 0, 0], [1, 0, 0], [0, 0, 1]]})", "",
                               ETeam::Alpha, std::nullopt, EPointType::Area, Own},
                      LinkCase{"Outline", R"({"IsWaypoint": false, "Outline": [[0, 0, 0], [1, 0, 0], [0, 0, 1]]})", "",
                               ETeam::Alpha, std::nullopt, EPointType::Area, Own},
                      // The flag chooses which of the two counts; the other is never a fallback.
                      LinkCase{"AreaWhileWaypoint", R"({"Area": [[0, 0, 0], [1, 0, 0], [0, 0, 1]]})", "", ETeam::Alpha,
                               std::nullopt, EPointType::None, Own},
                      LinkCase{"PathWhileArea", R"({"IsWaypoint": false, "Waypoint": [{"Position": [0, 0, 1]}]})", "",
                               ETeam::Alpha, std::nullopt, EPointType::None, Own}),
    [](const ::testing::TestParamInfo<LinkCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SpawnFixture, APathAndAnAreaArePlacedInTheWorld) {
    // The comma joins the two objects into one list. Den is moved and turned to show the path's
    // placement, while Field stays at the origin.
    Plan(SpawnObject(R"({"Waypoint": [{"Position": [0, 0, 1], "PauseTime": 2}, {"Position": [3, 0, 0]}]})") + "," +
         R"({"Kind": "NpcPosition", "Name": "Field", "Settings": {"IsWaypoint": false,
             "Area": [[0, 0, 0], [4, 0, 0], [0, 0, 4], [4, 0, 0], [4, 0, 4], [0, 0, 4]]}})");
    StructureEntity& den = Link("Den");
    const auto& path = den.waypoint().List;
    ASSERT_EQ(path.size(), 2u);
    // The first point lands at (11, 0, 0) and the second at (10, 0, -3).
    ExpectNear(path[0].Position, World({0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(path[0].PauseTime, 2.0f);
    ExpectNear(path[1].Position, World({3.0f, 0.0f, 0.0f}));
    // A point without "PauseTime" is passed without a pause.
    EXPECT_EQ(path[1].PauseTime, 0.0f);

    StructureEntity& field = Link("Field");
    ASSERT_NE(field.waypointArea().Area, nullptr);
    // The two triangles share two corners, and each is listed twice. All six points stay separate
    // vertices, so vertices and indices both number six.
    EXPECT_EQ(field.waypointArea().Area->vertices.size(), 6u);
    EXPECT_EQ(field.waypointArea().Area->GetTriangles(0).size(), 6u);
    ASSERT_NE(field.waypointArea().RecalculateTransform.Get(), nullptr);
}

// The triangles' total surface, and that each faces up (clockwise seen from above).
float UpwardArea(const Platform::Engine::Mesh& mesh) {
    // The indices are taken in threes; each value is a place in the vertex list.
    const std::span<const std::int32_t> triangles = mesh.GetTriangles(0);
    float total = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3& a = mesh.vertices[static_cast<std::size_t>(triangles[i])];
        const Vector3& b = mesh.vertices[static_cast<std::size_t>(triangles[i + 1])];
        const Vector3& c = mesh.vertices[static_cast<std::size_t>(triangles[i + 2])];
        // Half the y of the cross product is the triangle's signed area seen from above. The
        // corners (0, 0, 0), (0, 0, 1), (1, 0, 0) give 0.5; swapping the last two gives -0.5 and
        // fails the check.
        const float up = Vector3::Cross(b - a, c - a).y * 0.5f;
        EXPECT_GT(up, 0.0f) << "triangle " << i / 3 << " faces down or has no surface";
        total += up;
    }
    return total;
}

// An outline is triangulated by the area's shape, on the spawn point and on an AreaPoints child
// alike; the shape's object is the area's frame.
TEST_F(SpawnFixture, AnOutlineIsTriangulatedByItsShape) {
    // An L of 6 points, clockwise from above (the shape turns it round), its notch at (1..2, 1..2).
    Plan(R"({"Kind": "NpcPosition", "Name": "Yard", "Position": [10, 0, 0], "Settings": {"IsWaypoint": false,
             "Outline": [[0, 0, 0], [0, 0, 2], [1, 0, 2], [1, 0, 1], [2, 0, 1], [2, 0, 0]]}},
            {"Kind": "Props", "Name": "Pen", "Children": [
              {"Kind": "AreaPoints", "Outline": [[0, 0, 0], [0, 0, 3], [3, 0, 3], [3, 0, 0]]}]})");
    // The outline's points are local to the object, which stands 10 along x.
    StructureEntity& yard = Link("Yard");
    ASSERT_EQ(yard.pointType().Type, EPointType::Area);
    const auto& area = yard.waypointArea();
    ASSERT_NE(area.Area, nullptr);
    EXPECT_EQ(area.Area->vertices.size(), 6u);
    // A simple outline of n points is cut into n - 2 triangles: 6 points give 4 triangles, which
    // is 12 indices.
    EXPECT_EQ(area.Area->GetTriangles(0).size(), 12u);
    // The L is a square of 2 by 2 without a notch of 1 by 1, so its surface is 4 - 1 = 3. A
    // triangle laid across the notch would change the sum.
    EXPECT_NEAR(UpwardArea(*area.Area), 3.0f, 1e-5f);
    const Platform::Engine::SceneObject* frame = area.RecalculateTransform.Get();
    ASSERT_NE(frame, nullptr);
    // The frame is the shape's own object, recognised by the ShapeCreator on it, and it stands
    // where the spawn point does.
    EXPECT_NE(frame->GetBehaviour<Zelk::Shapes::ShapeCreator>(), nullptr);
    ExpectNear(Platform::Engine::PoseOf(*frame).position, Place);

    // Pen is of another kind and has its area from a child, yet it gets the same components as a
    // spawn point with an outline in its settings.
    StructureEntity& pen = Link("Pen");
    ASSERT_EQ(pen.pointType().Type, EPointType::Area);
    ASSERT_NE(pen.waypointArea().Area, nullptr);
    // Four points give two triangles, so six indices, with a surface of 3 * 3 = 9.
    EXPECT_EQ(pen.waypointArea().Area->GetTriangles(0).size(), 6u);
    EXPECT_NEAR(UpwardArea(*pen.waypointArea().Area), 9.0f, 1e-5f);
}

// Triangles given as such fill the shape's mesh and are kept as they are, not rebuilt from an outline.
TEST_F(SpawnFixture, GivenTrianglesAreKeptAsTheShapesMesh) {
    // These corners run the other way round from what UpwardArea() accepts (its measure would be
    // -0.5), so the test would notice if the triangle were turned over.
    Plan(R"({"Kind": "Props", "Name": "Pen", "Children": [
              {"Kind": "AreaPoints", "Area": [[0, 0, 0], [1, 0, 0], [0, 0, 1]]}]})");
    StructureEntity& pen = Link("Pen");
    ASSERT_NE(pen.waypointArea().Area, nullptr);
    EXPECT_EQ(pen.waypointArea().Area->vertices,
              (std::vector<Vector3>{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}));
    // The indices simply count the given points in their order.
    EXPECT_THAT(pen.waypointArea().Area->GetTriangles(0), ::testing::ElementsAre(0, 1, 2));
}

// An outline that crosses itself gives its shape an empty mesh: the area holds nowhere to go, and
// the route generator refuses such an area rather than sampling it.
TEST_F(SpawnFixture, ACrossingOutlineGivesAnEmptyArea) {
    // The first edge runs from (0, 0) to (1, 1) on the ground and the third from (1, 0) to (0, 1),
    // so they cross in the middle.
    Plan(SpawnObject(R"({"IsWaypoint": false, "Outline": [[0, 0, 0], [1, 0, 1], [1, 0, 0], [0, 0, 1]]})"));
    StructureEntity& den = Link("Den");
    // The component and the mesh are there even so. Code that uses an area must therefore test for
    // an empty mesh; a check for null does not catch this case.
    ASSERT_TRUE(den.hasWaypointArea());
    ASSERT_NE(den.waypointArea().Area, nullptr);
    EXPECT_TRUE(den.waypointArea().Area->vertices.empty());
    EXPECT_TRUE(den.waypointArea().Area->GetTriangles(0).empty());
}

// Exact always gives the one point of an empty list, the spawn point's own place, unmoved.
TEST_F(SpawnFixture, ExactWithoutPointsSpawnsAtItsOwnPlace) {
    Plan(SpawnObject(R"({"SpawnMode": "Exact"})"));
    StructureEntity& den = Link("Den");
    EXPECT_EQ(den.spawnMode().Value, ESpawnMode::Exact);
    // Several draws in a row must give the same point, so neither chance nor a moving queue
    // position plays a part.
    for (int i = 0; i < 3; ++i) {
        const PointEntry point = StructureContextExtension::GetSpawnPoint(den, 1.0f, random);
        ExpectNear(point.Position, Place);
        EXPECT_NEAR(point.Angle, Turn, 1e-3f);
    }
    // Exact must not touch the random source at all; nothing was pushed for it here.
    EXPECT_EQ(random.IntCalls() + random.FloatCalls(), 0);
}

TEST_F(SpawnFixture, ChildrenWriteTheirComponents) {
    // A child is written as a bare name when it needs no settings and as an object with "Kind"
    // when it has some. Den carries one set of children and Nest another, since some of them write
    // the same components.
    Plan(R"({"Kind": "NpcPosition", "Name": "Den", "Position": [10, 0, 0], "Angle": 90, "Children": [
              "SpawnPoint",
              {"Kind": "SpawnPoints", "SpawnMode": "Queue", "Points": [{"Position": [1, 0, 0], "Angle": 30}]},
              {"Kind": "SpawnGroup", "Group": "Wolves", "Team": ["Animals"]},
              {"Kind": "Team", "Team": ["Mutants"]},
              "SleepingNpcSpawnPoint",
              "IgnoreCameraFrustumVisibility",
              {"Kind": "NpcStartLongAnimation", "Animation": "Sleeping_1", "IsLooped": true},
              {"Kind": "SpawnNpcMoveToPoint", "Points": [{"Position": [0, 0, 3], "Angle": 10}]},
              "Stage",
              {"Kind": "SpawnNpcFromStructure", "NpcList": ["Wolf", "Walker"], "SpawnEveryTime": 5,
               "NpcCount": 2, "LoopCount": -1, "IsAngry": true},
              {"Kind": "LockSpawnNpc", "Type": "Signal", "IsLock": false, "Signal": 1}]},
            {"Kind": "Props", "Name": "Nest", "Children": [
              {"Kind": "Npc", "Id": "Dog"},
              {"Kind": "Waypoints", "Path": [{"Position": [2, 0, 0], "PauseTime": 1}]},
              {"Kind": "AreaPoints", "Area": [[0, 0, 0], [1, 0, 0], [0, 0, 1]]},
              "SpawnPoints"]})");
    StructureEntity& den = Link("Den");
    EXPECT_EQ(den.spawnMode().Value, ESpawnMode::Queue);
    // The child's angle is the final heading: 30 stays 30 although the object is turned by 90.
    // This differs from "Points" in the settings, where the two angles are added. The position is
    // placed through the object in both cases.
    ExpectPoints(*den.spawnPoints().List, {{World({1.0f, 0.0f, 0.0f}), 30.0f}});
    EXPECT_EQ(den.ownerTeam().Flags, ETeam::Animals);
    EXPECT_EQ(den.spawnGroup().Value, "Wolves");
    EXPECT_EQ(den.team().Value, ETeam::Mutants);
    EXPECT_TRUE(den.isSleeping());
    EXPECT_TRUE(den.isIgnoreCameraFrustumVisibility());
    EXPECT_EQ(den.startLongAnimationOnSpawn().Value, Ecs::Humans::Enums::EHumanAnimatorLongAction::Sleeping_1);
    EXPECT_TRUE(den.startLongAnimationOnSpawn().IsLooped);
    // Move-to points follow the same rule as the child's spawn points: the place becomes (13, 0,
    // 0) while the angle stays 10.
    ExpectPoints(*den.npcMoveToPoints().List, {{World({0.0f, 0.0f, 3.0f}), 10.0f}});
    // The bare name "Stage" gives the default stage.
    EXPECT_EQ(den.stage().Value, EStructureStage::Default);
    ASSERT_EQ(den.spawnNpcList().List->size(), 2u);
    EXPECT_EQ((*den.spawnNpcList().List)[1].Value(), "Walker");
    EXPECT_EQ(den.spawnEveryTime().Value, 5.0f);
    // The last time and the loop index are not in the plan; linking starts both at 0.
    EXPECT_EQ(den.spawnLastTime().Value, 0.0f);
    EXPECT_EQ(den.spawnNpcCount().Value, 2);
    // -1 stands for a spawner without end and is passed on unchanged.
    EXPECT_EQ(den.spawnLoopCount().Value, -1);
    EXPECT_EQ(den.spawnLoopIndex().Value, 0);
    EXPECT_TRUE(den.isSpawnAngryNpc());
    // The lock names signal 1 while the structure's signal starts at 0, so the structure is locked
    // as soon as it is linked.
    EXPECT_TRUE(den.isLockSpawnNpc());
    EXPECT_EQ(den.signal().Value, 0.0);
    // The creatures of the spawner's list do not make the point one for a named creature; that
    // takes an Npc child.
    EXPECT_FALSE(den.hasNpc());

    StructureEntity& nest = Link("Nest");
    EXPECT_EQ(nest.npc().Id.Value(), "Dog");
    // As with the settings, a named creature goes without an owner team.
    EXPECT_FALSE(nest.hasOwnerTeam());
    // The flag appears only where its child is listed, so Nest must not have it.
    EXPECT_FALSE(nest.isIgnoreCameraFrustumVisibility());
    // The last movement child wins.
    EXPECT_EQ(nest.pointType().Type, EPointType::Area);
    // The path is still on the structure although the area came later. The point type, not the
    // presence of a component, says which of the two counts.
    ASSERT_EQ(nest.waypoint().List.size(), 1u);
    // Nest stands unturned at the origin, so its local and world points are equal.
    ExpectNear(nest.waypoint().List[0].Position, {2.0f, 0.0f, 0.0f});
    EXPECT_NE(nest.waypointArea().Area, nullptr);
    // SpawnPoints without entries: the object's own place and heading.
    ExpectPoints(*nest.spawnPoints().List, {{Vector3{}, 0.0f}});
    // Without a "SpawnMode" the points are drawn at random.
    EXPECT_EQ(nest.spawnMode().Value, ESpawnMode::Random);
}

TEST_F(SpawnFixture, RandomQueueIsShuffledOnceAtLink) {
    Plan(R"({"Kind": "NpcPosition", "Name": "Den", "Children": [{"Kind": "SpawnPoints", "SpawnMode": "RandomQueue",
              "Points": [{"Position": [1, 0, 0]}, {"Position": [2, 0, 0]}, {"Position": [3, 0, 0]}]}]})");
    // The first item changes places with the third, then with the second, then stays.
    random.PushInt(2);
    // By x, the list [1, 2, 3] becomes [3, 2, 1] with the 2, then [2, 3, 1] with the 1, and the 0
    // changes nothing.
    random.PushInt(1);
    random.PushInt(0);
    StructureEntity& den = Link("Den");
    // All three numbers are used up while linking, before any point is asked for.
    EXPECT_EQ(random.IntCalls(), 3);
    const auto& points = *den.spawnPoints().List;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].Position.x, 2.0f);
    EXPECT_EQ(points[1].Position.x, 3.0f);
    EXPECT_EQ(points[2].Position.x, 1.0f);

    // Queue draws walk the shuffled list and never shuffle again.
    for (float x : {2.0f, 3.0f, 1.0f, 2.0f}) {
        // Two floats of 0 are scripted for each draw, so the point is expected at its listed x.
        random.PushFloat(0.0f);
        random.PushFloat(0.0f);
        // The position in the queue runs from -1 to 0, 1 and 2 and then starts over, so the fourth
        // draw gives the first point again.
        EXPECT_NEAR(StructureContextExtension::GetSpawnPoint(den, 1.0f, random).Position.x, x, 1e-4f);
        // The count stays at the three ints of the link, so starting over does not shuffle anew.
        EXPECT_EQ(random.IntCalls(), 3);
    }
    // Four draws from three points end on entry 0.
    EXPECT_EQ(den.lastSpawnPoint().Value, 0);
}

TEST_F(SpawnFixture, RandomQueueWithoutARandomSourceIsRefusedAtLink) {
    // Built by hand instead of through Plan(), which would pass the fixture's random source along.
    content = Read(
        R"({"Kind": "NpcPosition", "Name": "Den", "Children": [{"Kind": "SpawnPoints", "SpawnMode": "RandomQueue"}]})");
    root = &scene.CreateObject("City");
    // Reading and building still succeed with empty services; the refusal comes at the link, where
    // the shuffle would take place.
    content.Build(
        *root, world, scheduler, [] { return nullptr; }, "Test.plan.json", PlanObjectServices{});
    // The child lists no points here, so the missing random source is refused even when there is
    // nothing to shuffle.
    EXPECT_THROW(Link("Den"), Platform::Exception);
}

TEST_F(SpawnFixture, EachKindMakesItsBehaviour) {
    Plan(R"({"Kind": "StartingPosition", "Name": "Start"},
            {"Kind": "NpcPosition", "Name": "Plain"},
            {"Kind": "NpcPosition", "Name": "Alarm", "Settings": {"Behaviour": "AlarmSpawnPoint"}},
            {"Kind": "NpcPosition", "Name": "Old", "Settings": {"Behaviour": "ObsoleteEnemyPosition", "Group": "G"}},
            {"Kind": "NpcPosition", "Name": "RaidIdle", "Settings": {"Behaviour": "RaidSpawnPoint"}},
            {"Kind": "NpcPosition", "Name": "RaidSet", "Settings": {"Behaviour": "RaidSpawnPoint", "IsInitialized": true}},
            {"Kind": "ClosedSpawner", "Name": "Gate", "Settings": {"Size": [2, 4, 6]}})");
    // A pointer cast gives null for a behaviour of another type, so a wrong kind fails the check
    // instead of throwing.
    EXPECT_NE(dynamic_cast<StartingPositionBehaviour*>(&Behaviour("Start")), nullptr);
    EXPECT_NE(dynamic_cast<StructureBehaviour*>(&Behaviour("Plain")), nullptr);
    EXPECT_NE(dynamic_cast<ObsoleteEnemyPositionBehaviour*>(&Behaviour("Old")), nullptr);

    StructureEntity& start = Link("Start");
    // A starting position is linked like the others but takes none of the components of a spawn
    // point.
    EXPECT_FALSE(start.hasOperate());
    EXPECT_FALSE(start.hasSpawnPoints());

    StructureEntity& alarm = Link("Alarm");
    // An alarm point has its spawn points from the start and is held back by being locked.
    EXPECT_TRUE(alarm.isLocked());
    EXPECT_TRUE(alarm.hasSpawnPoints());

    EXPECT_EQ(Link("Old").spawnGroup().Value, "G");

    // A cast to a reference throws when the type is wrong. The behaviour is kept because its mesh
    // is looked at after the link.
    auto& idleBehaviour = dynamic_cast<RaidSpawnPointBehaviour&>(Behaviour("RaidIdle"));
    StructureEntity& idle = Link("RaidIdle");
    // A raid point not yet initialized is blocked, writes neither points nor teams, and hides its
    // mesh.
    EXPECT_TRUE(idle.isBlocked());
    EXPECT_FALSE(idle.hasSpawnPoints());
    EXPECT_FALSE(idle.hasOwnerTeam());
    ASSERT_NE(idleBehaviour.Mesh.Get(), nullptr);
    EXPECT_FALSE(idleBehaviour.Mesh.Get()->ActiveSelf());

    StructureEntity& set = Link("RaidSet");
    // With "IsInitialized" the same behaviour links as an ordinary spawn point, with the default
    // team Alpha.
    EXPECT_FALSE(set.isBlocked());
    EXPECT_TRUE(set.hasSpawnPoints());
    EXPECT_EQ(set.ownerTeam().Flags, ETeam::Alpha);

    StructureEntity& gate = Link("Gate");
    // The offset is half the size on each axis: (2, 4, 6) gives (1, 2, 3).
    ExpectNear(gate.offset().Vector, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(gate.signal().Value, 0.0);
    ASSERT_TRUE(gate.hasOnSignalChangedListeners());
    // The one listener is there without any child, so the gate registers itself for its own
    // signal.
    EXPECT_EQ(gate.onSignalChangedListeners().Listeners->size(), 1u);
}

TEST_F(SpawnFixture, TheClosedGateFollowsTheSignal) {
    // The gate is put together by hand so that the test can hold its leaf and its animation
    // directly.
    Platform::Engine::SceneObject& object = scene.CreateObject("Gate");
    Platform::Engine::SceneObject& leaf = object.CreateChild("Leaf");
    auto& animation = object.AddBehaviour<DoorAnimationBehaviour>(engine.time);
    animation._doors = {leaf.GetRef()};
    animation._openAngle = {{0.0f, 90.0f, 0.0f}};
    animation._closedAngle = {{0.0f, 0.0f, 0.0f}};
    animation._duration = 1.0f;
    // Called by hand, after the doors, the angles and the duration are in place.
    animation.Awake();
    auto& spawner = object.AddBehaviour<ClosedSpawnerBehaviour>();
    // The spawner reaches the door through this reference, so it must be set before the first
    // signal.
    spawner._animation = object.GetBehaviourRefTo(animation);
    StructureEntity& gate = StructureContextExtension::Create(structures, spawner, *outdoor, "Outdoor.Gate");

    // Sets the signal, tells the spawner directly, and lets one frame of 1 second pass. That is
    // the whole duration of the swing, so one Update() brings the leaf to its end position.
    const auto step = [&](double signal) {
        gate.ReplaceSignal(signal);
        spawner.OnSignalChanged(gate);
        engine.time.BeginFrame(1.0);
        animation.Update();
        return YawDegrees(leaf.LocalRotation());
    };
    // The full signal opens the leaf to the open angle of 90 degrees.
    EXPECT_NEAR(step(1.0), 90.0f, 1e-3f);
    // Anything short of done closes it.
    EXPECT_NEAR(step(0.5), 0.0f, 1e-3f);
    // Opening again after the half signal shows that closing was not final.
    EXPECT_NEAR(step(1.0), 90.0f, 1e-3f);
    EXPECT_NEAR(step(0.0), 0.0f, 1e-3f);
}

TEST_F(SpawnFixture, AnUnlinkedStructureForgetsItsListeners) {
    Plan(R"({"Kind": "ClosedSpawner", "Name": "Gate", "Children": ["LockSpawnNpc"]})");
    StructureEntity& gate = Link("Gate");
    // Two objects listen to the signal: the gate itself and its LockSpawnNpc child. The child
    // alone listens to the operate state.
    EXPECT_EQ(gate.onSignalChangedListeners().Listeners->size(), 2u);
    EXPECT_EQ(gate.onOperateChangedListeners().Listeners->size(), 1u);
    // The behaviour gives up its entity here. The listener lists must be emptied by this, or a
    // later change would call behaviours that are no longer linked.
    dynamic_cast<Ecs::AEcsBehaviour&>(Behaviour("Gate")).DestroyEntity();
    EXPECT_TRUE(gate.onSignalChangedListeners().Listeners->empty());
    EXPECT_TRUE(gate.onOperateChangedListeners().Listeners->empty());
}

TEST_F(SpawnFixture, ADestroyedStructureLetsItsBehavioursGo) {
    Plan(R"({"Kind": "ClosedSpawner", "Name": "Gate", "Children": ["LockSpawnNpc", "SpawnNpcFromStructure"]},
            {"Kind": "NpcPosition", "Name": "Den", "Settings": {}, "Children": ["LockSpawnNpc"]})");
    // The other direction from the test above: the entity is destroyed, and the behaviours linked
    // to it have to let go without failing.
    Link("Gate").Destroy();
    Link("Den").Destroy();
    // The lookup by name must not return a destroyed structure either.
    EXPECT_EQ(GetEntityWithName(structures, "Outdoor.Gate"), nullptr);
    EXPECT_EQ(GetEntityWithName(structures, "Outdoor.Den"), nullptr);
}

struct FaultCase {
    const char* name;
    const char* objects;
    // A part of the expected message, enough to tell which rule refused the plan.
    const char* fault;
};

// Does not derive from SpawnFixture: Read() is static, and a plan that is refused never reaches a
// scene.
class SpawnPlanFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SpawnPlanFaultTest, RefusesThePlan) {
    try {
        SpawnFixture::Read(GetParam().objects);
        // Reached only when Read() returns, that is, when the faulty plan was accepted. An
        // exception of another type is not caught below and fails the test as well.
        FAIL() << "the plan was read";
    } catch (const Platform::DataException& error) {
        // The message must name both the plan file and the row, so that an author can find the
        // fault. Each case therefore puts its faulty object first.
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Test.plan.json: row Outdoor.Objects[0]"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().fault));
    }
}

// An empty "Settings" already makes the object state its own points and admission, so a
// SpawnPoints or SpawnGroup child beside it is refused. An "Area" is checked even when
// "IsWaypoint" is left out and the area would not be used: two points cannot form triangles.
// Number faults name the exact entry, so the bad second pause of a path is reported as
// Waypoint[1]. A wait of 0 is refused only together with a loop count of -1.
INSTANTIATE_TEST_SUITE_P(
    Faults, SpawnPlanFaultTest,
    ::testing::Values(
        FaultCase{"GroupAndNpc",
                  R"({"Kind": "NpcPosition", "Name": "Den", "Children": [{"Kind": "Npc", "Id": "Dog"}, "SpawnGroup"]})",
                  "[SpawnTeamStructureBehaviour] На объекте уже находится компонент NpcStructureBehaviour, "
                  "одновременное использование запрещено"},
        FaultCase{"PointsTwice",
                  R"({"Kind": "NpcPosition", "Name": "Den", "Settings": {}, "Children": ["SpawnPoints"]})",
                  "not from a SpawnPoints child"},
        FaultCase{"AdmissionTwice",
                  R"({"Kind": "NpcPosition", "Name": "Den", "Settings": {}, "Children": ["SpawnGroup"]})",
                  "says itself whom it admits"},
        FaultCase{"SettingsOnOtherKind", R"({"Kind": "Props", "Name": "Den", "Settings": {}})",
                  "\"Settings\" are not for the kind"},
        FaultCase{"SettingsOnStart", R"({"Kind": "StartingPosition", "Name": "Den", "Settings": {}})",
                  "takes no \"Settings\""},
        FaultCase{"UnknownSettingsKey", R"({"Kind": "NpcPosition", "Name": "Den", "Settings": {"Grup": "A"}})",
                  "unknown key \"Grup\""},
        FaultCase{"UnknownChild", R"({"Kind": "Props", "Name": "Den", "Children": ["Spawner"]})", "unknown child kind"},
        FaultCase{"UnknownChildKey", R"({"Kind": "Props", "Name": "Den", "Children": [{"Kind": "Stage", "Id": 1}]})",
                  "unknown key \"Id\""},
        FaultCase{
            "CameraChildWithSettings",
            R"({"Kind": "NpcPosition", "Name": "Den", "Children": [{"Kind": "IgnoreCameraFrustumVisibility", "Size": 4}]})",
            "unknown key \"Size\""},
        FaultCase{"UnknownTeam", R"({"Kind": "NpcPosition", "Name": "Den", "Settings": {"Team": ["Wolves"]}})",
                  "unknown team \"Wolves\""},
        FaultCase{"UniqueWithoutNpc", R"({"Kind": "NpcPosition", "Name": "Den", "Settings": {"Unique": true}})",
                  "names its \"Npc\""},
        FaultCase{"AreaNotTriangles",
                  R"({"Kind": "NpcPosition", "Name": "Den", "Settings": {"Area": [[0, 0, 0], [1, 0, 0]]}})",
                  "is not a list of triangles"},
        FaultCase{"OutlineAndArea",
                  R"({"Kind": "NpcPosition", "Name": "Den", "Settings": {"Outline": [[0, 0, 0], [1, 0, 0], [0, 0, 1]],)"
                  R"( "Area": [[0, 0, 0], [1, 0, 0], [0, 0, 1]]}})",
                  "takes \"Outline\" or \"Area\", not both"},
        FaultCase{"OutlineOfTwoPoints",
                  R"({"Kind": "Props", "Name": "Den", "Children": [{"Kind": "AreaPoints", )"
                  R"("Outline": [[0, 0, 0], [1, 0, 0]]}]})",
                  "\"Outline\" has fewer than 3 points"},
        FaultCase{"OutlinePointNotAVector",
                  R"({"Kind": "NpcPosition", "Name": "Den", "Settings": {"Outline": [[0, 0, 0], [1, 0], [0, 0, 1]]}})",
                  "an outline point is not [x, y, z]"},
        FaultCase{"RaidKeyElsewhere", R"({"Kind": "NpcPosition", "Name": "Den", "Settings": {"IsInitialized": true}})",
                  "only for a RaidSpawnPoint"},
        FaultCase{
            "LoopCountBelowNoLimit",
            R"({"Kind": "Props", "Name": "Den", "Children": [{"Kind": "SpawnNpcFromStructure", "LoopCount": -2}]})",
            "below -1"},
        // A pause or a spawner's wait is never negative; a spawner without end waits more than 0.
        FaultCase{"NegativePause",
                  R"({"Kind": "NpcPosition", "Name": "Den", "Settings": {"Waypoint": [{"Position": [0, 0, 0]},)"
                  R"( {"Position": [1, 0, 0], "PauseTime": -2}]}})",
                  R"("Waypoint[1].PauseTime": expected a pause of at least 0 seconds, found -2.0)"},
        FaultCase{"NegativePauseOfAChild",
                  R"({"Kind": "Props", "Name": "Den", "Children": [{"Kind": "Waypoints", "Path": )"
                  R"([{"Position": [0, 0, 0], "PauseTime": -0.5}]}]})",
                  R"("Path[0].PauseTime": expected a pause of at least 0 seconds, found -0.5)"},
        FaultCase{"NegativeSpawnWait",
                  R"({"Kind": "Props", "Name": "Den", "Children": [{"Kind": "SpawnNpcFromStructure", )"
                  R"("SpawnEveryTime": -1, "LoopCount": 3}]})",
                  R"("SpawnEveryTime": expected a wait of at least 0 seconds, found -1.0)"},
        FaultCase{"EndlessSpawnerWithoutWait",
                  R"({"Kind": "Props", "Name": "Den", "Children": [{"Kind": "SpawnNpcFromStructure", )"
                  R"("SpawnEveryTime": 0, "LoopCount": -1}]})",
                  R"("SpawnEveryTime": expected seconds above 0 for a spawner without end, found 0.0)"},
        FaultCase{
            "EmptyNpcId",
            R"({"Kind": "Props", "Name": "Den", "Children": [{"Kind": "SpawnNpcFromStructure", "NpcList": [""]}]})",
            "empty id"},
        FaultCase{"UnknownLock",
                  R"({"Kind": "Props", "Name": "Den", "Children": [{"Kind": "LockSpawnNpc", "Type": "Timer"}]})",
                  "unknown lock type"},
        FaultCase{"UnknownOperateBit",
                  R"({"Kind": "Props", "Name": "Den", "Children": [{"Kind": "LockSpawnNpc", "Operate": ["Shut"]}]})",
                  "unknown operate bit"},
        FaultCase{
            "UnknownAnimation",
            R"({"Kind": "Props", "Name": "Den", "Children": [{"Kind": "NpcStartLongAnimation", "Animation": "Nap"}]})",
            "unknown long animation"}),
    [](const ::testing::TestParamInfo<FaultCase>& caseInfo) { return std::string(caseInfo.param.name); });

// 0 is "at once" where it ends: a pause walked straight through, a spawner that stops after its rounds.
TEST(SpawnPlanKindsTest, ZeroIsAtOnceWhereItEnds) {
    // A wait of 0 with two rounds is accepted, while the fault table refuses the same wait with a
    // loop count of -1, where it would never end. The pause of 0 belongs to a path in the
    // settings.
    EXPECT_NO_THROW(SpawnFixture::Read(
        R"({"Kind": "NpcPosition", "Name": "Den", "Settings": {"Waypoint": [{"Position": [0, 0, 0], "PauseTime": 0}]},)"
        R"( "Children": [{"Kind": "SpawnNpcFromStructure", "SpawnEveryTime": 0, "LoopCount": 2}]})"));
}

// Without the spawn kinds a plan naming them is refused, so a plan is never half read.
TEST(SpawnPlanKindsTest, APlanReadWithoutTheKindsRefusesThem) {
    // Parse() is called without the list of extra kinds that Read() passes. Here the object's kind
    // is known and the fault lies in its child.
    EXPECT_THROW(
        PlanContent::Parse(R"({"Outdoor": {"Objects": [{"Kind": "Props", "Name": "A", "Children": ["Stage"]}]}})",
                           "Test.plan.json", Platform::Physics::LayerTable{}),
        Platform::DataException);
    // Here the object's own kind comes from the spawn kinds, so the object itself is refused.
    EXPECT_THROW(
        PlanContent::Parse(R"({"Outdoor": {"Objects": [{"Kind": "NpcPosition", "Name": "A", "Settings": {}}]}})",
                           "Test.plan.json", Platform::Physics::LayerTable{}),
        Platform::DataException);
}

} // namespace
} // namespace SpawnTests

namespace SpawnTests {
namespace {

// The path follows its object: a moved, turned object gives its points moved and turned with it,
// each a new entry with its authored pause, and the authored points stay local.
TEST_F(SpawnFixture, APathIsReadThroughItsObjectsPlacement) {
    Platform::Engine::SceneObject& object = scene.CreateObject("Patrol");
    auto& path = object.AddBehaviour<Zelk::Waypoints::WaypointBehaviour>();
    // The points are written before the object is placed, so GetPath() has to apply the placement
    // at the time of the call.
    path.Path = {{{0.0f, 0.0f, 1.0f}, 2.0f}, {{1.0f, 0.0f, 0.0f}, 0.5f}};
    object.LocalPosition(Place);
    object.LocalRotation(Quaternion::AngleAxis(Turn, Vector3::Up()));

    const auto placed = path.GetPath();
    ASSERT_EQ(placed.size(), 2u);
    // The points come out at (11, 0, 0) and (10, 0, -1), turned first and then moved.
    ExpectNear(placed[0].Position, World({0.0f, 0.0f, 1.0f}));
    ExpectNear(placed[1].Position, World({1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(placed[0].PauseTime, 2.0f);
    EXPECT_EQ(placed[1].PauseTime, 0.5f);
    // Reading must not write the placed points back; otherwise a second call would turn and move
    // them again.
    ExpectNear(path.Path[0].Position, {0.0f, 0.0f, 1.0f});
}

} // namespace
} // namespace SpawnTests
