#pragma once

#include "creatures/keys/ViewReferences.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameListeners.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/views/IGameBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RigidBody.h"

#include <vector>

namespace Ecs::Games::Behaviours {

// Swaps the animated body for its limbs' physics when the creature dies, and pushes the body away
// from its killer.
class RagdollBehaviour final : public AGameChildBehaviour, public IOnRagdollChangedListener {
public:
    void Link(GameEntity& entity) override;
    void Unlink() override;
    void OnRagdollChanged(GameEntity& entity) override;

    void ApplyState(ERagdollState state);
    // The impulse away from the target; none without a root body. A target at the root body pushes
    // only upwards.
    void Push(const Platform::Vector3& force, const Platform::Vector3& target);

    // Editor values; the first rigid body is the body's root.
    ColliderRef _commonCollider;
    Platform::Engine::Ref<Platform::Anim::Animator> _animator;
    AnimationPlayerRef _animationPlayer;
    std::vector<ColliderRef> _colliders;
    std::vector<Platform::Engine::Ref<Platform::Physics::RigidBody>> _rigidbodies;
    Platform::Vector3 _force;

private:
    Platform::Ecs::EntityRef<GameEntity> _agent{"RagdollBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

} // namespace Ecs::Games::Behaviours

namespace Ecs::Games {

// What ActivateRagdollWhenAgentIsDeadSystem keeps.
struct ActivateRagdollWhenAgentIsDeadSystemNeeds {
    GameContext& _game;
};

// A killed creature falls as a ragdoll, unless it was executed, which keeps the animated body.
class ActivateRagdollWhenAgentIsDeadSystem final
    : public Ecs::AReactiveSystem<UmpireEntity>,
      private Platform::Di::Keeps<ActivateRagdollWhenAgentIsDeadSystemNeeds> {
public:
    ActivateRagdollWhenAgentIsDeadSystem(const ActivateRagdollWhenAgentIsDeadSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ecs::Games
