#pragma once

#include "ecs/Building/BuildingFwd.h"

namespace Ecs::Building {

// Snaps the piece to its grid by its mount type; always false. Least stand-in until the placement
// grid exists: the cursor stays where it is.
inline bool TryRoundPosition(BuildingContext&, BuildingEntity&) { return false; }

} // namespace Ecs::Building
