#pragma once

#include "startup/scenes/keys/LocationId.h"
#include "ui/guidance/keys/EAddressType.h"

#include <string>
#include <utility>

namespace Ecs::Structures {

// A guidance target as plain data: what to find, the location it belongs to and how to read it.
struct LocationAddress {
    LocationAddress() = default;
    LocationAddress(std::string target, Plan::LocationId location, Ecs::Shared::EAddressType type)
        : Target(std::move(target)), Location(std::move(location)), Type(type) {}

    std::string Target;
    Plan::LocationId Location;
    Ecs::Shared::EAddressType Type = Ecs::Shared::EAddressType::Location;
};

} // namespace Ecs::Structures
