/*
 * Assembles the player's body on the model in one call to Build, which adds its parts without
 * looking for existing ones, so it is meant to run once per model.
 */
#include "creatures/views/BuildCharacterHelper.h"

#include "creatures/views/CharacterTriggerCollider.h"
#include "creatures/views/GameBehaviours.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Zelk {

namespace BuildCharacter {

constexpr float Radius = 0.35f;
constexpr float Height = 1.8f;

} // namespace BuildCharacter

void BuildCharacterHelper::Build() {
    Platform::Engine::SceneObject& model = Owner();
    auto& body = model.AddBehaviour<Platform::Physics::RigidBody>(_world);
    body.isKinematic(true);
    body.Constraints(Platform::Physics::FreezeRotationX | Platform::Physics::FreezeRotationZ);
    // The centre is raised by half the height, 0.9, so the capsule stands on the model's origin
    // and reaches up to 1.8.
    model.AddBehaviour<Platform::Physics::CapsuleCollider>(_world,
                                                           Platform::Vector3{0.0f, BuildCharacter::Height / 2.0f, 0.0f},
                                                           BuildCharacter::Radius, BuildCharacter::Height);
    model.AddBehaviour<::Behaviours::CharacterTriggerCollider>();
    model.AddBehaviour<Ecs::Games::Behaviours::PlayerBehaviour>();
}

} // namespace Zelk
