#pragma once

#include "persistence/saves/keys/ItemSaveEntry.h"

#include <nlohmann/json_fwd.hpp>

namespace Saves {

// The JSON form of an entry, keys in field order and "Id" as {"_value": id}; kept out of the entry's
// own header, which every context includes. Reading keeps the default of a missing key and refuses
// a value of the wrong kind with Platform::DataException.
void to_json(nlohmann::ordered_json& json, const ItemSaveEntry& entry);
void from_json(const nlohmann::ordered_json& json, ItemSaveEntry& entry);

} // namespace Saves
