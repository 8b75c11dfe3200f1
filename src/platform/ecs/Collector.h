#pragma once

#include "platform/core/Assert.h"
#include "platform/ecs/EntityOwner.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Growth.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Ecs {

// Which group changes a collector listens to. A replace counts as the component leaving and
// arriving again, so it counts for every kind.
enum class GroupEvent : std::uint8_t { Added, Removed, AddedOrRemoved };

// Gathers the entities that entered or left some groups since it was last cleared, each once,
// in the order they were first seen, retaining each while it holds it.
class CollectorBase : public EntityOwner {
public:
    CollectorBase(std::vector<GroupBase*> groups, std::vector<GroupEvent> groupEvents);
    CollectorBase(const CollectorBase&) = delete;
    CollectorBase& operator=(const CollectorBase&) = delete;
    virtual ~CollectorBase();

    int count() const { return static_cast<int>(_collected.size()); }
    bool active() const { return _active; }

    // Starts listening (a new collector listens already).
    void Activate();
    // Stops listening and drops what it holds.
    void Deactivate();
    void ClearCollectedEntities();

    std::string ToString() const;

protected:
    std::vector<Entity*> _collected;

private:
    friend class GroupBase;
    template <typename>
    friend class ReactiveSystem;

    void Collect(Entity* entity) {
        if (entity->IsRetainedBy(this)) return;
        entity->RetainNew(this);
        _collected.push_back(entity);
    }
    // For a reactive pass: the collected entities, each still retained by this collector, go to
    // `into` (empty; its storage becomes the collector's), and the pass lets each go or takes
    // its hold over.
    void TakeCollected(std::vector<Entity*>& into) {
        VARNHOLT_ASSERT(into.empty(), "A reactive pass takes the collected entities into an empty list");
        // The two lists trade storage every pass: both keep the room of the larger (exactly, or
        // each would outgrow the other in turn).
        if (into.capacity() < _collected.capacity()) into.reserve(_collected.capacity());
        into.swap(_collected);
    }

    struct Subscription {
        GroupBase* group;
        GroupEvent groupEvent;
    };
    std::vector<Subscription> _subscriptions;
    bool _active = false;
};

template <typename TEntity>
class Collector : public CollectorBase {
public:
    using CollectorBase::CollectorBase;

    Collector(Group<TEntity>& group, GroupEvent groupEvent) : CollectorBase({&group}, {groupEvent}) {}

    // The collected entities; valid until the collector is cleared.
    class Range {
    public:
        explicit Range(const std::vector<Entity*>& items) : _items(items) {}
        struct Iterator {
            const Entity* const* at;
            TEntity* operator*() const { return static_cast<TEntity*>(const_cast<Entity*>(*at)); }
            Iterator& operator++() {
                ++at;
                return *this;
            }
            bool operator!=(const Iterator& other) const { return at != other.at; }
        };
        Iterator begin() const { return {_items.data()}; }
        Iterator end() const { return {_items.data() + _items.size()}; }
        std::size_t size() const { return _items.size(); }

    private:
        const std::vector<Entity*>& _items;
    };

    Range collectedEntities() const { return Range(_collected); }
};

} // namespace Platform::Ecs
