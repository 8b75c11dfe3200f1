#pragma once

#include "platform/core/Event.h"
#include "platform/ecs/EntityList.h"
#include "platform/ecs/Matcher.h"

#include <string>
#include <vector>

namespace Platform::Ecs {

// The live set of a context's entities that match a matcher, in the order they joined. It
// changes synchronously inside the component change that causes it.
class GroupBase {
public:
    using ChangeEvent = Event<GroupBase&, Entity*, int, IComponent*>;
    using UpdateEvent = Event<GroupBase&, Entity*, int, IComponent*, IComponent*>;

    explicit GroupBase(Matcher matcher) : _matcher(std::move(matcher)) {}
    GroupBase(const GroupBase&) = delete;
    GroupBase& operator=(const GroupBase&) = delete;
    virtual ~GroupBase() = default;

    const Matcher& matcher() const { return _matcher; }
    int count() const { return static_cast<int>(_entities.Count()); }
    bool ContainsEntity(const Entity* entity) const { return _entities.Contains(entity); }

    // Raised with the entity, the component index and the component that made it join.
    ChangeEvent OnEntityAdded;
    // Raised with the entity, the index and the component whose removal made it leave.
    ChangeEvent OnEntityRemoved;
    // Raised with the previous and the new component when a member replaces one.
    UpdateEvent OnEntityUpdated;

    // "Group(AllOf(...))".
    std::string ToString() const { return "Group(" + _matcher.ToString() + ")"; }

    // Called by the context.
    void HandleEntitySilently(Entity* entity);
    void HandleEntity(Entity* entity, int index, IComponent* component);
    void UpdateEntity(Entity* entity, int index, IComponent* previous, IComponent* next);

protected:
    Entity* SingleEntity();

    Matcher _matcher;
    EntityList _entities;
};

template <typename TEntity>
class Group : public GroupBase {
public:
    using GroupBase::GroupBase;

    class Iterator {
    public:
        explicit Iterator(EntityList::Iterator it) : _it(it) {}
        TEntity* operator*() const { return static_cast<TEntity*>(*_it); }
        Iterator& operator++() {
            ++_it;
            return *this;
        }
        bool operator!=(EntityList::Sentinel s) const { return _it != s; }
        bool operator==(EntityList::Sentinel s) const { return _it == s; }

    private:
        EntityList::Iterator _it;
    };

    // Iterating while entities join or leave is safe: leavers are skipped, joiners wait.
    Iterator begin() { return Iterator(_entities.begin()); }
    EntityList::Sentinel end() { return {}; }

    // Null when the group is empty; an error when it holds two or more.
    TEntity* GetSingleEntity() { return static_cast<TEntity*>(SingleEntity()); }

    // Fills a caller's reusable list (cleared first).
    std::vector<TEntity*>& GetEntities(std::vector<TEntity*>& buffer) {
        buffer.clear();
        buffer.reserve(_entities.Count());
        for (TEntity* entity : *this) buffer.push_back(entity);
        return buffer;
    }
    std::vector<TEntity*> GetEntities() {
        std::vector<TEntity*> entities;
        GetEntities(entities);
        return entities;
    }
};

} // namespace Platform::Ecs
