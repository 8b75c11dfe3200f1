#pragma once

// An allocator for small objects made and dropped every few frames (the shared records of
// handles, say): a freed block of one object goes on a per-thread free list and serves the next
// request of the same type, so steady play allocates nothing. Blocks are never given back to the
// system; the list is as long as the most ever alive at once.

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
        if (count == 1 && Head() != nullptr) {
            Node* node = Head();
            Head() = node->next;
            return reinterpret_cast<T*>(node);
        }
        return static_cast<T*>(::operator new(count* BlockSize()));
    }

    void deallocate(T* block, std::size_t count) noexcept {
        if (count != 1) {
            ::operator delete(block);
            return;
        }
        Node* node = reinterpret_cast<Node*>(block);
        node->next = Head();
        Head() = node;
    }

    template <typename U>
    friend bool operator==(const RecyclingAllocator&, const RecyclingAllocator<U>&) noexcept {
        return true;
    }

private:
    struct Node {
        Node* next;
    };
    static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned types are not recycled");

    // Room for an object or a list link, whichever is larger.
    static constexpr std::size_t BlockSize() { return sizeof(T) > sizeof(Node) ? sizeof(T) : sizeof(Node); }

    static Node*& Head() {
        thread_local Node* head = nullptr;
        return head;
    }
};

} // namespace Platform
