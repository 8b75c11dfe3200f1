#pragma once

// An allocator for small objects made and dropped every few frames (the shared records of
// handles, say): a block of one object comes from the size-class free lists, so steady play
// allocates nothing. Blocks are never given back to the system; arrays go to it directly.

#include "platform/core/SizeClassRecycler.h"

#include <cstddef>
#include <new>

namespace Platform {

template <typename T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() noexcept = default;
    template <typename U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count == 1) return static_cast<T*>(SizeClassRecycler::Allocate(sizeof(T)));
        return static_cast<T*>(::operator new(count * sizeof(T)));
    }

    void deallocate(T* block, std::size_t count) noexcept {
        if (count == 1) {
            SizeClassRecycler::Free(block, sizeof(T));
            return;
        }
        ::operator delete(block);
    }

    template <typename U>
    friend bool operator==(const RecyclingAllocator&, const RecyclingAllocator<U>&) noexcept {
        return true;
    }

private:
    static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned types are not recycled");
};

} // namespace Platform
