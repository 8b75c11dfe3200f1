#pragma once

#include "platform/engine/SceneObject.h"

namespace Behaviours {

// Moves an effect under its destination once, placed at the destination's origin, then switches
// itself off. Update runs every frame.
class ReparentEffectBehaviour final : public Platform::Engine::ABehaviour {
public:
    void Update() {
        Platform::Engine::SceneObject* target = _target.Get();
        Platform::Engine::SceneObject* destination = _destination.Get();
        if (target == nullptr || target->Parent() == destination) return;
        target->SetParent(destination);
        target->LocalPosition({});
        target->LocalRotation({});
        target->LocalScale({1.0f, 1.0f, 1.0f});
        Enabled(false);
    }

    Platform::Engine::Ref<Platform::Engine::SceneObject> _target;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _destination;
};

} // namespace Behaviours
