#pragma once

// Plans of spawn structures built in a headless scene and linked into a Structure context, beside
// a Game context for the creatures placed at them.

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tasks/Scheduler.h"
#include "support/core/ScriptedRandom.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/plan/PlanContent.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/spawn/SpawnPlanKinds.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace SpawnTests {

using namespace Ecs::Structures;

struct SpawnFixture : ::testing::Test {
    SpawnFixture() : scene(engine.host.AddScene("City")), world(Platform::Physics::LayerTable{}) {
        structures.InitializeEntityIndices();
        game.InitializeEntityIndices();
        outdoor = structures.CreateEntity();
        outdoor->AddName("Outdoor");
        outdoor->AddId(Gaming::InstanceIdGenerator::GetNext());
        outdoor->AddStructure(EStructureType::Outdoor);
    }
    ~SpawnFixture() override {
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }

    static PlanContent Read(const std::string& objects) {
        return PlanContent::Parse(R"({"Outdoor": {"Objects": [)" + objects + "]}}", "Test.plan.json",
                                  Platform::Physics::LayerTable{}, {&SpawnPlanKinds::Instance()});
    }

    // The outdoor objects of a plan text, built under a new location root.
    void Plan(const std::string& objects) {
        content = Read(objects);
        root = &scene.CreateObject("City");
        content.Build(
            *root, world, scheduler, [] { return nullptr; }, "Test.plan.json", PlanObjectServices{&random});
    }

    IStructureBehaviour& Behaviour(const std::string& name) {
        for (IStructureBehaviour* behaviour : root->GetBehavioursInChildren<IStructureBehaviour>(true)) {
            if (dynamic_cast<Platform::Engine::ABehaviour&>(*behaviour).Owner().Name() == name) return *behaviour;
        }
        throw std::runtime_error("no structure behaviour on " + name);
    }

    // The object's structure made and linked with its children, as the plan initializer does.
    StructureEntity& Link(const std::string& name) {
        return StructureContextExtension::Create(structures, Behaviour(name), *outdoor, "Outdoor." + name);
    }

    GameEntity& Creature(const std::string& spawnPoint, const Platform::Vector3& position = {}) {
        GameEntity& creature = *game.CreateEntity();
        creature.AddId(Gaming::InstanceIdGenerator::GetNext());
        creature.AddPosition(position);
        if (!spawnPoint.empty()) creature.AddSpawnPoint(spawnPoint);
        return creature;
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene;
    Platform::Physics::PhysicsWorld world;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Support::Core::ScriptedRandom random;
    StructureContext structures;
    GameContext game;
    StructureEntity* outdoor = nullptr;
    Platform::Engine::SceneObject* root = nullptr;
    PlanContent content;
    Platform::LogCapture logs;
};

} // namespace SpawnTests
