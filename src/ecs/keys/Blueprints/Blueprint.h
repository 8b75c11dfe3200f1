#pragma once

// Least stand-in: the Structure components need this type now; the blueprint configuration
// completes it (its levels with ingredients and results).

#include "ecs/keys/Blueprints/BlueprintId.h"
#include "ecs/keys/Stations/StationId.h"

#include <cstdint>
#include <memory>

namespace Blueprints {

enum class EBlueprintType : std::int32_t {
    None = 0,
    Upgrade = 1,
    Item = 2,
};

// What a recipe takes at a station; least form: how long it crafts.
struct BlueprintStationEntry {
    float Duration{}; // seconds
};

// A recipe of the blueprint configuration.
class Blueprint {
public:
    BlueprintId Id{};
    std::int32_t StationLevel{};
    ::Stations::StationId StationId{}; // stamped for upgrade blueprints when a station is set up
    bool IsActive{};
    std::int32_t Order{};
    EBlueprintType BlueprintType{};
    BlueprintStationEntry StationEntry{};

    const BlueprintStationEntry& GetEntryForStation() const { return StationEntry; }
};

// Components share the configuration's object: a station's list never holds copies.
using BlueprintRef = std::shared_ptr<Blueprint>;

} // namespace Blueprints
