#pragma once

#include "persistence/saves/location/LocationSave.h"

#include <nlohmann/json_fwd.hpp>

namespace Saves {

// The JSON form the oldest installs kept a location record in: the field names as keys (the
// version is not written), each dictionary as {"_keys": [...], "_values": [...]} paired by index,
// its entries and the NPC list's as objects with their field names, enumerations as integers, ids
// as {"_value": id} and positions as {"x", "y", "z"}. Reading keeps the default of a missing key
// and refuses a value of the wrong kind with Platform::DataException, leaving the record as it was.
void from_json(const nlohmann::ordered_json& json, LocationSave& save);

} // namespace Saves
