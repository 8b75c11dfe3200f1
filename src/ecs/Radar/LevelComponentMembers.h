#pragma once

#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Radar::Components {

// The floor of an icon prints as its number and reads as it.
template <class Fields>
struct LevelComponentMembers : Fields {
    using Fields::Index;
    std::string ToString(std::string_view) const override { return std::to_string(Index); }
    operator std::int32_t() const { return Index; }
};

} // namespace Ecs::Radar::Components
