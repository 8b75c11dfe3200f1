#pragma once

#include "platform/ecs/Component.h"
#include "world/building/keys/BuildingId.h"

#include <string>
#include <string_view>

namespace Ecs::Building {

// The hand-written members of Ecs.Building.BuildingIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BuildingIdComponentMembers : Fields {
    using Fields::Value;

    operator const BuildingId&() const { return Value; }
    std::string ToString(std::string_view) const override { return "BuildingId[" + Value.ToString() + "]"; }
};

} // namespace Ecs::Building
