#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Combat {

// What a Combat entity asks for; the reactive systems triggered by EffectType filter on it.
enum class ECombatEffectType : std::int32_t {
    None = 0,
    Splash = 1,
    MuzzleFlash = 2,
    ShellEjection = 3,
    CameraImpulse = 4,
    Projectile = 5,
    Damage = 6,
    DamageOverTime = 7,
};

inline std::string ToString(ECombatEffectType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "None"},          {1, "Splash"},        {2, "MuzzleFlash"},
                                                        {3, "ShellEjection"}, {4, "CameraImpulse"}, {5, "Projectile"},
                                                        {6, "Damage"},        {7, "DamageOverTime"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Combat
