// The counting allocator of each area's allocation test program (cmake/TestPrograms.cmake) and of
// each benchmark that counts (bench/CMakeLists.txt), whose files count through CountingScope.h.

#include "support/core/CountingAllocator.h"
