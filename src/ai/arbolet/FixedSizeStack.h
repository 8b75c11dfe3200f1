#pragma once

#include "platform/core/Exception.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace Arbolet::Utility {

// A stack over an array whose length is fixed when it is made: it never grows, so pushing and
// popping allocate nothing. The traversal sizes it to the longest possible path.
template <typename T>
class FixedSizeStack {
public:
    // Short stacks (every tree path we author) live inside the object, longer ones in one block.
    static constexpr int InlineLength = 16;

    explicit FixedSizeStack(int length) : _length(length < 0 ? 0 : length) {
        if (_length > InlineLength) _heap = std::make_unique<T[]>(static_cast<std::size_t>(_length));
        _container = _heap ? _heap.get() : _inline.data();
    }
    FixedSizeStack(const FixedSizeStack&) = delete;
    FixedSizeStack& operator=(const FixedSizeStack&) = delete;

    int Count() const { return _count; }
    int Length() const { return _length; }

    void Push(const T& value) {
        if (_count >= Length())
            throw Platform::Exception("FixedSizeStack: pushing onto a full stack of " + std::to_string(Length()));
        _container[_count++] = value;
    }
    T Pop() {
        if (_count == 0) throw Platform::Exception("FixedSizeStack: popping an empty stack");
        return _container[--_count];
    }
    const T& Peek() const {
        if (_count == 0) throw Platform::Exception("FixedSizeStack: peeking into an empty stack");
        return _container[_count - 1];
    }
    // Index 0 is the bottom.
    const T& GetValue(int index) const {
        if (index < 0 || index >= Length())
            throw Platform::Exception("FixedSizeStack: index " + std::to_string(index) + " is outside the stack of " +
                                      std::to_string(Length()));
        return _container[index];
    }
    // Empties the stack and resets every slot to the default value.
    void Clear() {
        for (int i = 0; i < _length; ++i) _container[i] = T{};
        _count = 0;
    }
    // Empties the stack and leaves the slots as they are.
    void ResetCount() { _count = 0; }

private:
    std::array<T, InlineLength> _inline {};
    std::unique_ptr<T[]> _heap;
    T* _container;
    int _length;
    int _count = 0;
};

} // namespace Arbolet::Utility
