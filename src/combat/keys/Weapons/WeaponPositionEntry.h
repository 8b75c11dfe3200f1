#pragma once

#include "items/storekeeper/ItemId.h"
#include "platform/engine/SceneObject.h"

#include <vector>

namespace Ecs::Games::Weapons {

// Where a group of weapons sits on the body: the weapons and the scene object they hang under.
struct WeaponPositionEntry {
    std::vector<::Zelk::Storekeeper::ItemId> Ids;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Parent;
};

} // namespace Ecs::Games::Weapons
