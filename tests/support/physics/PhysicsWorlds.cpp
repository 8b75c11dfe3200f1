/*
 * Builds small physics scenes for tests. The shape builders go through Object, which makes and
 * places a scene object on a named layer, and then attach a collider bound to the one physics
 * world. Zone builds on Box, and Creature puts a kinematic body next to its capsule.
 * ContactJournal turns trigger callbacks into lines of text in a list owned by the test.
 */
#include "support/physics/PhysicsWorlds.h"

#include <cmath>

namespace Support::Physics {

Physics::LayerTable GameLayers() {
    Physics::LayerTable table;
    table.Define(2, "Ignore Raycast", true);
    table.Define(8, "Buildings");
    table.Define(9, "BuildingPlatform");
    table.Define(10, "IgnoreNavmeshNotIgnoreVisible");
    table.Define(11, "InteriorTrigger");
    table.Define(12, "Creatures");
    return table;
}

// The receiving object's name comes first. Journals given the same list write into it in the order
// the callbacks arrive, so a test can check the order across objects.
void ContactJournal::OnTriggerEnter(Physics::ACollider& other) {
    _lines.push_back(Owner().Name() + " Enter:" + other.Owner().Name());
}

void ContactJournal::OnTriggerExit(Physics::ACollider& other) {
    _lines.push_back(Owner().Name() + " Exit:" + other.Owner().Name());
}

TestWorld::TestWorld(Physics::LayerTable layers, Physics::PhysicsSettings settings)
    : scene(host.AddScene("Test")), world(std::make_unique<Physics::PhysicsWorld>(std::move(layers), settings)) {}

// Destroys the world while the host and its objects still exist. Reverse member destruction gives
// the same order only as long as world is declared last.
TestWorld::~TestWorld() { world.reset(); }

Engine::SceneObject& TestWorld::Object(const std::string& name, const Vector3& position, const std::string& layer) {
    Engine::SceneObject& object = scene.CreateObject(name);
    object.LocalPosition(position);
    object.Layer(world->Layers().NameToLayer(layer));
    return object;
}

Physics::BoxCollider& TestWorld::Box(const std::string& name, const Vector3& center, const Vector3& size,
                                     const std::string& layer) {
    // The collider's own offset is zero, so the object's position is the centre of the shape.
    return Object(name, center, layer).AddBehaviour<Physics::BoxCollider>(*world, Vector3{}, size);
}

Physics::SphereCollider& TestWorld::Sphere(const std::string& name, const Vector3& center, float radius,
                                           const std::string& layer) {
    return Object(name, center, layer).AddBehaviour<Physics::SphereCollider>(*world, Vector3{}, radius);
}

Physics::CapsuleCollider& TestWorld::Capsule(const std::string& name, const Vector3& center, float radius, float height,
                                             Physics::ECapsuleAxis axis, const std::string& layer) {
    return Object(name, center, layer).AddBehaviour<Physics::CapsuleCollider>(*world, Vector3{}, radius, height, axis);
}

Physics::BoxCollider& TestWorld::Wall(const std::string& name, const Vector3& from, const Vector3& to, float height,
                                      float thickness, const std::string& layer) {
    const Vector3 along{to.x - from.x, 0.0f, to.z - from.z};
    Engine::SceneObject& object =
        Object(name, Vector3{(from.x + to.x) * 0.5f, height * 0.5f, (from.z + to.z) * 0.5f}, layer);
    // Turns the box's Z axis along the wall. From (0, 0, 0) to (4, 0, 0) with height 3, the centre
    // is (2, 1.5, 0), the yaw is atan2(4, 0) = 90 degrees and the box's Z size is 4.
    const float yaw = std::atan2(along.x, along.z) * Platform::Mathf::Rad2Deg;
    object.LocalRotation(Quaternion::AngleAxis(yaw, Vector3::Up()));
    return object.AddBehaviour<Physics::BoxCollider>(*world, Vector3{}, Vector3{thickness, height, along.Magnitude()});
}

Physics::BoxCollider& TestWorld::Zone(const std::string& name, const Vector3& center, const Vector3& size,
                                      const std::string& layer) {
    Physics::BoxCollider& zone = Box(name, center, size, layer);
    zone.isTrigger(true);
    return zone;
}

Physics::CapsuleCollider& TestWorld::Creature(const std::string& name, const Vector3& feet, const std::string& layer) {
    Engine::SceneObject& object = Object(name, feet, layer);
    auto& body = object.AddBehaviour<Physics::RigidBody>(*world);
    body.isKinematic(true);
    body.Constraints(Physics::FreezeRotationX | Physics::FreezeRotationZ);
    // The centre's 0.9 is half the height of 1.8, which puts the capsule's lowest point at the
    // feet; the two numbers must change together.
    return object.AddBehaviour<Physics::CapsuleCollider>(*world, Vector3{0.0f, 0.9f, 0.0f}, 0.35f, 1.8f);
}

} // namespace Support::Physics
