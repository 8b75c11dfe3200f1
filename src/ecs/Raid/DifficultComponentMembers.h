#pragma once

#include "combat/keys/Raids/ERaidDifficult.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Raids {

// The hand-written members of Ecs.Raids.DifficultComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct DifficultComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Difficult[" + ::Ecs::Raids::ToString(Value) + "]"; }
};

} // namespace Ecs::Raids
