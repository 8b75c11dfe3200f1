#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace TestEcs {

// The hand-written members of TestEcs.NameComponent: it reads as its value.
template <class Fields>
struct NameComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return Value; }
};

} // namespace TestEcs
