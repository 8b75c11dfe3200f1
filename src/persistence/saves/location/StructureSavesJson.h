#pragma once

#include "persistence/saves/location/StationSave.h"
#include "persistence/saves/location/StructureSaves.h"
#include "platform/math/Vector3.h"
#include "world/building/keys/BuildingId.h"
#include "world/building/keys/BuildingPositionElement.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace Saves {

// The structure and station of a building the player took down, kept until it is placed again.
struct BuildingStructureSave {
    Ecs::Building::BuildingId Id{std::string{}};
    StructureSave Structure;
    StationSave Station;
};

// Where a building of the base stands by default.
using BuildingPositionElement = Ecs::Building::BuildingPositionElement;

// The record "Building.RemovedStructures": the newest removed building first.
struct BuildingStructuresSave {
    static constexpr const char* Key = "Building.RemovedStructures";
    std::vector<BuildingStructureSave> List;
    std::vector<BuildingPositionElement> DefaultPositions;
};

// JSON forms: field names as keys in field order, enumerations as integers, ids as
// {"_value": id}, the booster as an object; the version constants are not written. Reading keeps the
// default of a missing key and refuses a value of the wrong kind with Platform::DataException.
void to_json(nlohmann::ordered_json& json, const StructureSave& save);
void from_json(const nlohmann::ordered_json& json, StructureSave& save);
void to_json(nlohmann::ordered_json& json, const StationSave& save);
void from_json(const nlohmann::ordered_json& json, StationSave& save);
void to_json(nlohmann::ordered_json& json, const BuildingStructuresSave& save);
void from_json(const nlohmann::ordered_json& json, BuildingStructuresSave& save);

} // namespace Saves
