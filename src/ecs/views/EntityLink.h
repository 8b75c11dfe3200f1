#pragma once

#include "platform/ecs/EntityOwner.h"
#include "platform/engine/SceneObject.h"

namespace Platform::Ecs {
class Entity;
} // namespace Platform::Ecs

namespace Ecs {

// Ties a scene object to one entity and keeps that entity retained while linked, so a view never
// holds an entity its context has reused.
class EntityLink final : public Platform::Engine::ABehaviour, public Platform::Ecs::EntityOwner {
public:
    EntityLink() : EntityOwner("EntityLink") {}

    Platform::Ecs::Entity* entity() const { return _entity; }

    // Linking a linked object, or unlinking an unlinked one, is a programming error.
    void Link(Platform::Ecs::Entity& entity);
    void Unlink();

protected:
    // The object goes: its entity is let go with it.
    void OnDestroy() override;

private:
    Platform::Ecs::Entity* _entity = nullptr; // retained by this link while set
};

} // namespace Ecs
