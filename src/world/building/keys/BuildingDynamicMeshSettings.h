#pragma once

#include "world/building/keys/BuildingId.h"
#include "world/building/keys/EBuildingDynamicMeshType.h"
#include "world/building/keys/EStructureMesh.h"

#include <array>
#include <cstdint>

namespace Ecs::Building {

// The run-time mesh settings of a piece id: its atlas tile (column, row) and top strip, its pillar
// variant and the two mesh kinds.
struct BuildingDynamicMeshSettings {
    BuildingId Id;
    std::array<std::int32_t, 3> Texture{};
    std::int32_t Pilar = 0;
    EBuildingDynamicMeshType MeshType = EBuildingDynamicMeshType::Wall;
    EStructureMesh StructureMesh = EStructureMesh::Wall;
};

} // namespace Ecs::Building
