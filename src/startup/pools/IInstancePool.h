#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <string_view>

namespace Ecs {

// Whether the scene knows a template name.
class IInstancePool {
public:
    virtual ~IInstancePool() = default;
    virtual bool Has(std::string_view name) const = 0;
};

// Hands out active scene objects by template name: a free one, else a new one made over frames.
class IInstanceProvider {
public:
    virtual ~IInstanceProvider() = default;
    virtual Platform::Tasks::Task<Platform::Engine::Ref<Platform::Engine::SceneObject>> Get(std::string name) = 0;
};

// Takes an object back under a template name.
class IInstancePoolContainer {
public:
    virtual ~IInstancePoolContainer() = default;
    virtual void Return(std::string_view name, Platform::Engine::SceneObject& object) = 0;
};

// Takes an object back by its engine instance id, under the name it was made for.
class IInstanceByIdPool {
public:
    virtual ~IInstanceByIdPool() = default;
    virtual void Return(std::int32_t instanceId) = 0;
};

} // namespace Ecs
