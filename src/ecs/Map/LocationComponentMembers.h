#pragma once

#include "platform/ecs/Component.h"
#include "startup/scenes/keys/LocationId.h"

#include <string>
#include <string_view>

namespace Ecs::Maps {

// The hand-written members of Ecs.Maps.LocationComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct LocationComponentMembers : Fields {
    using Fields::Name;

    std::string ToString(std::string_view) const override { return "Location[" + Name.ToString() + "]"; }
};

} // namespace Ecs::Maps
