#pragma once

#include "platform/ecs/Component.h"
#include "world/stations/keys/StationId.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.StationIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct StationIdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Station[" + Value.ToString() + "]"; }
};

} // namespace Ecs::Duderos
