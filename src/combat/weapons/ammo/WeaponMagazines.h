#pragma once

// How the ammunition systems read a weapon's rounds. A weapon that names ammunition always has both
// magazines in shipped data, but saves and hand-made items may lack one: a missing magazine reads
// as empty, never as a read of an absent component.

#include "ecs/Items/ItemsFwd.h"

#include <cstdint>

namespace Storekeeper::Weapons {

struct MagazineRounds {
    std::int32_t Value = 0;
    std::int32_t Max = 0;
};

// WeaponMagazine, (0, 0) without one.
MagazineRounds MainMagazine(const ItemsEntity& weapon);
// AdditionalWeaponMagazine, (0, 0) without one.
MagazineRounds ExtraMagazine(const ItemsEntity& weapon);
// The two counts added, held within the int range instead of wrapping.
std::int32_t AddRounds(std::int32_t a, std::int32_t b);
// Truncation toward zero that saturates at the int range; NaN gives 0.
std::int32_t TruncateRounds(float value);

} // namespace Storekeeper::Weapons
