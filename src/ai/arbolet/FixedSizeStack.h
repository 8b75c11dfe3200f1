#pragma once

#include "platform/core/Exception.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Arbolet::Utility {

// A stack over an array whose length is fixed when it is made: it never grows, so pushing and
// popping allocate nothing. The traversal sizes it to the longest possible path.
template <typename T>
class FixedSizeStack {
public:
    explicit FixedSizeStack(int length) : _container(static_cast<std::size_t>(length < 0 ? 0 : length)) {}

    int Count() const { return _count; }
    int Length() const { return static_cast<int>(_container.size()); }

    void Push(const T& value) {
        if (_count >= Length())
            throw Platform::Exception("FixedSizeStack: pushing onto a full stack of " + std::to_string(Length()));
        _container[static_cast<std::size_t>(_count++)] = value;
    }
    T Pop() {
        if (_count == 0) throw Platform::Exception("FixedSizeStack: popping an empty stack");
        return _container[static_cast<std::size_t>(--_count)];
    }
    const T& Peek() const {
        if (_count == 0) throw Platform::Exception("FixedSizeStack: peeking into an empty stack");
        return _container[static_cast<std::size_t>(_count - 1)];
    }
    // Index 0 is the bottom.
    const T& GetValue(int index) const {
        if (index < 0 || index >= Length())
            throw Platform::Exception("FixedSizeStack: index " + std::to_string(index) + " is outside the stack of " +
                                      std::to_string(Length()));
        return _container[static_cast<std::size_t>(index)];
    }
    // Empties the stack and resets every slot to the default value.
    void Clear() {
        for (T& slot : _container) slot = T{};
        _count = 0;
    }
    // Empties the stack and leaves the slots as they are.
    void ResetCount() { _count = 0; }

private:
    std::vector<T> _container;
    int _count = 0;
};

} // namespace Arbolet::Utility
