#include "progression/raids/FillRaidEnemyPointSystem.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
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

class FixedPreset final : public ILocationBuilderPresetProvider {
public:
    std::shared_ptr<const BuildingsPreset> FindBuildingPreset() override { return preset; }
    std::shared_ptr<const BuildingsPreset> FindPresetByVersion(std::int32_t) override { return nullptr; }
    std::shared_ptr<BuildingsPreset> preset = std::make_shared<BuildingsPreset>();
};

// A raid scene's spawn points as the plan makes them: blocked until the preset fills them.
struct PointScene : ::testing::Test {
    PointScene() : scene(engine.host.AddScene("Raid")) {
        structures.InitializeEntityIndices();
        outdoor = structures.CreateEntity();
        outdoor->AddName("Camp");
        outdoor->AddId(InstanceId(900));
        outdoor->AddStructure(EStructureType::Outdoor);
    }
    ~PointScene() override {
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }

    StructureEntity& Point(const std::string& name, RaidSpawnPointBehaviour*& behaviour) {
        Platform::Engine::SceneObject& object = scene.CreateObject(name);
        behaviour = &object.AddBehaviour<RaidSpawnPointBehaviour>();
        return StructureContextExtension::Create(structures, *behaviour, *outdoor, "Camp/" + name);
    }
    EnemyPoint& Enemy(const std::string& name) {
        if (!presets.preset->Points) presets.preset->Points.emplace();
        EnemyPoint& point = presets.preset->Points->emplace_back();
        point.Name = name;
        point.GroupId = "Guards";
        point.Team = Ecs::Umpire::ETeam::Mutants;
        return point;
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene;
    StructureContext structures;
    StructureEntity* outdoor = nullptr;
    FixedPreset presets;
};

TEST_F(PointScene, APointThePresetNamesIsFilledAndAnUnknownOneStaysBlocked) {
    EnemyPoint& path = Enemy("Camp/Gate");
    path.Points = {{{1.0f, 0.0f, 2.0f}, 1.0f}, {{3.0f, 0.0f, 2.0f}, 0.0f}};
    FillRaidEnemyPointSystem system(FillRaidEnemyPointSystemNeeds{presets}, structures);
    RaidSpawnPointBehaviour* gateBehaviour = nullptr;
    RaidSpawnPointBehaviour* otherBehaviour = nullptr;
    StructureEntity& gate = Point("Gate", gateBehaviour);
    StructureEntity& other = Point("Shed", otherBehaviour);
    EXPECT_TRUE(gate.isBlocked());
    system.Execute();

    EXPECT_FALSE(gate.isBlocked());
    EXPECT_TRUE(gate.hasSpawnPoints());
    EXPECT_EQ(gate.spawnGroup().Value, "Guards");
    EXPECT_EQ(gate.ownerTeam().Flags, Ecs::Umpire::ETeam::Mutants);
    EXPECT_TRUE(gateBehaviour->IsInitialized);
    ASSERT_NE(gateBehaviour->Waypoint.Get(), nullptr);
    EXPECT_EQ(gateBehaviour->Waypoint->Path.size(), 2u);
    ASSERT_TRUE(gate.hasPointType());
    EXPECT_EQ(gate.pointType().Type, Ecs::Games::EPointType::Waypoints);

    EXPECT_TRUE(other.isBlocked());
    EXPECT_FALSE(other.hasSpawnPoints());
    EXPECT_FALSE(otherBehaviour->IsInitialized);
}

TEST_F(PointScene, APathAndAnAreaGiveTheArea) {
    EnemyPoint& both = Enemy("Camp/Yard");
    both.Points = {{{1.0f, 0.0f, 2.0f}, 1.0f}};
    both.Area = {{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 4.0f}};
    FillRaidEnemyPointSystem system(FillRaidEnemyPointSystemNeeds{presets}, structures);
    RaidSpawnPointBehaviour* behaviour = nullptr;
    StructureEntity& yard = Point("Yard", behaviour);
    system.Execute();
    EXPECT_FALSE(behaviour->IsWaypoint);
    ASSERT_NE(behaviour->Area.Get(), nullptr);
    ASSERT_TRUE(yard.hasPointType());
    EXPECT_EQ(yard.pointType().Type, Ecs::Games::EPointType::Area);
    EXPECT_TRUE(yard.hasWaypointArea());
}

TEST_F(PointScene, AnAreaThatIsNotTrianglesIsLoggedAndThePathHolds) {
    EnemyPoint& bad = Enemy("Camp/Yard");
    bad.Points = {{{1.0f, 0.0f, 2.0f}, 1.0f}};
    bad.Area = {{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}};
    FillRaidEnemyPointSystem system(FillRaidEnemyPointSystemNeeds{presets}, structures);
    RaidSpawnPointBehaviour* behaviour = nullptr;
    StructureEntity& yard = Point("Yard", behaviour);
    Platform::LogCapture log;
    system.Execute();
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_EQ(yard.pointType().Type, Ecs::Games::EPointType::Waypoints);
}

TEST_F(PointScene, WithoutAPresetEveryPointStaysBlocked) {
    presets.preset = nullptr;
    FillRaidEnemyPointSystem system(FillRaidEnemyPointSystemNeeds{presets}, structures);
    RaidSpawnPointBehaviour* behaviour = nullptr;
    StructureEntity& gate = Point("Gate", behaviour);
    system.Execute();
    EXPECT_TRUE(gate.isBlocked());
}

} // namespace

} // namespace FillRaidEnemyPointSystemTest
