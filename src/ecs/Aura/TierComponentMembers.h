#pragma once

#include "items/storekeeper/EPropertyLevel.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Auras {

// The hand-written members of Ecs.Auras.TierComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct TierComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "[" + ::Storekeeper::ToString(Value) + "]"; }
};

} // namespace Ecs::Auras
