#pragma once

#include "platform/ecs/Component.h"
#include "world/stations/keys/BlueprintId.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.BlueprintIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BlueprintIdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Blueprint[" + Value.ToString() + "]"; }
};

} // namespace Ecs::Duderos
