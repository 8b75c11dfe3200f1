#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Platform {

// What happened in one frame, for tests to read: the first entry of a new frame drops the last
// frame's entries, so the log never grows past one frame and, once warmed up, allocates nothing.
template <typename T>
class FrameLog {
public:
    void Add(std::int64_t frame, T entry) {
        if (frame != _frame) {
            _entries.clear(); // keeps the capacity
            _frame = frame;
        }
        _entries.push_back(std::move(entry));
    }

    // The entries of the frame that added last; empty after Reset.
    std::span<const T> Entries() const { return _entries; }
    std::int64_t Frame() const { return _frame; }
    void Reset() {
        _entries.clear();
        _frame = -1;
    }

private:
    std::vector<T> _entries;
    std::int64_t _frame = -1;
};

} // namespace Platform
