#pragma once

#include "persistence/saves/keys/ContainerCell.h"
#include "services/databases/IDatabase.h"

#include <string>
#include <vector>

namespace Ecs::Databases {

// From a container settings id (a bag's item id, a station chest's name) to its special cells, in
// order. Here, below the items, so the item builders can read the bags' cells.
using IContainerSettings = ::Databases::IDatabase<std::string, std::vector<Ecs::ContainerCell>>;

} // namespace Ecs::Databases
