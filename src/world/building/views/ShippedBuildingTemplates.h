#pragma once

#include "world/building/ui/SelectBuildingBehaviour.h"
#include "world/building/views/BuildingPrefabBehaviour.h"

#include <memory>

namespace Ecs::Building {

// The templates of the pieces the game ships: a wooden floor, wall and door, the workbench, and the
// campfire and chest, which become their stations once built.
std::shared_ptr<BuildingPrefabsDatabase> ShippedBuildingTemplates();

// The selection frame's template: its corners stand a quarter of a unit outside the piece's box.
std::shared_ptr<Ui::SelectBuildingBehaviour> ShippedSelectionFrame();

} // namespace Ecs::Building
