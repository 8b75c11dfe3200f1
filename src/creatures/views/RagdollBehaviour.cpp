/*
 * Switches a creature between its animated body and limb physics, driven by the entity's ragdoll
 * component. The system at the end picks the state from the last damage a dead character took and
 * stores the killer's position as the target. The behaviour listens for the ragdoll change,
 * applies the state and then pushes the root body away from that target.
 */
#include "creatures/views/RagdollBehaviour.h"

#include "ecs/Umpire/UmpireMatcher.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/engine/WorldPose.h"
#include "platform/physics/Collider.h"

namespace Ecs::Games::Behaviours {

namespace {

// A direction this short has no way to point.
constexpr float NoDirectionSqr = 1e-10f;

} // namespace

void RagdollBehaviour::Link(GameEntity& entity) {
    _agent = &entity;
    // The listener goes on before the state is replaced below, so that replacement finds it
    // registered.
    entity.ReplaceOnRagdollChangedListener(BehaviourListener<IOnRagdollChangedListener>(*this));
    entity.ReplaceRagdoll(entity.isDead() ? ERagdollState::Enabled : ERagdollState::Disabled);
    entity.ReplaceRagdollForce(_force);
}

void RagdollBehaviour::Unlink() {
    // The listener is removed only while it is still this behaviour's own, so a view linked later
    // to the same entity keeps its registration.
    if (_agent != nullptr && _agent->isEnabled() && _agent->hasOnRagdollChangedListener() &&
        _agent->onRagdollChangedListener().Reference.Is(this)) {
        _agent->RemoveOnRagdollChangedListener();
    }
    _agent.Reset();
}

void RagdollBehaviour::OnRagdollChanged(GameEntity& entity) {
    const ERagdollState state = entity.ragdoll().Value;
    // The state comes before the push, because a kinematic body ignores an impulse.
    ApplyState(state);
    // A creature linked while already dead has no target yet: it falls where it lies.
    if (state == ERagdollState::Enabled && entity.hasRagdollForce() && entity.hasRagdollTargetPosition())
        Push(entity.ragdollForce().Value, entity.ragdollTargetPosition().Value);
}

void RagdollBehaviour::ApplyState(ERagdollState state) {
    const bool physics = state == ERagdollState::Enabled;
    if (Platform::Physics::ACollider* common = _commonCollider.Get()) common->Enabled(!physics);
    for (const ColliderRef& limb : _colliders) {
        if (Platform::Physics::ACollider* collider = limb.Get()) collider->Enabled(physics);
    }
    for (const auto& limb : _rigidbodies) {
        if (Platform::Physics::RigidBody* body = limb.Get()) body->isKinematic(!physics);
    }
    // Compared with Disabled rather than taken as !physics, so a state that is neither would run
    // neither limb physics nor animation.
    const bool animated = state == ERagdollState::Disabled;
    if (Platform::Anim::Animator* animator = _animator.Get()) animator->IsEnabled(animated);
    if (Platform::Anim::AnimationPlayer* player = _animationPlayer.Get()) player->IsEnabled(animated);
}

void RagdollBehaviour::Push(const Platform::Vector3& force, const Platform::Vector3& target) {
    if (_rigidbodies.empty()) return;
    Platform::Physics::RigidBody* root = _rigidbodies.front().Get();
    if (root == nullptr) return;
    // With the root at (3, 1, 4), the target at (0, 1, 0) and a force of (5, 3, 5), the direction
    // is (0.6, 0, 0.8) and the impulse (3, 3, 4). The upward part comes from the force alone,
    // while a height difference shrinks the sideways share.
    Platform::Vector3 direction = Platform::Engine::PoseOf(root->Owner()).position - target;
    const float length = direction.Magnitude();
    direction = length * length > NoDirectionSqr ? direction * (1.0f / length) : Platform::Vector3{};
    const Platform::Vector3 impulse{force.x * direction.x, force.y, force.z * direction.z};
    // Applied at the view's origin rather than at the root body's centre, so it can turn the body
    // as well as move it.
    root->AddForceAtPosition(impulse, Platform::Engine::PoseOf(Owner()).position,
                             Platform::Physics::EForceMode::Impulse);
}

} // namespace Ecs::Games::Behaviours

namespace Ecs::Games {

ActivateRagdollWhenAgentIsDeadSystem::ActivateRagdollWhenAgentIsDeadSystem(
    const ActivateRagdollWhenAgentIsDeadSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Dead())), Keeps(needs) {}

// The non-empty list checked here is what lets React call back() without a test of its own.
bool ActivateRagdollWhenAgentIsDeadSystem::Filter(UmpireEntity* entity) {
    return entity->isDead() && entity->hasAppliedDamage() && entity->appliedDamage().List &&
           !entity->appliedDamage().List->empty();
}

void ActivateRagdollWhenAgentIsDeadSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* character : entities) {
        if (!character->hasId()) continue;
        // The character and its body are separate entities in two contexts, joined by the same id.
        GameEntity* body = GetEntityWithId(_game, character->id().Value);
        // A state machine's dead state sets the ragdoll itself.
        if (body == nullptr || body->isFsmBrain()) continue;
        const Umpire::DamageApplied& last = character->appliedDamage().List->back();
        const bool falls = !last.IsExecution;
        if (falls) {
            const GameEntity* killer = GetEntityWithId(_game, last.Applicator);
            if (killer != nullptr && killer->hasPosition()) {
                body->ReplaceRagdollTargetPosition(killer->position().Vector);
            } else if (body->hasRagdollTargetPosition()) {
                // No killer to flee from: no push, rather than one from an old target.
                body->RemoveRagdollTargetPosition();
            }
        }
        // This must follow the target's update, because the listener reads the target when it
        // handles the change.
        body->ReplaceRagdoll(falls ? ERagdollState::Enabled : ERagdollState::Disabled);
    }
}

} // namespace Ecs::Games
