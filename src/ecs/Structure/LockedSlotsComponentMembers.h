#pragma once

#include "platform/ecs/Component.h"
#include "world/stations/keys/StationProduct.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.LockedSlotsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct LockedSlotsComponentMembers : Fields {
    using Fields::Slots;

    operator const std::shared_ptr<std::vector<::Stations::StationProduct>>&() const { return Slots; }
};

} // namespace Ecs::Structures
