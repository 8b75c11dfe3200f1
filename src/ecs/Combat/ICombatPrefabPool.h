#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"

#include <string>
#include <string_view>

namespace Ecs::Combat {

// The pooled scene objects of combat effects, by object name.
class ICombatPrefabPool {
public:
    virtual ~ICombatPrefabPool() = default;
    // A pooled object of that name; it may arrive frames later.
    virtual Platform::Tasks::Task<Platform::Engine::Ref<Platform::Engine::SceneObject>> Spawn(std::string name) = 0;
    // Takes an object back under the name it was spawned for.
    virtual void Despawn(std::string_view name, Platform::Engine::SceneObject& object) = 0;
};

} // namespace Ecs::Combat
