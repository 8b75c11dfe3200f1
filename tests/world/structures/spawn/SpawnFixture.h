#pragma once

// Hand-wired: spawn structure plans built in a headless scene; no manifest row is bound.

// Plans of spawn structures built in a headless scene and linked into a Structure context, beside
// a Game context for the creatures placed at them.
//
// The fixture's bodies are compiled once in the spawn tests' fixture library.

#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/core/LogSink.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tasks/Scheduler.h"
#include "support/core/ScriptedRandom.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/plan/PlanContent.h"

#include <gtest/gtest.h>

#include <string>

namespace SpawnTests {

using namespace Ecs::Structures;

struct SpawnFixture : ::testing::Test {
    SpawnFixture();
    ~SpawnFixture() override;

    static PlanContent Read(const std::string& objects);

    // The outdoor objects of a plan text, built under a new location root.
    void Plan(const std::string& objects);

    IStructureBehaviour& Behaviour(const std::string& name);

    // The object's structure made and linked with its children, as the plan initializer does.
    StructureEntity& Link(const std::string& name);

    GameEntity& Creature(const std::string& spawnPoint, const Platform::Vector3& position = {});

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
