/*
 * Retains an entity on behalf of a scene object and releases it on unlink or when the object is
 * destroyed.
 */
#include "ecs/views/EntityLink.h"

#include "platform/core/Exception.h"
#include "platform/ecs/Entity.h"

#include <utility>

namespace Ecs {

void EntityLink::Link(Platform::Ecs::Entity& entity) {
    if (_entity != nullptr) {
        throw Platform::Exception("[EntityLink] \"" + Owner().Name() + "\" is already linked to " + _entity->ToString(),
                                  "Unlink the object first.");
    }
    entity.Retain(this);
    _entity = &entity;
}

void EntityLink::Unlink() {
    if (_entity == nullptr) throw Platform::Exception("[EntityLink] \"" + Owner().Name() + "\" is not linked");
    // The field is cleared before Release, so code that Release runs already sees the link as
    // empty.
    std::exchange(_entity, nullptr)->Release(this);
}

void EntityLink::OnDestroy() {
    if (_entity != nullptr) Unlink();
}

} // namespace Ecs
