#pragma once

// The ammunition systems, as the gameplay scene and the city bind them. The composition includes
// this file into its registry.

#include "combat/weapons/ammo/AmmoDisplaySystems.h"
#include "combat/weapons/ammo/WeaponAmmoSystems.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("WeaponsBuffsChangeSystem", Storekeeper::Weapons::Modifications::WeaponsBuffsChangeSystem);
VARNHOLT_INSTALLABLE("WeaponContainerChangedSystem", Storekeeper::Weapons::Modifications::WeaponContainerChangedSystem);
VARNHOLT_INSTALLABLE("ReloadWeaponAfterChangeContainerSystem",
                     Storekeeper::Weapons::ReloadWeaponAfterChangeContainerSystem);
VARNHOLT_INSTALLABLE("UpdateAmmoCountSystem", Storekeeper::Weapons::UpdateAmmoCountSystem);
VARNHOLT_INSTALLABLE("UpdateAttackSystem", Storekeeper::Weapons::UpdateAttackSystem);
VARNHOLT_INSTALLABLE("ChangeWeaponAdditionalAmmoSystem", Storekeeper::Weapons::ChangeWeaponAdditionalAmmoSystem);
VARNHOLT_INSTALLABLE("ChangeWeaponIfNotEnoughAmmoAfterAttackSystem",
                     Storekeeper::Weapons::ChangeWeaponIfNotEnoughAmmoAfterAttackSystem);
VARNHOLT_INSTALLABLE("AgentReloadWeaponSystem", Ecs::Systems::AgentReloadWeaponSystem);
VARNHOLT_INSTALLABLE("WeaponIsEmptyMagazineSystem", Ecs::Systems::WeaponIsEmptyMagazineSystem);
VARNHOLT_INSTALLABLE("UpdateWeaponIconsSystem", Ecs::Systems::UpdateWeaponIconsSystem);
VARNHOLT_INSTALLABLE("WeaponChangeAmmoSystem", Ecs::Systems::WeaponChangeAmmoSystem);
VARNHOLT_INSTALLABLE("AmmoVisibilitySystem", Ecs::Systems::AmmoVisibilitySystem);
VARNHOLT_INSTALLABLE("TurretWeaponChangeAmmoSystem", Ecs::Systems::TurretWeaponChangeAmmoSystem);
// UpdateAmmoIconsSystem refreshes the character panel, which waits for its view template.
