#pragma once

#include "ai/npc/NpcDatabase.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Ecs::Npc {

// The NPC table's five tables from its document. Content is outside input: the first fault
// throws a data error naming the file, the row and the field.
NpcDatabase::Tables ReadNpcTables(const nlohmann::json& document, const std::string& fileName);

} // namespace Ecs::Npc
