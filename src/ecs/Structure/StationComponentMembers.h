#pragma once

#include "platform/ecs/Component.h"
#include "world/stations/keys/StationId.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.StationComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct StationComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "Station[" + Id.ToString() + "]"; }
    operator const ::Stations::StationId&() const { return Id; }
};

} // namespace Ecs::Structures
