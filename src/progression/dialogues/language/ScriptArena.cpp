#include "progression/dialogues/language/ScriptArena.h"

#include <algorithm>
#include <cstdint>

namespace Orvantis::Languages::Common {

namespace {

// The piece of `bytes` at `alignment` from `next`, or null when the `left` bytes there don't hold it.
std::byte* Fit(std::byte* next, std::size_t left, std::size_t bytes, std::size_t alignment) {
    if (next == nullptr) return nullptr;
    const std::size_t padding = (0 - reinterpret_cast<std::uintptr_t>(next)) & (alignment - 1);
    if (padding > left || bytes > left - padding) return nullptr;
    return next + padding;
}

} // namespace

void* ScriptArena::FromNewBlock(std::size_t bytes, std::size_t alignment) {
    // A piece larger than a block gets a block of its own; bumping goes on in whichever block has more
    // room left.
    const std::size_t size = std::max(BlockSize, bytes + alignment);
    _blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    std::byte* block = _blocks.back().get();
    std::byte* piece = Fit(block, size, bytes, alignment);
    const std::size_t left = size - static_cast<std::size_t>(piece + bytes - block);
    if (left > _left || _next == nullptr) {
        _next = piece + bytes;
        _left = left;
    }
    return piece;
}

} // namespace Orvantis::Languages::Common
