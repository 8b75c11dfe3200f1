#pragma once

#include "ecs/Combat/ICombatBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"

// Small scene behaviours of interface and effect objects.
namespace Ecs::Duderos {

// The adrenaline-rush effect appears where its combat entity is and stays there.
class AdrenalineRushParticleBehaviour final : public Platform::Engine::ABehaviour, public Combat::ICombatBehaviour {
public:
    void Spawn(CombatEntity& entity) override;
    void Despawn(CombatEntity& entity) override;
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
