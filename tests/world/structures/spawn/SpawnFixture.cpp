// The spawn tests' scene and contexts, compiled once beside the fixture's header.

#include "SpawnFixture.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/physics/LayerTable.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/spawn/SpawnPlanKinds.h"

#include <stdexcept>

namespace SpawnTests {

// The scene is created through the engine, which is declared before it in the header. The outdoor
// structure made here is the parent that Link() gives to each structure.
SpawnFixture::SpawnFixture() : scene(engine.host.AddScene("City")), world(Platform::Physics::LayerTable{}) {
    structures.InitializeEntityIndices();
    game.InitializeEntityIndices();
    outdoor = structures.CreateEntity();
    outdoor->AddName("Outdoor");
    outdoor->AddId(Gaming::InstanceIdGenerator::GetNext());
    outdoor->AddStructure(EStructureType::Outdoor);
}

// Runs before the members are destroyed, so the scene's behaviours go while the contexts and
// services they were linked with still exist.
SpawnFixture::~SpawnFixture() {
    engine.host.UnloadSceneImmediate(scene);
    engine.host.CollectDestroyed();
}

// The text is a comma-separated list of JSON objects without brackets. Its first object is row
// Outdoor.Objects[0] in fault messages.
PlanContent SpawnFixture::Read(const std::string& objects) {
    return PlanContent::Parse(R"({"Outdoor": {"Objects": [)" + objects + "]}}", "Test.plan.json",
                              Platform::Physics::LayerTable{}, {&SpawnPlanKinds::Instance()});
}

void SpawnFixture::Plan(const std::string& objects) {
    content = Read(objects);
    root = &scene.CreateObject("City");
    // Built from the member, so the parsed content stays alive as long as the fixture.
    content.Build(
        *root, world, scheduler, [] { return nullptr; }, "Test.plan.json",
        PlanObjectServices{&random, nullptr, nullptr, {}, nullptr});
}

// Needs Plan() first, since root is null until then. The first behaviour whose object has the name
// is returned, and a name not found throws.
IStructureBehaviour& SpawnFixture::Behaviour(const std::string& name) {
    for (IStructureBehaviour* behaviour : root->GetBehavioursInChildren<IStructureBehaviour>(true)) {
        if (dynamic_cast<Platform::Engine::ABehaviour&>(*behaviour).Owner().Name() == name) return *behaviour;
    }
    throw std::runtime_error("no structure behaviour on " + name);
}

// The entity's name gets the prefix "Outdoor.", so "Den" is found in the context as "Outdoor.Den".
StructureEntity& SpawnFixture::Link(const std::string& name) {
    return StructureContextExtension::Create(structures, Behaviour(name), *outdoor, "Outdoor." + name);
}

GameEntity& SpawnFixture::Creature(const std::string& spawnPoint, const Platform::Vector3& position) {
    GameEntity& creature = *game.CreateEntity();
    creature.AddId(Gaming::InstanceIdGenerator::GetNext());
    creature.AddPosition(position);
    if (!spawnPoint.empty()) creature.AddSpawnPoint(spawnPoint);
    return creature;
}

} // namespace SpawnTests
