#pragma once

#include "core/pools/APrefabPool.h"
#include "platform/engine/SceneObject.h"

namespace Ecs::WorldCanvas {
class TweenBehaviour;
}

namespace Ecs::Duderos {

// The pooled marker on the creature an attacker aims at: it shows and hides on its two tweens.
class TargetPointBehaviour : public Platform::Engine::ABehaviour, public Zelk::IPoolablePrefab {
public:
    using TweenRef = Platform::Engine::Ref<WorldCanvas::TweenBehaviour>;

    // The template's parts.
    void SetParts(Platform::Engine::Ref<Platform::Engine::SceneObject> transform, TweenRef show, TweenRef hide);

    // Stops the other tween without its callback and plays this one's at once.
    void SetVisible(bool visible);

    // Under the parent keeping its local placement, its point back at the parent's origin.
    void SetParent(Platform::Engine::SceneObject* parent) override;
    // Off the creature, where it stands in the world.
    void Clear() override;

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _transform;
    TweenRef _show;
    TweenRef _hide;
};

// The marker on the player.
class PlayerTargetPointBehaviour final : public TargetPointBehaviour {};

// The marker on another creature.
class NpcTargetPointBehaviour final : public TargetPointBehaviour {};

} // namespace Ecs::Duderos
