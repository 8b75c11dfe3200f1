#pragma once

// The wall meshes the game ships: plain boxes in place of the authored wall, door and window models,
// with the sub-mesh order the drawing bakes (the top strip, then the two faces), full height and
// cropped; and the node renderer template, without pillars.

#include "world/building/views/BuildingDrawer.h"
#include "world/building/views/WallMeshes.h"

#include <memory>

namespace Ecs::Building {

std::shared_ptr<DynamicMeshListDatabase> ShippedWallMeshes();
std::shared_ptr<MeshRendererBehaviour> ShippedNodeRenderer();

} // namespace Ecs::Building
