#include "world/structures/signals/location/PlayerUpdateTriggerEnteredSystem.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/WorldPose.h"
#include "platform/physics/Collider.h"

namespace Ecs::Structures {

namespace {

constexpr float ContainsSquared = 0.1f;

} // namespace

void PlayerUpdateTriggerEnteredSystem::OnLocationLoaded() {
    _triggers.clear();
    for (StructureEntity* trigger : GetEntitiesWithStructure(_structures, EStructureType::Trigger)) {
        if (trigger->hasCollider()) _triggers.push_back(trigger->collider().Component);
    }
}

void PlayerUpdateTriggerEnteredSystem::Execute() {
    ++_currentFrame;
    if (_triggers.empty()) return;
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasBehaviour()) return;
    Platform::Engine::ABehaviour* view = player->behaviour().Component.Get();
    if (view == nullptr || _currentFrame <= _pauseTime) return;
    _currentFrame = 0;
    Check(*player, Platform::Engine::PoseOf(view->Owner()).position + Platform::Vector3{0.0f, 1.0f, 0.0f});
}

void PlayerUpdateTriggerEnteredSystem::Check(GameEntity& player, const Platform::Vector3& probe) {
    for (const Ecs::Games::ColliderRef& trigger : _triggers) {
        Platform::Physics::ACollider* collider = trigger.Get();
        if (collider == nullptr) continue;
        if ((collider->ClosestPoint(probe) - probe).SqrMagnitude() >= ContainsSquared) continue;
        if (player.hasLastCollisionEnter()) {
            if (player.lastCollisionEnter().Collider.Get() == collider) return;
            player.ReplaceLastCollisionExit(player.lastCollisionEnter().Collider);
        }
        player.ReplaceLastCollisionEnter(trigger);
        return;
    }
}

} // namespace Ecs::Structures
