#pragma once

#include "platform/ecs/Component.h"

#include <cmath>
#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.SignalComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SignalComponentMembers : Fields {
    using Fields::Value;

    operator double() const { return Value; }
    operator float() const { return static_cast<float>(Value); }

    // On means 1, within a rounding error; values between 0 and 1 are progress.
    bool IsActive() const { return std::fabs(Value - 1.0) < 1e-7; }
};

} // namespace Ecs::Structures
