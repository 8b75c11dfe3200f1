#pragma once

#include <cstdint>

namespace Ecs::WorldCanvas {

// The bits of an alias element's Flags; the bit number is the value.
enum class EAliasVisibleFlag : std::int32_t {
    OnScreen = 0,
    InActionRadius = 1,
    NotNullAlias = 2,
};

} // namespace Ecs::WorldCanvas
