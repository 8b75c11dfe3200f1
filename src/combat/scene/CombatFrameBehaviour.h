#pragma once

#include "platform/core/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/Queries.h"
#include "platform/tasks/Scheduler.h"

#include <cstdint>

namespace Ecs::Combat {

// The engine services the combat effect objects run on; the templates that make the objects hand
// them over. Only time is always there: an object made without a frame loop is stepped by whoever
// holds it (tests step it through its frame loop or by hand).
struct CombatBehaviourServices {
    const Platform::Engine::ITime* Time = nullptr;
    Platform::Engine::FrameLoop* Loop = nullptr;
    Platform::Physics::IPhysics* Physics = nullptr;
    const Platform::Physics::LayerTable* Layers = nullptr;
    Platform::IRandom* Random = nullptr;
    const Platform::Engine::IApplication* Application = nullptr;
    Platform::Tasks::MainThreadScheduler* Scheduler = nullptr;
};

// A behaviour with the engine's per-frame call: Update runs once a frame while the behaviour is
// enabled and its object active.
class ACombatFrameBehaviour : public Platform::Engine::ABehaviour {
public:
    explicit ACombatFrameBehaviour(const CombatBehaviourServices& services) : _services(services) {}
    ~ACombatFrameBehaviour() override { Unsubscribe(); }
    ACombatFrameBehaviour(const ACombatFrameBehaviour&) = delete;
    ACombatFrameBehaviour& operator=(const ACombatFrameBehaviour&) = delete;

    // One frame of the behaviour.
    virtual void Update() {}

protected:
    void OnEnable() override {
        if (_services.Loop != nullptr && _update == 0)
            _update = _services.Loop->OnUpdate().Subscribe([this] { Update(); });
    }
    void OnDisable() override { Unsubscribe(); }

    // Real time since start-up, which runs on through pauses.
    double Now() const { return _services.Time->RealtimeSinceStartup(); }
    // The scaled frame time, 0 while paused.
    float DeltaTime() const { return _services.Time->DeltaTime(); }

    CombatBehaviourServices _services;

private:
    void Unsubscribe() {
        if (_services.Loop != nullptr && _update != 0) _services.Loop->OnUpdate().Unsubscribe(_update);
        _update = 0;
    }

    std::uint64_t _update = 0;
};

} // namespace Ecs::Combat
