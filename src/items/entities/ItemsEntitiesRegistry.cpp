// The item layer's classes as the installers bind them.

#include "composition/catalog/Registration.h"
#include "items/entities/builders/ClothEntityBuilder.h"
#include "items/entities/builders/ItemCreateCommands.h"
#include "items/entities/builders/ItemEntityBuilders.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/clothes/ClothBonusSetsChange.h"
#include "items/entities/clothes/ClothChangeListeners.h"
#include "items/entities/clothes/ClothChangeSystems.h"
#include "items/entities/clothes/ClothParameterBuffProvider.h"
#include "items/entities/containers/ContainerLoader.h"
#include "items/entities/containers/ContainerUpkeepSystems.h"
#include "items/entities/containers/ResizeContainerProcessor.h"
#include "items/entities/durability/BreakReactionSystems.h"
#include "items/entities/durability/DurabilitySystems.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/equip/EquipSystems.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "items/entities/filters/BrokenItemFilterBlocked.h"

namespace Registries {

void RegisterItemsEntities(Composition::Registry& registry) {
    registry.Add<Storekeeper::Clothes::ClothParameterBuffProvider>("ClothParameterBuffProvider");
    registry.Add<Saves::ContainerLoader>("ContainerLoader");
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
    registry.Add<Ui::UpgradeItems::UpgradeItemHelper>("UpgradeItemHelper");
    registry.Add<Ecs::Storekeeper::UpdateCanUpgradeEquippedSystem>("UpdateCanUpgradeEquippedSystem");
    registry.Add<Ecs::Storekeeper::OwnerChangedUpdateCanUpgradeEquippedSystem>(
        "OwnerChangedUpdateCanUpgradeEquippedSystem");
    registry.Add<Ecs::Storekeeper::ClothEntityBuilder>("ClothEntityBuilder");
    registry.Add<Ecs::Storekeeper::ItemCreateProvider>("ItemCreateProvider");
    registry.Add<Ecs::Storekeeper::VirtualItemCreateCommand>("VirtualItemCreateCommand");
    registry.Add<Ecs::Storekeeper::BonusSetModel>("BonusSetModel");
    registry.Add<Ecs::Storekeeper::ClothBonusSetsChange>("ClothBonusSetsChange");
    registry.Add<Ecs::Storekeeper::PetClothModelChange>("PetClothModelChange");
    registry.Add<Ecs::Storekeeper::PetClothHealthChange>("PetClothHealthChange");
    registry.Add<Ecs::Storekeeper::PetClothAnalyticsChange>("PetClothAnalyticsChange");
    registry.Add<Ecs::Storekeeper::ClothModelChange>("ClothModelChange");
    registry.Add<Ecs::Storekeeper::ClothBuffsChange>("ClothBuffsChange");
    registry.Add<Ecs::Storekeeper::BackpackItemOnContainerChange>("BackpackItemOnContainerChange");
    registry.Add<Ecs::Storekeeper::BuffChangeProcessor>("BuffChangeProcessor");
    registry.Add<Ecs::Storekeeper::ClothChangedContainerSystem>("ClothChangedContainerSystem");
    registry.Add<Ecs::Storekeeper::ItemChangedContainerSystem>("ItemChangedContainerSystem");
    registry.Add<Storekeeper::Weapons::ChangeDurabilitySystem>("ChangeDurabilitySystem");
    registry.Add<Storekeeper::Weapons::ChangeWeaponAdditionalDurabilitySystem>(
        "ChangeWeaponAdditionalDurabilitySystem");
    registry.Add<Storekeeper::Clothes::ChangeClothAdditionalDurabilitySystem>("ChangeClothAdditionalDurabilitySystem");
    registry.Add<Storekeeper::Tools::ChangeToolAdditionalDurabilitySystem>("ChangeToolAdditionalDurabilitySystem");
    registry.Add<Storekeeper::Tools::BreakDamagedItemSystem>("BreakDamagedItemSystem");
    registry.Add<Trade::EquipmentProvider>("EquipmentProvider");
    registry.Add<Ecs::Analytics::RepairAnalytics>("RepairAnalytics");
    registry.Add<Storekeeper::UpdateBrokenCellsSystem>("UpdateBrokenCellsSystem");
    registry.Add<Storekeeper::UpdateBrokenBackpackSystem>("UpdateBrokenBackpackSystem");
    registry.Add<Storekeeper::Tools::ChangeBrokenWeaponSystem>("ChangeBrokenWeaponSystem");
}

} // namespace Registries
