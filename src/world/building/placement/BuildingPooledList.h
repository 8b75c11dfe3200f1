#pragma once

#include "core/collections/APooledList.h"

class BuildingEntity;

namespace Ecs::Building {

// Pieces collected for one tap of the touch selection, taken from the pool and given back after.
using BuildingPooledList = Zelk::Extensions::APooledList<BuildingEntity*>;

} // namespace Ecs::Building
