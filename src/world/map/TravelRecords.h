#pragma once

// The records of travel: the free-run flag under "FreeRunData" and the trips under way under
// "Player.Movement".

#include "platform/core/Exception.h"
#include "startup/scenes/keys/LocationId.h"
#include "world/map/keys/EMapPointPathType.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace Ecs::Maps {

// {"CanFree": bool}
struct RunData {
    RunData() = default;
    explicit RunData(bool canFree) : CanFree(canFree) {}

    bool CanFree = true;
};

inline void to_json(nlohmann::json& json, const RunData& data) { json = nlohmann::json{{"CanFree", data.CanFree}}; }
inline void from_json(const nlohmann::json& json, RunData& data) {
    const auto canFree = json.find("CanFree");
    if (canFree == json.end()) throw Platform::DataException("FreeRunData: \"CanFree\" is missing");
    canFree->get_to(data.CanFree);
}

// A trip under way as the game save keeps it.
struct MovementSave {
    EMapPointPathType Type = EMapPointPathType::Player;
    Plan::LocationId Destination;
    Plan::LocationId Departure;
    double StartedAt = 0; // the path's departure timestamp
    std::int32_t Duration = 0;
    bool Boosted = false;
};

// Every trip under way, in the order the map held them.
struct MovementSaves {
    std::vector<MovementSave> List;
};

// Field names as keys in field order, the type as its integer, the locations as {"_value": id}.
// Reading keeps the default of a missing key and refuses a value of the wrong kind with
// Platform::DataException.
void to_json(nlohmann::ordered_json& json, const MovementSave& save);
void from_json(const nlohmann::ordered_json& json, MovementSave& save);
// {"List": [...]}
void to_json(nlohmann::ordered_json& json, const MovementSaves& saves);
void from_json(const nlohmann::ordered_json& json, MovementSaves& saves);

} // namespace Ecs::Maps
