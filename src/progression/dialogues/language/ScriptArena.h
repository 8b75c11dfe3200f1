#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <vector>

namespace Orvantis::Languages::Common {

// The memory of what one script is read into (its syntax tree): handed out by bumping a pointer through
// large blocks and given back all at once when the arena goes. Loading a script then costs a handful of
// allocations instead of one per node and list. Deallocating a piece is a no-op; one thread at a time.
class ScriptArena final : public std::pmr::memory_resource {
public:
    // Blocks stay below the allocator's threshold for mapping fresh pages, so the next script reuses the
    // memory of the last one instead of faulting in pages of its own.
    static constexpr std::size_t BlockSize = 96 * 1024;

    ScriptArena() = default;
    ScriptArena(const ScriptArena&) = delete;
    ScriptArena& operator=(const ScriptArena&) = delete;

    // Blocks taken from the heap so far.
    std::size_t Blocks() const { return _blocks.size(); }

    // The same as allocate, without the virtual call, for the many small pieces of a tree. Alignments are
    // powers of two, so the padding is a mask rather than a division.
    void* Allocate(std::size_t bytes, std::size_t alignment) {
        const std::size_t padding = (0 - reinterpret_cast<std::uintptr_t>(_next)) & (alignment - 1);
        if (_next != nullptr && padding <= _left && bytes <= _left - padding) {
            std::byte* piece = _next + padding;
            _next = piece + bytes;
            _left -= padding + bytes;
            return piece;
        }
        return FromNewBlock(bytes, alignment);
    }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override { return Allocate(bytes, alignment); }
    void* FromNewBlock(std::size_t bytes, std::size_t alignment);
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::vector<std::unique_ptr<std::byte[]>> _blocks;
    std::byte* _next = nullptr;
    std::size_t _left = 0;
};

} // namespace Orvantis::Languages::Common
