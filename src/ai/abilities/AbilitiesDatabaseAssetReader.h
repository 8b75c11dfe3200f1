#pragma once

// Reads ability graphs authored as JSON: the graphs with their nodes, ports and component nodes,
// and the editor's port layouts. Enumerations are written as their numbers, a component node's
// settings as the text its kind reads.

#include "ai/abilities/AbilityAssets.h"

#include <string_view>

namespace Ecs::Abilities {

// Everything is checked before the asset is handed back: a DataException names the file and the
// entry for bad JSON, a missing or mistyped field, an enumeration value out of range, or a uid
// given twice among one graph's nodes, its component nodes or its ports.
AbilitiesDatabaseAsset ReadAbilitiesDatabaseAsset(std::string_view fileName, std::string_view json);

} // namespace Ecs::Abilities
