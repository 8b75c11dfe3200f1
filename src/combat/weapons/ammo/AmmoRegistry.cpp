// The ammunition systems, as the gameplay scene and the city bind them. The composition includes
// this file into its registry.

#include "combat/weapons/ammo/AmmoDisplaySystems.h"
#include "combat/weapons/ammo/WeaponAmmoSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Each Add ties a system type to the string it is registered under. The string is written by hand
// beside the type, so renaming a class leaves its key as it was, and the two have to be changed
// together if they are to keep matching.
void RegisterAmmo(Composition::Registry& registry) {
    registry.Add<Storekeeper::Weapons::Modifications::WeaponsBuffsChangeSystem>("WeaponsBuffsChangeSystem");
    registry.Add<Storekeeper::Weapons::Modifications::WeaponContainerChangedSystem>("WeaponContainerChangedSystem");
    registry.Add<Storekeeper::Weapons::ReloadWeaponAfterChangeContainerSystem>(
        "ReloadWeaponAfterChangeContainerSystem");
    registry.Add<Storekeeper::Weapons::UpdateAmmoCountSystem>("UpdateAmmoCountSystem");
    // The only type here that redraws the character panel through the panel's presenter;
    // UpdateAmmoIconsSystem works on the panel object itself.
    registry.Add<Storekeeper::Weapons::UpdateAttackSystem>("UpdateAttackSystem");
    registry.Add<Storekeeper::Weapons::ChangeWeaponAdditionalAmmoSystem>("ChangeWeaponAdditionalAmmoSystem");
    registry.Add<Storekeeper::Weapons::ChangeWeaponIfNotEnoughAmmoAfterAttackSystem>(
        "ChangeWeaponIfNotEnoughAmmoAfterAttackSystem");
    registry.Add<Ecs::Systems::AgentReloadWeaponSystem>("AgentReloadWeaponSystem");
    registry.Add<Ecs::Systems::WeaponIsEmptyMagazineSystem>("WeaponIsEmptyMagazineSystem");
    registry.Add<Ecs::Systems::UpdateWeaponIconsSystem>("UpdateWeaponIconsSystem");
    registry.Add<Ecs::Systems::WeaponChangeAmmoSystem>("WeaponChangeAmmoSystem");
    registry.Add<Ecs::Systems::AmmoVisibilitySystem>("AmmoVisibilitySystem");
    registry.Add<Ecs::Systems::TurretWeaponChangeAmmoSystem>("TurretWeaponChangeAmmoSystem");
    // Its needs hold a CharacterPanel by reference, so a panel has to exist before this system can
    // be constructed.
    registry.Add<Ecs::Storekeeper::UpdateAmmoIconsSystem>("UpdateAmmoIconsSystem");
}

} // namespace Registries
