#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Combat {

// What one effect of a projectile kind makes; each effect factory accepts one. The values are
// authored in the projectile table, so the order is fixed.
enum class EProjectileEffect : std::int32_t {
    Trail = 0,
    Grenade = 1,
    Missile = 2,
    Impulse = 3,
    Blood = 4,
    MuzzleFlash = 5,
    Explosion = 6,
    Countdown = 7,
    TimedEffect = 8,
};

inline constexpr Ecs::Keys::EnumMember EProjectileEffectMembers[] = {
    {0, "Trail"},       {1, "Grenade"},   {2, "Missile"},   {3, "Impulse"},    {4, "Blood"},
    {5, "MuzzleFlash"}, {6, "Explosion"}, {7, "Countdown"}, {8, "TimedEffect"}};

inline std::string ToString(EProjectileEffect value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EProjectileEffectMembers);
}

} // namespace Ecs::Combat
