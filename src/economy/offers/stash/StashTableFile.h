#pragma once

// The stash table's content file, "offers/stashes.json":
//   {"Stashes": [{"Id": stash id, "Slots": [loot-box id, ...] (one or more), "Icon"?: icon id}]}
// An id given twice, a stash without slots or an empty loot-box id stops the load, naming the file
// and the row.

#include "economy/offers/keys/Stash/StashDatabaseAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Stash {

inline constexpr std::string_view StashTableFileName = "stashes.json";

std::shared_ptr<StashDatabaseAsset> ReadStashTable(const nlohmann::json& document, const std::string& fileName);

} // namespace Stash
