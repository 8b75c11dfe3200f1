#pragma once

// Hand-wired: the platform's physics world and colliders, which no manifest binds.

#include "platform/di/Injection.h"
#include "platform/engine/SceneHost.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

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
Physics::LayerTable GameLayers();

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

    void OnTriggerEnter(Physics::ACollider& other) override;
    void OnTriggerExit(Physics::ACollider& other) override;
};

// A scene and a physics world with builders for the small worlds tests need. Objects are roots
// of the scene; the world goes before the scene.
class TestWorld {
public:
    explicit TestWorld(Physics::LayerTable layers = GameLayers(), Physics::PhysicsSettings settings = {});
    ~TestWorld();

    Physics::PhysicsWorld& Physics() { return *world; }

    Engine::SceneObject& Object(const std::string& name, const Vector3& position = {},
                                const std::string& layer = "Default");

    Physics::BoxCollider& Box(const std::string& name, const Vector3& center, const Vector3& size,
                              const std::string& layer = "Default");

    Physics::SphereCollider& Sphere(const std::string& name, const Vector3& center, float radius,
                                    const std::string& layer = "Default");

    Physics::CapsuleCollider& Capsule(const std::string& name, const Vector3& center, float radius, float height,
                                      Physics::ECapsuleAxis axis = Physics::ECapsuleAxis::Y,
                                      const std::string& layer = "Default");

    // A wall standing on the ground from one point to another (heights ignored), thickness thick.
    Physics::BoxCollider& Wall(const std::string& name, const Vector3& from, const Vector3& to, float height = 3.0f,
                               float thickness = 0.2f, const std::string& layer = "Buildings");

    // A trigger box: rooms, exits, traps, tutorial rings.
    Physics::BoxCollider& Zone(const std::string& name, const Vector3& center, const Vector3& size,
                               const std::string& layer = "Default");

    // A creature body as the game builds it: a kinematic body with X and Z rotation frozen and a
    // capsule of radius 0.35 and height 1.8 standing on the object's origin.
    Physics::CapsuleCollider& Creature(const std::string& name, const Vector3& feet,
                                       const std::string& layer = "Creatures");

    Engine::SceneHost host;
    Engine::Scene& scene;
    std::unique_ptr<Physics::PhysicsWorld> world;
};

} // namespace Support::Physics
