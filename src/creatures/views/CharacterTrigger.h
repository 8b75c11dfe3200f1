#pragma once

#include "platform/physics/Collider.h"

#include <functional>

namespace Ecs::Games::Behaviours {

// The trigger of a view: on its collider's object, it hands each touching collider to the callback
// its view set while linked.
class CharacterTrigger final : public Platform::Engine::ABehaviour, public Platform::Physics::IContactReceiver {
public:
    using Callback = std::function<void(Platform::Physics::ACollider&)>;

    void OnTriggerEnter(Platform::Physics::ACollider& other) override {
        if (OnEnter) OnEnter(other);
    }
    void OnTriggerExit(Platform::Physics::ACollider& other) override {
        if (OnExit) OnExit(other);
    }
    void Clear() {
        OnEnter = nullptr;
        OnExit = nullptr;
    }

    Callback OnEnter;
    Callback OnExit;
};

} // namespace Ecs::Games::Behaviours
