#pragma once

#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>

namespace Platform::Ecs {
class Entity;
} // namespace Platform::Ecs

namespace Ecs {

// A view tied to one entity. It lets the entity go when the entity is destroyed, when the pool
// takes the view back, or when the engine destroys the view's object; the entity itself is never
// touched.
class AEcsBehaviour : public Platform::Engine::ABehaviour {
public:
    // Links the object to the entity (the link retains it) and follows the entity's destruction.
    virtual void Link(Platform::Ecs::Entity& entity);
    // Unlinks the view from its entity, if linked.
    void DestroyEntity();
    // Destroys the view's scene object.
    void Destroy();

    Platform::Ecs::Entity* LinkedEntity() const { return _entity; }

protected:
    // What the view undoes when it lets its entity go; the entity is still readable here.
    virtual void Unlink() = 0;

    void OnDestroy() override;

private:
    void Release();

    Platform::Ecs::Entity* _entity = nullptr;
    std::uint64_t _destroyToken = 0;
    bool _releasing = false;
};

} // namespace Ecs
