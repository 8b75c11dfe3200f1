#pragma once

#include <cstdint>

namespace Zelk::Storekeeper {

enum class EItemType : std::int32_t {
    Trash = 0,
    Consumable = 1,
    Cloth = 2,
    Quest = 3,
    Resource = 4,
    Weapon = 5,
    Tool = 6,
    Structure = 7,
    Booster = 8,
    Ammo = 9,
    Drone = 10,
    Modification = 11,
    DrawingTube = 12,
    Drawing = 13,
    Dropbox = 14,
};

} // namespace Zelk::Storekeeper
