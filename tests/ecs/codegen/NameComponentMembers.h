#pragma once

#include <string>
#include <string_view>

namespace Gen {

// The hand-written members of Gen.NameComponent.
template <class Fields>
struct NameComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return Value; }
};

} // namespace Gen
