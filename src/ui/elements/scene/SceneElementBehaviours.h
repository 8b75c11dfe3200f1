#pragma once

#include "core/pools/APrefabPool.h"
#include "ecs/Combat/ICombatBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"

namespace Platform::Render {
class ParticleSystem;
}

// Small scene behaviours of interface and effect objects.
namespace Ecs::Duderos {

// The adrenaline-rush effect appears where its combat entity is and stays there.
class AdrenalineRushParticleBehaviour final : public Platform::Engine::ABehaviour, public Combat::ICombatBehaviour {
public:
    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity& entity) override;
};

// The pooled rain: handed out, it rains where its pool placed it; taken back, it stops emitting (the
// drops already falling finish) and leaves its parent.
class RainBehaviour final : public Platform::Engine::ABehaviour, public Zelk::IPoolablePrefab {
public:
    void ParticleSystem(Platform::Engine::Ref<Platform::Render::ParticleSystem> effect) { _particleSystem = effect; }

    // The parent is not used: the pool parents the object itself.
    void SetParent(Platform::Engine::SceneObject* parent) override;
    void Clear() override;

private:
    Platform::Engine::Ref<Platform::Render::ParticleSystem> _particleSystem;
};

// Each time its object is enabled, its rectangle goes back to the authored anchored position.
class ResetAnchoredPositionBehaviour final : public Platform::Engine::ABehaviour {
public:
    void Position(const Platform::Vector2& position) { _position = position; }

protected:
    void OnEnable() override;

private:
    Platform::Vector2 _position{0.0f, 0.0f};
};

} // namespace Ecs::Duderos
