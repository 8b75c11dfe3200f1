#pragma once

#include "persistence/saves/PlayerSave.h"

#include <nlohmann/json_fwd.hpp>

namespace Saves {

// The JSON form the oldest installs kept the player record in: the field names as keys (the
// version is not written), the character, skin and mutations blocks and every list entry as
// objects, ids as {"_value": id}, enumerations as integers, the position as {"x", "y", "z"} and
// colours as {"r", "g", "b", "a"}. Reading keeps the default of a missing key and refuses a value
// of the wrong kind with Platform::DataException, leaving the record as it was.
void from_json(const nlohmann::ordered_json& json, PlayerSave& save);

} // namespace Saves
