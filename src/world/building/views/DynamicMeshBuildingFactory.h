#pragma once

#include "ecs/Building/BuildingFwd.h"

namespace Ecs::Building {

// Builds a piece's own run-time mesh from the catalogue's mesh settings. Least stand-in until the
// wall meshes exist: it accepts no piece.
class DynamicMeshBuildingFactory {
public:
    bool Accepts(BuildingEntity&) const { return false; }
    void Build(BuildingEntity&, bool /*showAfter*/) {}
};

} // namespace Ecs::Building
