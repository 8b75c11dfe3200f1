#pragma once

// The records of travel: the free-run flag under "FreeRunData" and one saved trip under way.

#include "ecs/keys/Ecs/Maps/EMapPointPathType.h"
#include "startup/scenes/keys/LocationId.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Ecs::Maps {

// {"CanFree": bool}
struct RunData {
    RunData() = default;
    explicit RunData(bool canFree) : CanFree(canFree) {}

    bool CanFree = true;
};

inline void to_json(nlohmann::json& json, const RunData& data) { json = nlohmann::json{{"CanFree", data.CanFree}}; }
inline void from_json(const nlohmann::json& json, RunData& data) { json.at("CanFree").get_to(data.CanFree); }

// A trip under way as the game save keeps it; the movement save reads and writes the record.
struct MovementSave {
    EMapPointPathType Type = EMapPointPathType::Player;
    Plan::LocationId Destination;
    Plan::LocationId Departure;
    double StartedAt = 0; // the path's departure timestamp
    std::int32_t Duration = 0;
    bool Boosted = false;
};

} // namespace Ecs::Maps
