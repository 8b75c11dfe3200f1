#pragma once

// Least stand-in: the members known so far; the items subsystem completes it.

#include <cstdint>

namespace Ecs::Storekeeper {

// The kinds of item container.
enum class EContainerType : std::int32_t {
    None = 0,
    Fists = 1,
    MeleeWeapon = 2,
    RangedWeapon = 3,
    RangedAmmo = 4,
    Belt = 5,
    Spine = 6,
    Pockets = 7,
    Backpack = 8,
    Virtual = 20,
    Dropbox = 25,
};

} // namespace Ecs::Storekeeper
