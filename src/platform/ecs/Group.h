#pragma once

#include "platform/core/Event.h"
#include "platform/ecs/EntityList.h"
#include "platform/ecs/Growth.h"
#include "platform/ecs/Matcher.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Platform::Ecs {

class CollectorBase;
class ContextBase;
class GroupBase;

// The event a group raises when a member replaces a component. Subscribing and unsubscribing tell
// the group, so that a component changed in place that nobody hears passes the group by.
class GroupUpdateEvent : public Event<GroupBase&, Entity*, int, IComponent*, IComponent*> {
    using Base = Event<GroupBase&, Entity*, int, IComponent*, IComponent*>;

public:
    explicit GroupUpdateEvent(GroupBase& group) : _group(group) {}
    Token Subscribe(Handler handler);
    bool Unsubscribe(Token token);
    void Clear();

private:
    GroupBase& _group;
};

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
    using UpdateEvent = GroupUpdateEvent;

    // A member's components of the all-of indices are kept in the group's own rows.
    explicit GroupBase(Matcher matcher)
        : OnEntityUpdated(*this), _matcher(std::move(matcher)), _entities(_matcher.allOfIndices()) {}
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
    // Raised with the previous and the new component when a member replaces one. A replace
    // leaves the membership as it was, so it raises neither of the two above; the collectors still
    // count it as the component leaving and arriving again.
    UpdateEvent OnEntityUpdated;

    // "Group(AllOf(...))".
    std::string ToString() const { return "Group(" + _matcher.ToString() + ")"; }

    void AddGuard(IGroupGuard* guard);
    void RemoveGuard(IGroupGuard* guard);

    // Collectors are told of joins and leaves directly, before the events' subscribers.
    void AttachCollector(CollectorBase* collector, bool onAdded, bool onRemoved);
    void DetachCollector(CollectorBase* collector);
    int collectorCount() const { return static_cast<int>(_collectorsAdded.size() + _collectorsRemoved.size()); }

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
    // Inline, as every add and remove of a followed component comes through here; telling the
    // collectors and subscribers is out of line and skipped when there are none.
    void HandleEntity(Entity* entity, int index, IComponent* component) {
        const bool matches = _matcher.Matches(*entity);
        if (matches == _entities.Contains(entity)) return;
        if (matches) {
            _entities.Add(entity);
            if (!_collectorsAdded.empty() || !OnEntityAdded.Empty()) NotifyAdded(entity, index, component);
        } else {
            _entities.Remove(entity);
            if (!_collectorsRemoved.empty() || !OnEntityRemoved.Empty()) NotifyRemoved(entity, index, component);
        }
    }
    // A replace: the member's row follows a swapped object, and whoever hears replaces is told.
    // A component changed in place that nobody hears leaves the group untouched.
    void UpdateEntity(Entity* entity, int index, IComponent* previous, IComponent* next) {
        if (!_replaceHeard && previous == next) return;
        if (!_entities.Contains(entity)) return;
        if (previous != next) _entities.ComponentChanged(entity, index, next);
        if (_replaceHeard) NotifyUpdated(entity, index, previous, next);
    }

protected:
    Entity* SingleEntity();

private:
    friend class ContextBase;
    friend class GroupUpdateEvent;
    void ReserveSlots(std::size_t slots) { _entities.ReserveSlots(slots); }
    // Whether a collector or a subscriber of the update hears replaces, told to the context.
    void ReplaceHeardChanged();
    void NotifyAdded(Entity* entity, int index, IComponent* component);
    void NotifyRemoved(Entity* entity, int index, IComponent* component);
    void NotifyUpdated(Entity* entity, int index, IComponent* previous, IComponent* next);
    // Told of guards coming and going, so a change asks them only when there are any.
    ContextBase* _context = nullptr;
    std::vector<CollectorBase*> _collectorsAdded;
    std::vector<CollectorBase*> _collectorsRemoved;
    bool _replaceHeard = false;

protected:
    // The column of `index` in the rows, checked to hold `type`; throws when it is none.
    std::size_t ColumnFor(int index, const std::type_info& type) const;

    Matcher _matcher;
    EntityList _entities;
    std::vector<IGroupGuard*> _guards;
};

// A walk over a group's members that reads the given components from the group's own rows
// rather than through each entity. Each step gives the entity and references to its components,
// in the order asked for: `for (auto [entity, position, velocity] : group.Each<...>(...))`.
// Changes during the walk are safe as with the group's own walk: leavers are skipped, joiners wait.
template <typename TEntity, typename... TComponents>
class GroupWalk {
public:
    static_assert(sizeof...(TComponents) > 0, "A walk reads at least one component");
    using Row = std::tuple<TEntity*, TComponents&...>;
    using Columns = std::array<std::size_t, sizeof...(TComponents)>;
    struct Sentinel {};

    class Iterator {
    public:
        Iterator(EntityList& list, const Columns& columns) : _list(&list), _columns(columns), _stride(list.Stride()) {
            _list->BeginWalk();
            _end = _list->End();
            Skip();
        }
        Iterator(const Iterator& other)
            : _list(other._list), _columns(other._columns), _stride(other._stride), _index(other._index),
              _end(other._end) {
            _list->EnterWalk();
        }
        Iterator& operator=(const Iterator&) = delete;
        ~Iterator() { _list->EndWalk(); }

        Row operator*() const { return Read(std::index_sequence_for<TComponents...>{}); }
        Iterator& operator++() {
            ++_index;
            Skip();
            return *this;
        }
        bool operator!=(Sentinel) const { return _index < _end; }
        bool operator==(Sentinel) const { return _index >= _end; }

    private:
        // The rows are found anew at every step, as a joiner may move them.
        IComponent* const* Cells() const { return _list->Rows() + _index * _stride; }
        template <std::size_t... I>
        Row Read(std::index_sequence<I...>) const {
            IComponent* const* row = Cells();
            return Row(static_cast<TEntity*>(_list->At(_index)), *static_cast<TComponents*>(row[_columns[I]])...);
        }
        // A hole's first component is null.
        void Skip() {
            while (_index < _end && *Cells() == nullptr) ++_index;
        }

        EntityList* _list;
        Columns _columns;
        std::size_t _stride; // components per row; the list's columns never change
        std::size_t _index = 0;
        std::size_t _end = 0;
    };

    GroupWalk(EntityList& list, const Columns& columns) : _list(list), _columns(columns) {}
    Iterator begin() const { return Iterator(_list, _columns); }
    Sentinel end() const { return {}; }

private:
    EntityList& _list;
    Columns _columns;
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

    // The members with the components of the given all-of indices, read from the group's rows:
    // `group.Each<PositionComponent>(Lookup::Position)`. An index the group's matcher does not
    // require, or a type that is not the context's class of that index, is refused.
    template <typename... TComponents, typename... TIndices>
    GroupWalk<TEntity, TComponents...> Each(TIndices... indices) {
        static_assert(sizeof...(TComponents) == sizeof...(TIndices), "One component index per component type");
        return GroupWalk<TEntity, TComponents...>(_entities,
                                                  {ColumnFor(static_cast<int>(indices), typeid(TComponents))...});
    }

    // Null when the group is empty; an error when it holds two or more.
    TEntity* GetSingleEntity() { return static_cast<TEntity*>(SingleEntity()); }

    // Fills a caller's reusable list (cleared first). The list takes its first size at the first
    // call, so a system's buffer is made in its first frame, not in the frame its group first fills.
    std::vector<TEntity*>& GetEntities(std::vector<TEntity*>& buffer) {
        buffer.clear();
        ReserveFor(buffer, std::max<std::size_t>(_entities.Count(), 1));
        for (TEntity* entity : *this) buffer.push_back(entity);
        return buffer;
    }
    std::vector<TEntity*> GetEntities() {
        std::vector<TEntity*> entities;
        entities.reserve(_entities.Count());
        for (TEntity* entity : *this) entities.push_back(entity);
        return entities;
    }
};

} // namespace Platform::Ecs
