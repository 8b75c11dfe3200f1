/*
 * Layers a display text and an implicit conversion to TestId over whatever Fields base supplies
 * Value and a virtual ToString.
 */
#pragma once

#include "ecs/codegen/TestTypes.h"

#include <string>
#include <string_view>

namespace Gen {

// The hand-written members of Gen.IdComponent.
template <class Fields>
struct IdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Id[" + Value.ToString() + "]"; }
    operator Gen::TestId() const { return Value; }
};

} // namespace Gen
