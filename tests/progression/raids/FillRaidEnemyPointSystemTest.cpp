/*
 * Checks how a raid's blocked spawn points are filled from a building preset. Each test puts
 * entries into a fixed preset, creates scene objects with matching entities, runs the system once
 * and looks at both the entity and its behaviour. Entry and point are matched by the full name,
 * "Camp/" plus the object's name. A path alone makes a waypoint point, while an outline makes an
 * area even if there is a path too. A point without an entry, or a run without a preset, stays
 * blocked.
 */
#include "progression/raids/FillRaidEnemyPointSystem.h"
#include "ai/npc/waypoints/AreaBehaviour.h"
#include "core/scene/ShapeCreator.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/Mesh.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/spawn/SpawnPointBehaviours.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace FillRaidEnemyPointSystemTest {
namespace {

using namespace Ecs::Structures;
using Ecs::Raids::FillRaidEnemyPointSystem;
using Ecs::Raids::FillRaidEnemyPointSystemNeeds;

// Hands out one preset through FindBuildingPreset, while the lookup by version finds nothing, so
// the filled points show that the first method is used. The pointer is public and not const so
// that a test can add entries or set it to null.
class FixedPreset final : public ILocationBuilderPresetProvider {
public:
    std::shared_ptr<const BuildingsPreset> FindBuildingPreset() override { return preset; }
    std::shared_ptr<const BuildingsPreset> FindPresetByVersion(std::int32_t) override { return nullptr; }
    std::shared_ptr<BuildingsPreset> preset = std::make_shared<BuildingsPreset>();
};

// A raid scene's spawn points as the plan makes them: blocked until the preset fills them.
struct PointScene : ::testing::Test {
    PointScene() : scene(engine.host.AddScene("Raid")) {
        // Done before the first entity is created, so that the indices cover the outdoor structure
        // and every point made later.
        structures.InitializeEntityIndices();
        outdoor = structures.CreateEntity();
        outdoor->AddName("Camp");
        outdoor->AddId(InstanceId(900));
        outdoor->AddStructure(EStructureType::Outdoor);
    }
    ~PointScene() override {
        // A destructor's body runs before any member is destroyed, so the scene and its behaviours
        // are unloaded while the host and the entities linked to them still exist.
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }

    // Returns the entity and passes the behaviour out through the parameter, because the system
    // changes both. The scene object is named "Gate" but the entity is registered as "Camp/Gate",
    // and that longer name is the one a preset entry has to use.
    StructureEntity& Point(const std::string& name, RaidSpawnPointBehaviour*& behaviour) {
        Platform::Engine::SceneObject& object = scene.CreateObject(name);
        behaviour = &object.AddBehaviour<RaidSpawnPointBehaviour>();
        return StructureContextExtension::Create(structures, *behaviour, *outdoor, "Camp/" + name);
    }
    // Creates the list on first use, then returns the new entry for the test to give a path, an
    // outline or both. Finish with the reference before adding another entry, as a growing list
    // may move its elements. It needs a preset that is not null.
    EnemyPoint& Enemy(const std::string& name) {
        if (!presets.preset->Points) presets.preset->Points.emplace();
        EnemyPoint& point = presets.preset->Points->emplace_back();
        point.Name = name;
        point.GroupId = "Guards";
        point.Team = Ecs::Umpire::ETeam::Mutants;
        return point;
    }

    // Must stay above scene, which is a reference obtained from this engine's host during
    // construction.
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene;
    StructureContext structures;
    StructureEntity* outdoor = nullptr;
    FixedPreset presets;
};

TEST_F(PointScene, APointThePresetNamesIsFilledAndAnUnknownOneStaysBlocked) {
    EnemyPoint& path = Enemy("Camp/Gate");
    path.Points = {{{1.0f, 0.0f, 2.0f}, 1.0f}, {{3.0f, 0.0f, 2.0f}, 0.0f}};
    // The system is built before the points exist, so it has to pick them up when Execute runs and
    // not in its constructor.
    FillRaidEnemyPointSystem system(FillRaidEnemyPointSystemNeeds{presets}, structures);
    RaidSpawnPointBehaviour* gateBehaviour = nullptr;
    RaidSpawnPointBehaviour* otherBehaviour = nullptr;
    StructureEntity& gate = Point("Gate", gateBehaviour);
    // No entry is called "Camp/Shed", so this point shows that filling one point does not unblock
    // its neighbours.
    StructureEntity& other = Point("Shed", otherBehaviour);
    EXPECT_TRUE(gate.isBlocked());
    system.Execute();

    EXPECT_FALSE(gate.isBlocked());
    EXPECT_TRUE(gate.hasSpawnPoints());
    EXPECT_EQ(gate.spawnGroup().Value, "Guards");
    EXPECT_EQ(gate.ownerTeam().Flags, Ecs::Umpire::ETeam::Mutants);
    EXPECT_TRUE(gateBehaviour->IsInitialized);
    ASSERT_NE(gateBehaviour->Waypoint.Get(), nullptr);
    // Both path entries arrive, and with no outline given the point's type is Waypoints.
    EXPECT_EQ(gateBehaviour->Waypoint->Path.size(), 2u);
    ASSERT_TRUE(gate.hasPointType());
    EXPECT_EQ(gate.pointType().Type, Ecs::Games::EPointType::Waypoints);

    EXPECT_TRUE(other.isBlocked());
    EXPECT_FALSE(other.hasSpawnPoints());
    EXPECT_FALSE(otherBehaviour->IsInitialized);
}

TEST_F(PointScene, APathAndAnAreaGiveTheAreaItsShapeTriangulates) {
    EnemyPoint& both = Enemy("Camp/Yard");
    both.Points = {{{1.0f, 0.0f, 2.0f}, 1.0f}};
    both.Area = {{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 4.0f}};
    FillRaidEnemyPointSystem system(FillRaidEnemyPointSystemNeeds{presets}, structures);
    RaidSpawnPointBehaviour* behaviour = nullptr;
    StructureEntity& yard = Point("Yard", behaviour);
    system.Execute();
    // The entry has a path as well, and the outline takes precedence over it.
    EXPECT_FALSE(behaviour->IsWaypoint);
    ASSERT_NE(behaviour->Area.Get(), nullptr);
    const Zelk::Shapes::ShapeCreator* shape = behaviour->Area->ShapeCreator.Get();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Points, both.Area);
    ASSERT_TRUE(yard.hasPointType());
    EXPECT_EQ(yard.pointType().Type, Ecs::Games::EPointType::Area);
    ASSERT_TRUE(yard.hasWaypointArea());
    ASSERT_NE(yard.waypointArea().Area, nullptr);
    EXPECT_EQ(yard.waypointArea().Area->vertices.size(), 4u);
    // Four corners give four vertices and two triangles, and each triangle takes three indices,
    // hence 6.
    EXPECT_EQ(yard.waypointArea().Area->GetTriangles(0).size(), 6u);
    EXPECT_EQ(yard.waypointArea().RecalculateTransform.Get(), &shape->Owner());
}

// The area and shape the object has are taken, not doubled, and the shape shows the preset's
// outline even when it showed another before.
TEST_F(PointScene, TheObjectsOwnAreaAndShapeAreTakenAndRedrawn) {
    EnemyPoint& point = Enemy("Camp/Yard");
    point.Area = {{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}};
    FillRaidEnemyPointSystem system(FillRaidEnemyPointSystemNeeds{presets}, structures);
    RaidSpawnPointBehaviour* behaviour = nullptr;
    StructureEntity& yard = Point("Yard", behaviour);
    Platform::Engine::SceneObject& object = behaviour->Owner();
    auto& area = object.AddBehaviour<Ecs::Npc::Behaviours::AreaBehaviour>();
    Platform::Engine::SceneObject& shapeObject = object.CreateChild("Drawn");
    auto& shape = shapeObject.AddBehaviour<Zelk::Shapes::ShapeCreator>();
    shape.InitializeShapeFilter();
    shape.Points = {{0.0f, 0.0f, 0.0f}, {9.0f, 0.0f, 0.0f}, {9.0f, 0.0f, 9.0f}, {0.0f, 0.0f, 9.0f}};
    // Makes sure that a mesh of the old four-corner outline exists before the system runs. If the
    // system only replaced the points, this old mesh would show up below as 4 vertices and 6
    // indices instead of 3 and 3.
    ASSERT_NE(shape.GetMesh(), nullptr);
    area.ShapeCreator = shapeObject.GetBehaviourRefTo(shape);
    system.Execute();

    // The test never sets the behaviour's Area itself, so the system has to find the one already
    // on the object.
    EXPECT_EQ(behaviour->Area.Get(), &area);
    EXPECT_EQ(object.GetBehaviours<Ecs::Npc::Behaviours::AreaBehaviour>().size(), 1u);
    // The only child is still "Drawn", so no second shape object was made.
    EXPECT_EQ(object.ChildCount(), 1u);
    ASSERT_TRUE(yard.hasWaypointArea());
    EXPECT_EQ(yard.waypointArea().Area->vertices.size(), 3u);
    EXPECT_EQ(yard.waypointArea().Area->GetTriangles(0).size(), 3u);
}

// An outline without surface still wins over the path, as every area does: the point's area is
// empty, and no route is drawn from it.
TEST_F(PointScene, AnOutlineWithoutSurfaceGivesAnEmptyArea) {
    EnemyPoint& bad = Enemy("Camp/Yard");
    bad.Points = {{{1.0f, 0.0f, 2.0f}, 1.0f}};
    // Two corners cannot form a triangle. The mesh must still exist, so that code reading the area
    // finds an empty list of triangles and not a null pointer.
    bad.Area = {{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}};
    FillRaidEnemyPointSystem system(FillRaidEnemyPointSystemNeeds{presets}, structures);
    RaidSpawnPointBehaviour* behaviour = nullptr;
    StructureEntity& yard = Point("Yard", behaviour);
    system.Execute();
    EXPECT_EQ(yard.pointType().Type, Ecs::Games::EPointType::Area);
    ASSERT_NE(yard.waypointArea().Area, nullptr);
    EXPECT_TRUE(yard.waypointArea().Area->GetTriangles(0).empty());
}

TEST_F(PointScene, WithoutAPresetEveryPointStaysBlocked) {
    // The provider now returns null, which the system has to accept by leaving the points as they
    // are.
    presets.preset = nullptr;
    FillRaidEnemyPointSystem system(FillRaidEnemyPointSystemNeeds{presets}, structures);
    RaidSpawnPointBehaviour* behaviour = nullptr;
    StructureEntity& gate = Point("Gate", behaviour);
    system.Execute();
    EXPECT_TRUE(gate.isBlocked());
}

} // namespace

} // namespace FillRaidEnemyPointSystemTest
