#pragma once

#include "platform/ecs/EntityOwner.h"

#include <algorithm>
#include <cstdint>

namespace Platform::Ecs {

// The owners of one entity in the order they retained it. Nearly every entity has one to four
// (its context, a collector or two, an index), so those sit inside the entity, where the heap
// array's pointer would be, and a walk over entities touches no other memory for them; a fifth
// moves them all to a heap array that is kept for the entity's later lives.
class OwnerList {
public:
    OwnerList() = default;
    ~OwnerList() {
        if (OnHeap()) delete[] _storage.heap;
    }
    OwnerList(const OwnerList&) = delete;
    OwnerList& operator=(const OwnerList&) = delete;

    std::uint32_t Count() const { return _count; }
    const EntityOwner* const* begin() const { return Data(); }
    const EntityOwner* const* end() const { return Data() + _count; }

    bool Contains(const EntityOwner* owner) const {
        const EntityOwner* const* data = Data();
        for (std::uint32_t i = 0; i < _count; ++i)
            if (data[i] == owner) return true;
        return false;
    }

    void Add(EntityOwner* owner) {
        if (_count == Capacity()) Grow();
        Data()[_count++] = owner;
    }

    // False when the owner is not in the list. The rest keep their order. Searched from the end:
    // the owner that came last (a collector, a system's pass) usually lets go first.
    bool Remove(const EntityOwner* owner) {
        EntityOwner** data = Data();
        std::uint32_t at = _count;
        while (at > 0 && data[at - 1] != owner) --at;
        if (at == 0) return false;
        for (; at < _count; ++at) data[at - 1] = data[at];
        --_count;
        return true;
    }

    // Puts `to` where `from` is, searched from the end; false when `from` is not in the list.
    bool Replace(const EntityOwner* from, EntityOwner* to) noexcept {
        EntityOwner** data = Data();
        for (std::uint32_t at = _count; at > 0; --at) {
            if (data[at - 1] == from) {
                data[at - 1] = to;
                return true;
            }
        }
        return false;
    }

private:
    static constexpr std::uint32_t InlineCapacity = 4;
    static constexpr std::uint32_t FirstHeapCapacity = 8;

    bool OnHeap() const { return _heapCapacity != 0; }
    std::uint32_t Capacity() const { return OnHeap() ? _heapCapacity : InlineCapacity; }
    EntityOwner** Data() { return OnHeap() ? _storage.heap : _storage.inlined; }
    const EntityOwner* const* Data() const { return OnHeap() ? _storage.heap : _storage.inlined; }

    void Grow() {
        // An entity that outgrows its inline owners is one many things watch: room for several
        // more at once, so a later collector or pass finds it.
        const std::uint32_t capacity = OnHeap() ? _heapCapacity * 2 : FirstHeapCapacity;
        auto* grown = new EntityOwner*[capacity];
        std::copy(Data(), Data() + _count, grown);
        if (OnHeap()) delete[] _storage.heap;
        _storage.heap = grown;
        _heapCapacity = capacity;
    }

    // The inline owners until the first heap array, which then stays.
    union Storage {
        EntityOwner* inlined[InlineCapacity] = {};
        EntityOwner** heap;
    } _storage;
    std::uint32_t _count = 0;
    std::uint32_t _heapCapacity = 0; // 0 while the owners are inline
};

} // namespace Platform::Ecs
