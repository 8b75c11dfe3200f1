#include "platform/ecs/Group.h"

#include "platform/core/Exception.h"

namespace Platform::Ecs {

void GroupBase::HandleEntitySilently(Entity* entity) {
    const bool matches = _matcher.Matches(*entity);
    const bool member = _entities.Contains(entity);
    if (matches && !member) {
        _entities.Add(entity);
    } else if (!matches && member) {
        _entities.Remove(entity);
    }
}

void GroupBase::HandleEntity(Entity* entity, int index, IComponent* component) {
    const bool matches = _matcher.Matches(*entity);
    const bool member = _entities.Contains(entity);
    if (matches && !member) {
        _entities.Add(entity);
        OnEntityAdded.Fire(*this, entity, index, component);
    } else if (!matches && member) {
        _entities.Remove(entity);
        OnEntityRemoved.Fire(*this, entity, index, component);
    }
}

void GroupBase::UpdateEntity(Entity* entity, int index, IComponent* previous, IComponent* next) {
    if (!_entities.Contains(entity)) return;
    // Removed with the old component first, so indices unfile under the old key before they
    // file under the new one.
    OnEntityRemoved.Fire(*this, entity, index, previous);
    OnEntityAdded.Fire(*this, entity, index, next);
    OnEntityUpdated.Fire(*this, entity, index, previous, next);
}

Entity* GroupBase::SingleEntity() {
    const std::size_t count = _entities.Count();
    if (count == 0) return nullptr;
    if (count > 1) {
        throw Exception("Cannot get the single entity from " + ToString() + "! It holds " + std::to_string(count) +
                            " entities.",
                        "Use the group's entities instead when more than one may match.");
    }
    return _entities.First();
}

} // namespace Platform::Ecs
