// The counting allocator of each area's allocation test program (cmake/TestPrograms.cmake), whose
// files count through CountingScope.h.

#include "support/core/CountingAllocator.h"
