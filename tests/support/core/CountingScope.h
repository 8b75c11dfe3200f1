#pragma once

// The count kept by the counting allocator (CountingAllocator.h), which replaces the global allocator
// of the test or benchmark program a file that includes this one is built into
// (cmake/TestPrograms.cmake, bench/CMakeLists.txt).

#include <cstddef>

namespace Support::Counting {

// Every allocation of the program since it started (single-threaded programs only).
inline std::size_t allocations = 0;

// The allocations made while it lives.
class Scope {
public:
    Scope() : _start(allocations) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    std::size_t Count() const { return allocations - _start; }

private:
    std::size_t _start;
};

} // namespace Support::Counting
