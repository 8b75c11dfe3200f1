/*
 * Subscribes to three component events of one entity and adds to a public counter for each event.
 * Counting runs from construction to destruction, so components added earlier are not counted.
 */
#pragma once

// Counts what an entity reports, to tell an add from a replace and a change from none.

#include "platform/ecs/Entity.h"

#include <cstdint>

namespace Support::Ecs {

class EventCounter {
public:
    // The handlers capture this, so the counter must stay at one address while subscribed.
    explicit EventCounter(Platform::Ecs::Entity& entity) : _entity(entity) {
        _added = entity.OnComponentAdded().Subscribe(
            [this](Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*) { ++added; });
        _removed = entity.OnComponentRemoved().Subscribe(
            [this](Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*) { ++removed; });
        _replaced =
            entity.OnComponentReplaced().Subscribe([this](Platform::Ecs::Entity*, int, Platform::Ecs::IComponent*,
                                                          Platform::Ecs::IComponent*) { ++replaced; });
    }
    // Uses the stored entity reference, so the entity must outlive the counter.
    ~EventCounter() {
        _entity.OnComponentAdded().Unsubscribe(_added);
        _entity.OnComponentRemoved().Unsubscribe(_removed);
        _entity.OnComponentReplaced().Unsubscribe(_replaced);
    }
    // A copy would share the subscription ids and unsubscribe them when it died, ending the
    // original's counting.
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int added = 0;
    int removed = 0;
    int replaced = 0;

private:
    Platform::Ecs::Entity& _entity;
    std::uint64_t _added = 0;
    std::uint64_t _removed = 0;
    std::uint64_t _replaced = 0;
};

} // namespace Support::Ecs
