// The item tables' classes as the installers bind them.

#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/configuration/icons/IconAssets.h"
#include "items/configuration/weapons/ImpulseDatabase.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds the ten item database classes to the registry that the caller passes in, each under its
// class name without the namespace. The compiler does not compare the text with the type, so a
// misspelt name still builds. The pairs match those in ItemConfigurationInstallables.h and have to
// be changed together with them.
void RegisterItemConfiguration(Composition::Registry& registry) {
    registry.Add<Storekeeper::Weapons::ImpulseDatabase>("ImpulseDatabase");
    registry.Add<Storekeeper::ItemIconsDatabase>("ItemIconsDatabase");
    registry.Add<Storekeeper::InventoryDatabase>("InventoryDatabase");
    registry.Add<Storekeeper::ItemsDatabase>("ItemsDatabase");
    registry.Add<Storekeeper::Clothes::ClothDatabase>("ClothDatabase");
    registry.Add<Storekeeper::Weapons::WeaponDatabase>("WeaponDatabase");
    registry.Add<Storekeeper::Boosters::BoosterDatabase>("BoosterDatabase");
    registry.Add<Storekeeper::ConsumableItemDatabase>("ConsumableItemDatabase");
    registry.Add<Storekeeper::ModificationKits::ModificationKitItemDatabase>("ModificationKitItemDatabase");
    registry.Add<Storekeeper::Tools::ToolDatabase>("ToolDatabase");
}

} // namespace Registries
