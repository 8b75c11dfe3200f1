#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Ecs::Combat {

// The pooled scene objects of combat effects, by object name.
class ICombatPrefabPool {
public:
    virtual ~ICombatPrefabPool() = default;
    // A pooled object of that name; it may arrive frames later.
    virtual Platform::Tasks::Task<Platform::Engine::Ref<Platform::Engine::SceneObject>> Spawn(std::string name) = 0;
    // A pooled object of that name taken and activated at once, or nullptr when none waits, so
    // that a reuse needs no task; Spawn is then the way to get one.
    virtual Platform::Engine::SceneObject* TakePooled(std::string_view /*name*/) { return nullptr; }
    // Takes an object back under the name it was spawned for.
    virtual void Despawn(std::string_view name, Platform::Engine::SceneObject& object) = 0;
    // Starts making objects of that name until `count` of them were made, each to wait in the pool
    // once it arrives, so that a later peak finds them instead of making one in its frame.
    virtual void FillAhead(std::string_view /*name*/, std::size_t /*count*/) {}
};

} // namespace Ecs::Combat
