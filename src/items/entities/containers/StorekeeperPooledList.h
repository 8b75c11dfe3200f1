#pragma once

#include "core/collections/APooledList.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"

namespace Ecs::Storekeeper {

// The temporary lists of container entities that the look-ups hand out and take back.
using StorekeeperPooledList = ::Zelk::Extensions::APooledList<StorekeeperEntity*>;

} // namespace Ecs::Storekeeper
