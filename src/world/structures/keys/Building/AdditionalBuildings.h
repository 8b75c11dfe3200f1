#pragma once

#include "world/building/keys/BuildingId.h"

#include <cstdint>

namespace Ecs::Shared {

// An extra building allowance that a subscription grants.
struct AdditionalBuildings {
    Ecs::Building::BuildingId Id;
    std::int32_t Quantity = 0;

    friend bool operator==(const AdditionalBuildings&, const AdditionalBuildings&) = default;
};

} // namespace Ecs::Shared
