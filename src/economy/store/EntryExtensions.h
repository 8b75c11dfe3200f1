#pragma once

#include "items/configuration/weapons/WeaponItem.h"

namespace Trade {

struct EntryExtensions {
    // Damage per second of a weapon row, in single precision as gear score compares it:
    // (Attack + CriticalChance × (CriticalDamage × Attack − Attack)) / (Duration + AttackCooldown).
    static float GetDps(const Storekeeper::Weapons::WeaponItem& weapon) {
        const float attack = static_cast<float>(weapon.Attack);
        return (attack + weapon.CriticalChance * (weapon.CriticalDamage * attack - attack)) /
               (weapon.Duration + weapon.AttackCooldown);
    }
};

} // namespace Trade
