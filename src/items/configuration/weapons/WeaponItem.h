#pragma once

#include "combat/keys/EWeaponAnimationType.h"
#include "combat/keys/EWeaponType.h"
#include "combat/keys/ProjectileId.h"
#include "combat/keys/Weapons/EItemSoundType.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/storekeeper/ItemExtensions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Storekeeper::Weapons {

// What one kind of weapon does; TypeId is the slot it goes to.
class WeaponItem : public ::Zelk::Storekeeper::AItemExtension<::Ecs::Shared::EWeaponType> {
public:
    std::int32_t Durability = 0;
    bool IsUnbreakable = false;
    std::int32_t Attack = 0;
    float StealthMultiplier = 0;
    // Wear of the weapon per attack and per execution.
    float SelfDamage = 0;
    float ExecutionSelfDamage = 0;
    float AttackCooldown = 0;
    // Multiplier buffs, made when their absolute value is 0.01 or more.
    float CriticalDamage = 0;
    float CriticalChance = 0;
    bool CanExecute = false;
    float ReloadTime = 0;
    // Above 0 gives the item a magazine.
    std::int32_t CapacityMagazine = 0;
    // The ammunition kind; the empty text: none.
    ::Zelk::Storekeeper::ItemId Ammo{std::string()};
    ::Ecs::Combat::ProjectileId Projectile;
    std::string NoiseSourceId;
    bool IsRepairable = false;
    // One buff each, after the fixed weapon buffs.
    std::vector<Clothes::ClothParameter> Parameters;
    float Range = 0;
    float DamageRange = 0;
    ::Ecs::Games::EWeaponAnimationType AnimationType = ::Ecs::Games::EWeaponAnimationType::None;
    float Duration = 0;
    ::Ecs::Games::Weapons::EItemSoundType SoundType = ::Ecs::Games::Weapons::EItemSoundType::None;
    bool IsInfiniteDurability = false;
    bool IsInfiniteAmmo = false;

    bool HasAmmo() const { return !Ammo.Value().empty(); }
};

} // namespace Storekeeper::Weapons
