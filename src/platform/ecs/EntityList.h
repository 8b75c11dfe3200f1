#pragma once

#include "platform/core/Assert.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Growth.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform::Ecs {

// Entities in insertion order with O(1) membership, add and remove. A removal leaves a hole
// that is closed up when nobody iterates, so the rest keeps its order. Iterating is safe while
// the list changes: an entity removed meanwhile is skipped, one added meanwhile is not visited.
//
// A list may also keep, per member, the components of some indices (a group's all-of indices)
// in a row of its own, so a walk reads them from one dense array instead of through each
// entity. The owner of the list tells it when a member's component at one of them changes.
class EntityList {
public:
    class Iterator;
    struct Sentinel {};

    EntityList() : EntityList(std::vector<int>{}) {}
    // Sorted, distinct component indices whose components every member holds.
    // The first size is kept from the start, so the adds need no check of their own for it.
    explicit EntityList(std::vector<int> columns) : _columns(std::move(columns)) {
        _items.reserve(FirstListSize);
        _slots.reserve(FirstListSize);
        _rows.reserve(FirstListSize * _columns.size());
        _positions.reserve(FirstListSize);
    }

    // Components kept per member, and where the row of the member at `position` starts.
    std::size_t Stride() const { return _columns.size(); }
    const std::vector<int>& Columns() const { return _columns; }
    // The column of a component index, or -1.
    int ColumnOf(int index) const {
        for (std::size_t i = 0; i < _columns.size(); ++i)
            if (_columns[i] == index) return static_cast<int>(i);
        return -1;
    }
    // Positions up to this are filled or holes; a hole's entity and first component are null.
    std::size_t End() const { return _items.size(); }
    Entity* At(std::size_t position) const { return _items[position]; }
    IComponent* const* RowAt(std::size_t position) const { return _rows.data() + position * _columns.size(); }
    // The rows from the first position on; moves when members join.
    IComponent* const* Rows() const { return _rows.data(); }

    // A member now holds `component` at `index`: its row follows.
    void ComponentChanged(const Entity* entity, int index, IComponent* component) {
        const int column = ColumnOf(index);
        if (column < 0) return;
        const auto position = static_cast<std::size_t>(_positions[entity->entitySlot()]);
        _rows[position * _columns.size() + static_cast<std::size_t>(column)] = component;
    }

    std::size_t Count() const { return _count; }
    bool Empty() const { return _count == 0; }

    bool Contains(const Entity* entity) const {
        const std::uint32_t slot = entity->entitySlot();
        return slot < _positions.size() && _positions[slot] >= 0;
    }

    // Room in the slot table for every slot below `slots`: the context gives it when it makes room
    // for more entities, so a member that joins later finds its place without growing the table.
    void ReserveSlots(std::size_t slots) {
        if (slots > _positions.size()) _positions.resize(slots, -1);
    }

    void Add(Entity* entity) {
        VARNHOLT_ASSERT(!Contains(entity), "Adding " + entity->ToString() + " to an entity list it is in already");
        const std::uint32_t slot = entity->entitySlot();
        if (slot >= _positions.size()) _positions.resize(static_cast<std::size_t>(slot) + 1, -1);
        const std::size_t position = _items.size();
        _items.push_back(entity);
        try {
            _slots.push_back(slot);
        } catch (...) {
            _items.pop_back();
            throw;
        }
        if (!_columns.empty()) {
            try {
                for (int index : _columns) {
                    IComponent* component = entity->TryGetComponent(index);
                    VARNHOLT_ASSERT(component, "A row is kept only of components every member holds");
                    _rows.push_back(component);
                }
            } catch (...) {
                _items.pop_back();
                _slots.pop_back();
                _rows.resize(position * _columns.size());
                throw;
            }
        }
        _positions[slot] = static_cast<std::int32_t>(position);
        ++_count;
    }

    void Remove(Entity* entity) {
        VARNHOLT_ASSERT(Contains(entity), "Removing " + entity->ToString() + " from an entity list it is not in");
        std::int32_t& position = _positions[entity->entitySlot()];
        _items[static_cast<std::size_t>(position)] = nullptr;
        if (!_columns.empty()) _rows[static_cast<std::size_t>(position) * _columns.size()] = nullptr;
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

    // Holds holes open while a walk is in progress (every iterator does).
    void BeginWalk() {
        Compact();
        ++_iterating;
    }
    void EnterWalk() { ++_iterating; }
    void EndWalk() { --_iterating; }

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
        const std::size_t stride = _columns.size();
        std::size_t write = 0;
        for (std::size_t read = 0; read < _items.size(); ++read) {
            Entity* entity = _items[read];
            if (!entity) continue;
            // The slot from beside the item, so that closing up reads no entity.
            const std::uint32_t slot = _slots[read];
            _positions[slot] = static_cast<std::int32_t>(write);
            if (stride != 0 && write != read) {
                std::copy_n(_rows.begin() + static_cast<std::ptrdiff_t>(read * stride), stride,
                            _rows.begin() + static_cast<std::ptrdiff_t>(write * stride));
            }
            _slots[write] = slot;
            _items[write++] = entity;
        }
        _items.resize(write);
        _slots.resize(write);
        _rows.resize(write * stride);
        _holes = 0;
    }

    std::vector<Entity*> _items;
    std::vector<std::uint32_t> _slots; // each item's entity slot, beside _items
    std::vector<int> _columns;
    std::vector<IComponent*> _rows;       // Stride() components per position, beside _items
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
