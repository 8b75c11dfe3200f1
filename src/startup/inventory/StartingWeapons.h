#pragma once

#include "character/Ids.h"

namespace Ecs::Umpire::Systems {

// The weapons of the two hands a character starts with, as configured; the game reads none of it yet.
struct StartingWeapons {
    WeaponId LeftArm;
    WeaponId RightArm;
};

} // namespace Ecs::Umpire::Systems
