#pragma once

#include "platform/core/Event.h"
#include "platform/ecs/EntityList.h"
#include "platform/ecs/Matcher.h"

#include <string>
#include <vector>

namespace Platform::Ecs {

// A check that may refuse an entity joining a group, or a member replacing a component, before
// any group or listener has seen the change (a primary index refusing a second holder of a key).
class IGroupGuard {
public:
    virtual ~IGroupGuard() = default;
    // Throws to refuse. The entity already shows the change; `index` and `component` are what the
    // group's events would carry.
    virtual void CheckJoin(Entity* entity, int index, IComponent* component) = 0;
};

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

    void AddGuard(IGroupGuard* guard) {
        _guards.push_back(guard);
        if (_contextGuards) ++*_contextGuards;
    }
    void RemoveGuard(IGroupGuard* guard) {
        const auto removed = std::erase(_guards, guard);
        if (_contextGuards) *_contextGuards -= static_cast<int>(removed);
    }

    // Called by the context.
    // Before a change is made visible: lets the guards refuse it. The entity shows the change.
    void CheckChange(Entity* entity, int index, IComponent* component, bool replacing) {
        if (_guards.empty()) return;
        const bool member = _entities.Contains(entity);
        const bool joins = replacing ? member : !member && _matcher.Matches(*entity);
        if (!joins) return;
        for (IGroupGuard* guard : _guards) guard->CheckJoin(entity, index, component);
    }
    void HandleEntitySilently(Entity* entity);
    void HandleEntity(Entity* entity, int index, IComponent* component);
    void UpdateEntity(Entity* entity, int index, IComponent* previous, IComponent* next);

protected:
    Entity* SingleEntity();

private:
    friend class ContextBase;
    // The guards of all groups of the context, so a change asks them only when there are any.
    int* _contextGuards = nullptr;

protected:
    Matcher _matcher;
    EntityList _entities;
    std::vector<IGroupGuard*> _guards;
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
