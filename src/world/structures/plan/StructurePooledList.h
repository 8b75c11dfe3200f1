#pragma once

#include "core/collections/APooledList.h"
#include "ecs/Structure/StructureFwd.h"

namespace Ecs::Structures {

// Structure entities gathered for a walk that changes the group they came from.
using StructurePooledList = Zelk::Extensions::APooledList<StructureEntity*>;

} // namespace Ecs::Structures
