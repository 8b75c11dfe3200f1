#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/SceneHost.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Support::Physics {

namespace Physics = Platform::Physics;
namespace Engine = Platform::Engine;
using Platform::Quaternion;
using Platform::Vector3;

// The layers the game's content names, at fixed indices; "Ignore Raycast" is left out of the
// default ray layers.
inline Physics::LayerTable GameLayers() {
    Physics::LayerTable table;
    table.Define(2, "Ignore Raycast", true);
    table.Define(8, "Buildings");
    table.Define(9, "BuildingPlatform");
    table.Define(10, "IgnoreNavmeshNotIgnoreVisible");
    table.Define(11, "InteriorTrigger");
    table.Define(12, "Creatures");
    return table;
}

// What ContactJournal keeps.
struct ContactJournalNeeds {
    std::vector<std::string>& _lines;
};

// Writes what its object is told as "Name Enter:Other" / "Name Exit:Other" into a shared journal.
class ContactJournal final : public Engine::ABehaviour,
                             public Physics::IContactReceiver,
                             private Platform::Di::Keeps<ContactJournalNeeds> {
public:
    using Keeps::Keeps;

    void OnTriggerEnter(Physics::ACollider& other) override {
        _lines.push_back(Owner().Name() + " Enter:" + other.Owner().Name());
    }
    void OnTriggerExit(Physics::ACollider& other) override {
        _lines.push_back(Owner().Name() + " Exit:" + other.Owner().Name());
    }
};

// A scene and a physics world with builders for the small worlds tests need. Objects are roots
// of the scene; the world goes before the scene.
class TestWorld {
public:
    explicit TestWorld(Physics::LayerTable layers = GameLayers(), Physics::PhysicsSettings settings = {})
        : scene(host.AddScene("Test")), world(std::make_unique<Physics::PhysicsWorld>(std::move(layers), settings)) {}
    ~TestWorld() { world.reset(); }

    Physics::PhysicsWorld& Physics() { return *world; }

    Engine::SceneObject& Object(const std::string& name, const Vector3& position = {},
                                const std::string& layer = "Default") {
        Engine::SceneObject& object = scene.CreateObject(name);
        object.LocalPosition(position);
        object.Layer(world->Layers().NameToLayer(layer));
        return object;
    }

    Physics::BoxCollider& Box(const std::string& name, const Vector3& center, const Vector3& size,
                              const std::string& layer = "Default") {
        return Object(name, center, layer).AddBehaviour<Physics::BoxCollider>(*world, Vector3{}, size);
    }

    Physics::SphereCollider& Sphere(const std::string& name, const Vector3& center, float radius,
                                    const std::string& layer = "Default") {
        return Object(name, center, layer).AddBehaviour<Physics::SphereCollider>(*world, Vector3{}, radius);
    }

    Physics::CapsuleCollider& Capsule(const std::string& name, const Vector3& center, float radius, float height,
                                      Physics::ECapsuleAxis axis = Physics::ECapsuleAxis::Y,
                                      const std::string& layer = "Default") {
        return Object(name, center, layer)
            .AddBehaviour<Physics::CapsuleCollider>(*world, Vector3{}, radius, height, axis);
    }

    // A wall standing on the ground from one point to another (heights ignored), thickness thick.
    Physics::BoxCollider& Wall(const std::string& name, const Vector3& from, const Vector3& to, float height = 3.0f,
                               float thickness = 0.2f, const std::string& layer = "Buildings") {
        const Vector3 along{to.x - from.x, 0.0f, to.z - from.z};
        Engine::SceneObject& object =
            Object(name, Vector3{(from.x + to.x) * 0.5f, height * 0.5f, (from.z + to.z) * 0.5f}, layer);
        const float yaw = std::atan2(along.x, along.z) * Platform::Mathf::Rad2Deg;
        object.LocalRotation(Quaternion::AngleAxis(yaw, Vector3::Up()));
        return object.AddBehaviour<Physics::BoxCollider>(*world, Vector3{},
                                                         Vector3{thickness, height, along.Magnitude()});
    }

    // A trigger box: rooms, exits, traps, tutorial rings.
    Physics::BoxCollider& Zone(const std::string& name, const Vector3& center, const Vector3& size,
                               const std::string& layer = "Default") {
        Physics::BoxCollider& zone = Box(name, center, size, layer);
        zone.isTrigger(true);
        return zone;
    }

    // A creature body as the game builds it: a kinematic body with X and Z rotation frozen and a
    // capsule of radius 0.35 and height 1.8 standing on the object's origin.
    Physics::CapsuleCollider& Creature(const std::string& name, const Vector3& feet,
                                       const std::string& layer = "Creatures") {
        Engine::SceneObject& object = Object(name, feet, layer);
        auto& body = object.AddBehaviour<Physics::RigidBody>(*world);
        body.isKinematic(true);
        body.Constraints(Physics::FreezeRotationX | Physics::FreezeRotationZ);
        return object.AddBehaviour<Physics::CapsuleCollider>(*world, Vector3{0.0f, 0.9f, 0.0f}, 0.35f, 1.8f);
    }

    Engine::SceneHost host;
    Engine::Scene& scene;
    std::unique_ptr<Physics::PhysicsWorld> world;
};

} // namespace Support::Physics
