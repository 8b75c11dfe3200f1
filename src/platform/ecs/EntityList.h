#pragma once

#include "platform/core/Assert.h"
#include "platform/ecs/Entity.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform::Ecs {

// Entities in insertion order with O(1) membership, add and remove. A removal leaves a hole
// that is closed up when nobody iterates, so the rest keeps its order. Iterating is safe while
// the list changes: an entity removed meanwhile is skipped, one added meanwhile is not visited.
class EntityList {
public:
    class Iterator;
    struct Sentinel {};

    std::size_t Count() const { return _count; }
    bool Empty() const { return _count == 0; }

    bool Contains(const Entity* entity) const {
        const std::uint32_t slot = entity->entitySlot();
        return slot < _positions.size() && _positions[slot] >= 0;
    }

    void Add(Entity* entity) {
        VARNHOLT_ASSERT(!Contains(entity), "Adding " + entity->ToString() + " to an entity list it is in already");
        const std::uint32_t slot = entity->entitySlot();
        if (slot >= _positions.size()) _positions.resize(static_cast<std::size_t>(slot) + 1, -1);
        _positions[slot] = static_cast<std::int32_t>(_items.size());
        _items.push_back(entity);
        ++_count;
    }

    void Remove(Entity* entity) {
        VARNHOLT_ASSERT(Contains(entity), "Removing " + entity->ToString() + " from an entity list it is not in");
        std::int32_t& position = _positions[entity->entitySlot()];
        _items[static_cast<std::size_t>(position)] = nullptr;
        position = -1;
        --_count;
        ++_holes;
        if (_iterating == 0 && _holes * 2 > _items.size()) Compact();
    }

    // The first entity in order, or null.
    Entity* First() {
        Compact();
        return _items.empty() ? nullptr : _items.front();
    }

    void CopyTo(std::vector<Entity*>& out) const {
        out.clear();
        out.reserve(_count);
        for (Entity* entity : _items)
            if (entity) out.push_back(entity);
    }

    Iterator begin();
    Sentinel end() const { return {}; }

    class Iterator {
    public:
        Iterator(EntityList* list, std::size_t index, std::size_t end) : _list(list), _index(index), _end(end) {
            ++_list->_iterating;
            Skip();
        }
        Iterator(const Iterator& other) : _list(other._list), _index(other._index), _end(other._end) {
            ++_list->_iterating;
        }
        Iterator& operator=(const Iterator&) = delete;
        ~Iterator() { --_list->_iterating; }

        Entity* operator*() const { return _list->_items[_index]; }
        Iterator& operator++() {
            ++_index;
            Skip();
            return *this;
        }
        bool operator!=(Sentinel) const { return _index < _end; }
        bool operator==(Sentinel) const { return _index >= _end; }

    private:
        void Skip() {
            while (_index < _end && _list->_items[_index] == nullptr) ++_index;
        }
        EntityList* _list;
        std::size_t _index;
        std::size_t _end;
    };

private:
    void Compact() {
        if (_holes == 0 || _iterating != 0) return;
        std::size_t write = 0;
        for (Entity* entity : _items) {
            if (!entity) continue;
            _positions[entity->entitySlot()] = static_cast<std::int32_t>(write);
            _items[write++] = entity;
        }
        _items.resize(write);
        _holes = 0;
    }

    std::vector<Entity*> _items;
    std::vector<std::int32_t> _positions; // by entity slot; -1 when not a member
    std::size_t _count = 0;
    std::size_t _holes = 0;
    int _iterating = 0;
};

inline EntityList::Iterator EntityList::begin() {
    Compact();
    return Iterator(this, 0, _items.size());
}

} // namespace Platform::Ecs
