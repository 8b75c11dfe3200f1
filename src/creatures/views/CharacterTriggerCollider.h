#pragma once

#include "platform/physics/Collider.h"

#include <functional>

namespace Behaviours {

// The trigger of a view: on its collider's object, it hands each touching collider to the callback
// its view set while linked.
class CharacterTriggerCollider final : public Platform::Engine::ABehaviour, public Platform::Physics::IContactReceiver {
public:
    using Callback = std::function<void(Platform::Physics::ACollider&)>;

    void OnTriggerEnter(Platform::Physics::ACollider& other) override {
        if (OnTriggerEnterCallback) OnTriggerEnterCallback(other);
    }
    void OnTriggerExit(Platform::Physics::ACollider& other) override {
        if (OnTriggerExitCallback) OnTriggerExitCallback(other);
    }
    void Clear() {
        OnTriggerEnterCallback = nullptr;
        OnTriggerExitCallback = nullptr;
    }

    Callback OnTriggerEnterCallback;
    Callback OnTriggerExitCallback;
};

} // namespace Behaviours
