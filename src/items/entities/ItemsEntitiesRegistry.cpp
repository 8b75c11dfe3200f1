// The item layer's classes as the installers bind them (part 1 of 5).

#include "items/entities/builders/ClothEntityBuilder.h"
#include "items/entities/builders/ItemCreateCommands.h"
#include "items/entities/builders/ItemEntityBuilders.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/clothes/ClothBonusSetsChange.h"
#include "items/entities/clothes/ClothChangeListeners.h"
#include "items/entities/clothes/ClothParameterBuffProvider.h"
#include "items/entities/containers/ContainerLoader.h"
#include "items/entities/containers/ContainerUpkeepSystems.h"
#include "items/entities/containers/ResizeContainerProcessor.h"
#include "items/entities/equip/EquipSystems.h"
#include "items/entities/filters/BrokenItemFilterBlocked.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Fills the caller's composition registry with item-layer classes, from cloth buffs and container
// upkeep to item builders and create commands. Each Add call pairs a type with a string that
// repeats its unqualified name. The string is a separate literal, so renaming a class leaves it as
// it was and both have to be changed by hand. The body reads nothing back from the registry and
// keeps no state of its own. The other four parts add different classes, so the whole layer is
// bound only when all five have run.
void RegisterItemsEntities(Composition::Registry& registry) {
    registry.Add<Storekeeper::Clothes::ClothParameterBuffProvider>("ClothParameterBuffProvider");
    registry.Add<Saves::ContainerLoader>("ContainerLoader");
    // Storekeeper, Ecs::Storekeeper and Zelk::Storekeeper are three distinct namespaces, and the
    // qualifier has to match the one that declares the class.
    registry.Add<Zelk::Storekeeper::ResizeContainerProcessor>("ResizeContainerProcessor");
    registry.Add<Ecs::Storekeeper::SetContainerIsEmptySystem>("SetContainerIsEmptySystem");
    registry.Add<Ecs::Storekeeper::ResizeContainerSystem>("ResizeContainerSystem");
    registry.Add<Ecs::Storekeeper::SetAdditionalStackSizeSystem>("SetAdditionalStackSizeSystem");
    registry.Add<Ecs::Storekeeper::PlayerInventoryChangedSystem>("PlayerInventoryChangedSystem");
    registry.Add<Ecs::Storekeeper::ItemChangedSystem>("ItemChangedSystem");
    registry.Add<Ecs::Storekeeper::ContainerCreatedSystem>("ContainerCreatedSystem");
    registry.Add<Ecs::Storekeeper::ChangeAdditionalStackSizeSystem>("ChangeAdditionalStackSizeSystem");
    registry.Add<Ecs::Storekeeper::ContainerRefreshSystem>("ContainerRefreshSystem");
    registry.Add<Ecs::Storekeeper::UpdateMotorcycleSharedStorageSystem>("UpdateMotorcycleSharedStorageSystem");
    registry.Add<Ecs::Storekeeper::BrokenItemFilterBlocked>("BrokenItemFilterBlocked");
    registry.Add<Ecs::Storekeeper::ModificationKitEntityBuilder>("ModificationKitEntityBuilder");
    registry.Add<Ecs::Storekeeper::ConsumableEntityBuilder>("ConsumableEntityBuilder");
    registry.Add<Ecs::Storekeeper::WeaponAmmoEntityBuilder>("WeaponAmmoEntityBuilder");
    registry.Add<Ecs::Storekeeper::ToolEntityBuilder>("ToolEntityBuilder");
    registry.Add<Ecs::Storekeeper::WeaponEntityBuilder>("WeaponEntityBuilder");
    registry.Add<Ecs::Storekeeper::UpdateCanUpgradeEquippedSystem>("UpdateCanUpgradeEquippedSystem");
    registry.Add<Ecs::Storekeeper::OwnerChangedUpdateCanUpgradeEquippedSystem>(
        "OwnerChangedUpdateCanUpgradeEquippedSystem");
    // Its needs refer to BonusSetModel and ClothBonusSetsChange, both listed further down, so the
    // list is not sorted by dependency.
    registry.Add<Ecs::Storekeeper::ClothEntityBuilder>("ClothEntityBuilder");
    // Keeps a vector of ICreateItemCommand pointers and names no concrete command.
    // VirtualItemCreateCommand below declares that interface in its Injection alias, so the
    // provider's code need not change when another command joins.
    registry.Add<Ecs::Storekeeper::ItemCreateProvider>("ItemCreateProvider");
    registry.Add<Ecs::Storekeeper::VirtualItemCreateCommand>("VirtualItemCreateCommand");
    registry.Add<Ecs::Storekeeper::BonusSetModel>("BonusSetModel");
    registry.Add<Ecs::Storekeeper::ClothBonusSetsChange>("ClothBonusSetsChange");
    registry.Add<Ecs::Storekeeper::PetClothModelChange>("PetClothModelChange");
}

} // namespace Registries
