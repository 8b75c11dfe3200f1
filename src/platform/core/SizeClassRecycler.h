#pragma once

// Blocks for objects of many types and sizes made and dropped every few frames (tweens, coroutine
// frames): a freed block goes on a per-thread free list of its size class and serves the next
// request of that class, so steady play allocates nothing. Blocks are never given back to the
// system; each list is as long as the most of its class ever alive at once. Larger blocks come
// from the system each time.

#include <array>
#include <cstddef>
#include <new>

namespace Platform {

class SizeClassRecycler {
public:
    static constexpr std::size_t Granule = alignof(std::max_align_t);
    static constexpr std::size_t MaxSize = 4096;

    static void* Allocate(std::size_t size) {
        const std::size_t index = ClassOf(size);
        if (index >= Classes) return ::operator new(size);
        Node*& head = Heads()[index];
        if (head != nullptr) {
            Node* node = head;
            head = node->next;
            return node;
        }
        return ::operator new((index + 1) * Granule);
    }

    // size is what Allocate was asked for.
    static void Free(void* block, std::size_t size) noexcept {
        if (block == nullptr) return;
        const std::size_t index = ClassOf(size);
        if (index >= Classes) {
            ::operator delete(block);
            return;
        }
        Node* node = static_cast<Node*>(block);
        node->next = Heads()[index];
        Heads()[index] = node;
    }

private:
    struct Node {
        Node* next;
    };
    static constexpr std::size_t Classes = MaxSize / Granule;

    // Class k holds blocks of (k + 1) granules; a zero size takes the smallest.
    static constexpr std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / Granule; }

    static std::array<Node*, Classes>& Heads() {
        thread_local std::array<Node*, Classes> heads{};
        return heads;
    }
};

} // namespace Platform
