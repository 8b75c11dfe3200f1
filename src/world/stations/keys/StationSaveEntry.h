/*
 * Ties a station's id to its level as a plain value; entries are equal when both match, and a
 * default one has level 0.
 */
#pragma once

#include "world/stations/keys/StationId.h"

#include <cstdint>
#include <utility>

namespace Ecs::Shared {

// The level a station has reached.
struct StationSaveEntry {
    Stations::StationId Id;
    std::int32_t Level = 0;

    StationSaveEntry() = default;
    StationSaveEntry(Stations::StationId id, std::int32_t level) : Id(std::move(id)), Level(level) {}

    friend bool operator==(const StationSaveEntry&, const StationSaveEntry&) = default;
};

} // namespace Ecs::Shared
