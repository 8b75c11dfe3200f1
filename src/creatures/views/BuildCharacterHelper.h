#pragma once

#include "platform/engine/SceneObject.h"

namespace Platform::Physics {
class PhysicsWorld;
}

namespace Zelk {

// Equips the character model it sits on with the player's physics and view: a kinematic body
// that only turns about its up axis, a standing capsule, the contact trigger and the player view.
class BuildCharacterHelper final : public Platform::Engine::ABehaviour {
public:
    explicit BuildCharacterHelper(Platform::Physics::PhysicsWorld& world) : _world(world) {}

    void Build();

private:
    Platform::Physics::PhysicsWorld& _world;
};

} // namespace Zelk

namespace Behaviours {

// A marker of an animated character model; it has no behaviour of its own.
class CharacterAnimatorBehaviour final : public Platform::Engine::ABehaviour {};

} // namespace Behaviours
