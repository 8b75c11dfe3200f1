#pragma once

#include "world/building/views/BuildingPrefabBehaviour.h"

#include <memory>

namespace Ecs::Building {

// The templates of the pieces the game ships: a wooden floor, wall and door and the workbench.
std::shared_ptr<BuildingPrefabsDatabase> ShippedBuildingTemplates();

} // namespace Ecs::Building
