#pragma once

#include "core/collections/APooledList.h"

#include <utility>

class GameEntity;

namespace Ecs::Combat {

// A creature an area hits, with its place in the area: 0 at the centre or origin, 1 at the edge.
using AreaHit = std::pair<GameEntity*, float>;

// The creatures an area filter chose, reused frame after frame.
using AreaPooledList = Zelk::Extensions::APooledList<AreaHit>;

} // namespace Ecs::Combat
