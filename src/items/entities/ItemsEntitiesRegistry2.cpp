// The item layer's classes as the installers bind them (part 2 of 5).

#include "items/entities/clothes/ClothChangeListeners.h"
#include "items/entities/clothes/ClothChangeSystems.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "items/entities/durability/BreakReactionSystems.h"
#include "items/entities/durability/DurabilitySystems.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/storage/StorageSystems.h"
#include "items/entities/tools/InstrumentsChange.h"
#include "items/storekeeper/IdGenerators.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Binds the second group of item-layer classes: cloth change listeners, durability and breakage
// systems, instruments, storage, and some analytics. The strings drop the namespace, so two
// classes with the same short name in different namespaces would end up with the same string. The
// strings in the five parts all differ, and a new entry should keep it that way.
void RegisterItemsEntities2(Composition::Registry& registry) {
    // Part 1 ends with PetClothModelChange and includes ClothChangeListeners.h just as this part
    // does, so the split between parts does not follow headers. Search all five lists before
    // adding a class.
    registry.Add<Ecs::Storekeeper::PetClothHealthChange>("PetClothHealthChange");
    registry.Add<Ecs::Storekeeper::PetClothAnalyticsChange>("PetClothAnalyticsChange");
    registry.Add<Ecs::Storekeeper::ClothModelChange>("ClothModelChange");
    registry.Add<Ecs::Storekeeper::ClothBuffsChange>("ClothBuffsChange");
    registry.Add<Ecs::Storekeeper::BackpackItemOnContainerChange>("BackpackItemOnContainerChange");
    registry.Add<Ecs::Storekeeper::BuffChangeProcessor>("BuffChangeProcessor");
    registry.Add<Ecs::Storekeeper::ClothChangedContainerSystem>("ClothChangedContainerSystem");
    registry.Add<Ecs::Storekeeper::ItemChangedContainerSystem>("ItemChangedContainerSystem");
    // Belongs to the Weapons namespace, which the string does not show; the short name alone reads
    // as if it covered any item.
    registry.Add<Storekeeper::Weapons::ChangeDurabilitySystem>("ChangeDurabilitySystem");
    registry.Add<Storekeeper::Weapons::ChangeWeaponAdditionalDurabilitySystem>(
        "ChangeWeaponAdditionalDurabilitySystem");
    // The weapon, cloth and tool variants sit in three namespaces and need an entry each; removing
    // one leaves the other two bound.
    registry.Add<Storekeeper::Clothes::ChangeClothAdditionalDurabilitySystem>("ChangeClothAdditionalDurabilitySystem");
    registry.Add<Storekeeper::Tools::ChangeToolAdditionalDurabilitySystem>("ChangeToolAdditionalDurabilitySystem");
    registry.Add<Storekeeper::Tools::BreakDamagedItemSystem>("BreakDamagedItemSystem");
    registry.Add<Trade::EquipmentProvider>("EquipmentProvider");
    registry.Add<Ecs::Analytics::RepairAnalytics>("RepairAnalytics");
    registry.Add<Ecs::Analytics::DismantleAnalytics>("DismantleAnalytics");
    registry.Add<Storekeeper::UpdateBrokenCellsSystem>("UpdateBrokenCellsSystem");
    registry.Add<Storekeeper::UpdateBrokenBackpackSystem>("UpdateBrokenBackpackSystem");
    // Qualified with Tools although the name speaks of a weapon: the namespace follows the class's
    // declaration, not the subject of its name.
    registry.Add<Storekeeper::Tools::ChangeBrokenWeaponSystem>("ChangeBrokenWeaponSystem");
    registry.Add<Storekeeper::Tools::BrokenItemNotificationSystem>("BrokenItemNotificationSystem");
    registry.Add<Storekeeper::Tools::BreakItemAnalyticsSystem>("BreakItemAnalyticsSystem");
    registry.Add<Storekeeper::Tools::InstrumentsContainerChangedSystem>("InstrumentsContainerChangedSystem");
    registry.Add<Storekeeper::Tools::InstrumentsChangeModificators>("InstrumentsChangeModificators");
    registry.Add<Storekeeper::Tools::InstrumentsBuffsChange>("InstrumentsBuffsChange");
    registry.Add<Ecs::Storekeeper::OnStorageChangedSystem>("OnStorageChangedSystem");
    registry.Add<Ecs::Storekeeper::StorageCleanerSystem>("StorageCleanerSystem");
    registry.Add<Zelk::Storekeeper::StorekeeperContainerFactory>("StorekeeperContainerFactory");
    // The generators for container ids and cell ids are added in part 3, which includes
    // IdGenerators.h as well.
    registry.Add<Zelk::Storekeeper::ItemInstanceIdGenerator>("ItemInstanceIdGenerator");
}

} // namespace Registries
