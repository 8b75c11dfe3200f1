#pragma once

#include "core/collections/APooledList.h"
#include "core/ids/InstanceId.h"

class GameEntity;

namespace Ecs::Games {

// The pooled lists of creatures' code: Game entities and instance ids, reused frame after frame.
using GamePooledList = Zelk::Extensions::APooledList<GameEntity*>;
using InstanceIdPooledList = Zelk::Extensions::APooledList<::InstanceId>;

} // namespace Ecs::Games
