// One input read as a location's navigation cache: refused with a reason or read whole, within the
// work its settings allow.

#include "platform/nav/NavCache.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto cache = Platform::Nav::ParseNavCache(std::string_view(reinterpret_cast<const char*>(data), size));
    if (cache) {
        // What was read is whole: every index names a vertex.
        for (const auto& graph : cache->graphs) {
            for (const std::int32_t index : graph.mesh.triangles)
                if (index < 0 || index >= graph.mesh.VertexCount()) __builtin_trap();
        }
    }
    return 0;
}
