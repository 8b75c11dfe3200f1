#pragma once

// The small questions the station, recipe and scout families share.

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Structure/StructureFwd.h"

#include <string>

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Duderos::Tutorial::StationStepQueries {

// A key is complete once its counter was raised; an empty key never is.
bool IsKeyComplete(const Zelk::Statistics::IStatistics& statistics, const std::string& key);
// The structure's id; None without a structure or without an id.
InstanceId IdOf(const StructureEntity* structure);
// The window element exists and is open for the structure (which must exist and carry a name).
bool IsWindowOpenFor(DuderoContext& dudero, const std::string& window, const StructureEntity* structure);
// The structure has a queue holding at least one craft.
bool HasQueuedCraft(const StructureEntity& structure);

} // namespace Ecs::Duderos::Tutorial::StationStepQueries
