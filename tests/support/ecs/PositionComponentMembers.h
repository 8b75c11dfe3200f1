#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace TestEcs {

// The hand-written members of TestEcs.PositionComponent: it reads as its coordinates.
template <class Fields>
struct PositionComponentMembers : Fields {
    using Fields::X;
    using Fields::Y;

    std::string ToString(std::string_view) const override {
        return "Position(" + std::to_string(X) + ", " + std::to_string(Y) + ")";
    }
};

} // namespace TestEcs
