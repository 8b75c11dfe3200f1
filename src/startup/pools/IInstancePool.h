#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"

#include <cstddef>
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

// Makes objects of a template ahead, in the frames of a scene's start, so that a later peak of
// requests finds them free instead of instantiating in the frame that wants them.
class IInstancePoolFiller {
public:
    virtual ~IInstancePoolFiller() = default;
    virtual bool Has(std::string_view name) const = 0;
    // Starts instantiations until count objects of the name exist, free or handed out; each one is
    // parked free when it is made.
    virtual void FillAhead(std::string_view name, std::size_t count) = 0;
};

} // namespace Ecs
