/*
 * Reads a weapon's two magazines with absent components taken as empty, and does the round
 * arithmetic so that results stay within 32 bits.
 */
#include "combat/weapons/ammo/WeaponMagazines.h"

#include "ecs/Items/ItemsEntity.h"

#include <cmath>
#include <limits>

namespace Storekeeper::Weapons {

MagazineRounds MainMagazine(const ItemsEntity& weapon) {
    if (!weapon.hasWeaponMagazine()) return {};
    return {weapon.weaponMagazine().Value, weapon.weaponMagazine().Max};
}

MagazineRounds ExtraMagazine(const ItemsEntity& weapon) {
    if (!weapon.hasAdditionalWeaponMagazine()) return {};
    return {weapon.additionalWeaponMagazine().Value, weapon.additionalWeaponMagazine().Max};
}

// The sum is formed in 64 bits, where two 32-bit values cannot overflow, and then clamped:
// 2147483647 + 1 stays 2147483647.
std::int32_t AddRounds(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

std::int32_t TruncateRounds(float value) {
    // NaN fails both comparisons below and would reach the cast, whose result is undefined for it,
    // so it must be caught first.
    if (std::isnan(value)) return 0;
    // 2^31 is exactly representable; every float below it truncates into range.
    constexpr float Limit = 2147483648.0F;
    if (value >= Limit) return std::numeric_limits<std::int32_t>::max();
    if (value <= -Limit) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace Storekeeper::Weapons
