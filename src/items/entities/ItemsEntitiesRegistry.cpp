// The item layer's classes as the installers bind them.

#include "composition/catalog/Registration.h"
#include "items/entities/builders/ClothEntityBuilder.h"
#include "items/entities/builders/IconEntityBuilder.h"
#include "items/entities/builders/ItemCreateCommands.h"
#include "items/entities/builders/ItemEntityBuilders.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/cells/CellHandlers.h"
#include "items/entities/cells/CellProcessors.h"
#include "items/entities/cells/CellStackProcessors.h"
#include "items/entities/cells/ItemsCleanerSystem.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/clothes/ClothBonusSetsChange.h"
#include "items/entities/clothes/ClothChangeListeners.h"
#include "items/entities/clothes/ClothChangeSystems.h"
#include "items/entities/clothes/ClothParameterBuffProvider.h"
#include "items/entities/consumables/ConsumableEvaluators.h"
#include "items/entities/consumables/ConsumableUseProvider.h"
#include "items/entities/containers/CellEntityFactory.h"
#include "items/entities/containers/ContainerLoader.h"
#include "items/entities/containers/ContainerRefreshSignalHandler.h"
#include "items/entities/containers/ContainerUpkeepSystems.h"
#include "items/entities/containers/EntityContainersDatabase.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "items/entities/containers/ResizeContainerProcessor.h"
#include "items/entities/destruction/ItemDestructableChecks.h"
#include "items/entities/destruction/ItemDestructors.h"
#include "items/entities/durability/BreakReactionSystems.h"
#include "items/entities/durability/DurabilitySystems.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/equip/EquipSystems.h"
#include "items/entities/equip/ItemEquipProvider.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "items/entities/filters/BrokenItemFilterBlocked.h"
#include "items/entities/filters/StorekeeperFilterProcessor.h"
#include "items/entities/filters/StorekeeperPutFilters.h"
#include "items/entities/gearscore/UpdateMaxGearScoreSystem.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/inventory/PlayerInventoryInteraction.h"
#include "items/entities/player/CreatePlayerInventorySystem.h"
#include "items/entities/player/LoadInventoryHelper.h"
#include "items/entities/player/RestorePlayerInventoryController.h"
#include "items/entities/repair/ItemDismantleProviders.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/storage/StorageEcsController.h"
#include "items/entities/storage/StorageEntryClaimProcessors.h"
#include "items/entities/storage/StorageSystems.h"
#include "items/entities/timers/Timers.h"
#include "items/entities/tools/InstrumentsChange.h"
#include "items/entities/transfer/ItemTransferProcessor.h"
#include "items/entities/transfer/TakeAll.h"
#include "items/entities/transfer/TossToPlayerInventoryProcessor.h"
#include "items/entities/use/EntityDoubleClickCellProcessor.h"
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/storekeeper/ContainerManipulator.h"
#include "items/storekeeper/IdGenerators.h"
#include "items/storekeeper/StackCellsManipulator.h"
#include "items/storekeeper/StackManipulator.h"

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
    registry.Add<Ecs::Storekeeper::OwnerChangedUpdateCanUpgradeEquippedSystem>("OwnerChangedUpdateCanUpgradeEquippedSystem");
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
    registry.Add<Storekeeper::Weapons::ChangeWeaponAdditionalDurabilitySystem>("ChangeWeaponAdditionalDurabilitySystem");
    registry.Add<Storekeeper::Clothes::ChangeClothAdditionalDurabilitySystem>("ChangeClothAdditionalDurabilitySystem");
    registry.Add<Storekeeper::Tools::ChangeToolAdditionalDurabilitySystem>("ChangeToolAdditionalDurabilitySystem");
    registry.Add<Storekeeper::Tools::BreakDamagedItemSystem>("BreakDamagedItemSystem");
    registry.Add<Trade::EquipmentProvider>("EquipmentProvider");
    registry.Add<Ecs::Analytics::RepairAnalytics>("RepairAnalytics");
    registry.Add<Storekeeper::UpdateBrokenCellsSystem>("UpdateBrokenCellsSystem");
    registry.Add<Storekeeper::UpdateBrokenBackpackSystem>("UpdateBrokenBackpackSystem");
    registry.Add<Storekeeper::Tools::ChangeBrokenWeaponSystem>("ChangeBrokenWeaponSystem");
    registry.Add<Storekeeper::Tools::BrokenItemNotificationSystem>("BrokenItemNotificationSystem");
    registry.Add<Storekeeper::Tools::BreakItemAnalyticsSystem>("BreakItemAnalyticsSystem");
    registry.Add<Storekeeper::Tools::InstrumentsContainerChangedSystem>("InstrumentsContainerChangedSystem");
    registry.Add<Storekeeper::Tools::InstrumentsChangeModificators>("InstrumentsChangeModificators");
    registry.Add<Storekeeper::Tools::InstrumentsBuffsChange>("InstrumentsBuffsChange");
    registry.Add<Ecs::Storekeeper::OnStorageChangedSystem>("OnStorageChangedSystem");
    registry.Add<Ecs::Storekeeper::StorageCleanerSystem>("StorageCleanerSystem");
    registry.Add<Zelk::Storekeeper::StorekeeperContainerFactory>("StorekeeperContainerFactory");
    registry.Add<Zelk::Storekeeper::ItemInstanceIdGenerator>("ItemInstanceIdGenerator");
    registry.Add<Ecs::Storekeeper::ItemsContextFactory>("ItemsContextFactory");
    registry.Add<Zelk::Storekeeper::EntityContainersDatabase>("EntityContainersDatabase");
    registry.Add<Zelk::Storekeeper::ContainerIdGenerator>("ContainerIdGenerator");
    registry.Add<Zelk::Storekeeper::CellsDatabase>("CellsDatabase");
    registry.Add<Zelk::Storekeeper::CellEntityFactory>("CellEntityFactory");
    registry.Add<Zelk::Storekeeper::CellIdGenerator>("CellIdGenerator");
    registry.Add<Zelk::Storekeeper::CellFiltersSelect>("CellFiltersSelect");
    registry.Add<Zelk::Storekeeper::CellFiltersPut>("CellFiltersPut");
    registry.Add<Zelk::Storekeeper::ContainerManipulator>("ContainerManipulator");
    registry.Add<Zelk::Storekeeper::CellsManipulator>("CellsManipulator");
    registry.Add<Zelk::Storekeeper::StackManipulator>("StackManipulator");
    registry.Add<Zelk::Storekeeper::StackCellsManipulator>("StackCellsManipulator");
    registry.Add<Zelk::Storekeeper::ContainerFilterBlocked>("ContainerFilterBlocked");
    registry.Add<Ecs::Storekeeper::ConsumableUseProvider>("ConsumableUseProvider");
    registry.Add<Ecs::Analytics::UseItemsAnalytics>("UseItemsAnalytics");
    registry.Add<Storekeeper::ConsumableEffectsEvaluator>("ConsumableEffectsEvaluator");
    registry.Add<Storekeeper::ConsumableParametersEvaluator>("ConsumableParametersEvaluator");
    registry.Add<Zelk::Storekeeper::CellSelectHandler>("CellSelectHandler");
    registry.Add<Zelk::Storekeeper::CellDoubleClickHandler>("CellDoubleClickHandler");
    registry.Add<Zelk::Storekeeper::CellSplitHandler>("CellSplitHandler");
    registry.Add<Zelk::Storekeeper::CellRemoveHandler>("CellRemoveHandler");
    registry.Add<Zelk::Storekeeper::CellSwapHandler>("CellSwapHandler");
    registry.Add<Zelk::Storekeeper::CellBeginDragHandler>("CellBeginDragHandler");
    registry.Add<Zelk::Storekeeper::CellDragHandler>("CellDragHandler");
    registry.Add<Zelk::Storekeeper::CellDropHandler>("CellDropHandler");
    registry.Add<Zelk::Storekeeper::ContainerRefreshSignalHandler>("ContainerRefreshSignalHandler");
    registry.Add<Ecs::Storekeeper::OnContainerRefreshSystem>("OnContainerRefreshSystem");
    registry.Add<Ecs::Storekeeper::EntityDropCellProcessor>("EntityDropCellProcessor");
    registry.Add<Ecs::Storekeeper::EntityRemoveCellProcessor>("EntityRemoveCellProcessor");
    registry.Add<Zelk::Storekeeper::SelectCellProcessor>("SelectCellProcessor");
    registry.Add<Ecs::Storekeeper::ItemEquipProvider>("ItemEquipProvider");
    registry.Add<Ecs::Storekeeper::SwapCellsProcessor>("SwapCellsProcessor");
    registry.Add<Ecs::Storekeeper::ItemTransferProcessor>("ItemTransferProcessor");
    registry.Add<Ecs::Storekeeper::ClothStorekeeperPutFilter>("ClothStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::PetClothStorekeeperPutFilter>("PetClothStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::StorekeeperFilterProcessor>("StorekeeperFilterProcessor");
    registry.Add<Ecs::Storekeeper::BlockedStorekeeperPutFilter>("BlockedStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::MeleeWeaponStorekeeperPutFilter>("MeleeWeaponStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::RangedWeaponStorekeeperPutFilter>("RangedWeaponStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::BackpackStorekeeperPutFilter>("BackpackStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::PetBackpackStorekeeperPutFilter>("PetBackpackStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::BeltStorekeeperPutFilter>("BeltStorekeeperPutFilter");
    registry.Add<Ecs::Storekeeper::IconEntityBuilder>("IconEntityBuilder");
    registry.Add<Ecs::Storekeeper::ItemsCleanerSystem>("ItemsCleanerSystem");
    registry.Add<Storekeeper::Timers>("Timers");
    registry.Add<Ecs::Storekeeper::UpdateMaxGearScoreSystem>("UpdateMaxGearScoreSystem");
    registry.Add<TradeImplementation::GearScoreCalculator>("GearScoreCalculator");
    registry.Add<Ecs::Storekeeper::DefaultItemDestructableCheck>("DefaultItemDestructableCheck");
    registry.Add<Ecs::Storekeeper::PetBagDestructableCheck>("PetBagDestructableCheck");
    registry.Add<Ecs::Storekeeper::WeaponItemDestructor>("WeaponItemDestructor");
    registry.Add<Ecs::Storekeeper::ClothItemDestructor>("ClothItemDestructor");
    registry.Add<Ecs::Storekeeper::ItemDestroySound>("ItemDestroySound");
    registry.Add<Ecs::Storekeeper::EntityDoubleClickCellProcessor>("EntityDoubleClickCellProcessor");
    registry.Add<Ecs::Storekeeper::ItemDismantleProvider>("ItemDismantleProvider");
    registry.Add<Ecs::Storekeeper::MapItemDismantleProvider>("MapItemDismantleProvider");
    registry.Add<Ecs::Storekeeper::ReplaceableItemDestructor>("ReplaceableItemDestructor");
    registry.Add<Storekeeper::PickingUp::GiveStrategyProcessor>("GiveStrategyProcessor");
    registry.Add<Storekeeper::PickingUp::PetGiveStrategyProxy>("PetGiveStrategyProxy");
    registry.Add<Storekeeper::PickingUp::ItemsToBeltPickUpHandler>("ItemsToBeltPickUpHandler");
    registry.Add<Storekeeper::PickingUp::ItemsPickUpHandler>("ItemsPickUpHandler");
    registry.Add<Ecs::Umpire::Systems::LoadInventoryHelper>("LoadInventoryHelper");
    registry.Add<Ecs::Umpire::Systems::RestorePlayerInventoryController>("RestorePlayerInventoryController");
    registry.Add<Ecs::Umpire::Systems::CreatePlayerInventorySystem>("CreatePlayerInventorySystem");
    registry.Add<Ecs::Storekeeper::PlayerInventory>("PlayerInventory");
    registry.Add<Storekeeper::AutoEquipSystem>("AutoEquipSystem");
    registry.Add<Storekeeper::Tools::UnEquipBrokenItemSystem>("UnEquipBrokenItemSystem");
    registry.Add<Ecs::Storekeeper::TossToPlayerInventoryProcessor>("TossToPlayerInventoryProcessor");
    registry.Add<Trade::StorageEcsController>("StorageEcsController");
    registry.Add<Trade::StorageSaveProcessor>("StorageSaveProcessor");
    registry.Add<Trade::StorageEntryClaimProcessor>("StorageEntryClaimProcessor");
    registry.Add<Trade::MapStorageEntryClaimProcessor>("MapStorageEntryClaimProcessor");
    registry.Add<Storekeeper::PickingUp::SafeGiveStrategy>("SafeGiveStrategy");
    registry.Add<Storekeeper::PickingUp::NotifyGiveProcessorProxy>("NotifyGiveProcessorProxy");
    registry.Add<Ecs::Storekeeper::PlayerInventoryAndChest>("PlayerInventoryAndChest");
    registry.Add<Ecs::Storekeeper::DropboxPlayerInventoryInteraction>("DropboxPlayerInventoryInteraction");
    registry.Add<Ecs::Storekeeper::PlayerInventoryInteraction>("PlayerInventoryInteraction");
    registry.Add<Trade::PlayerTradeInventory>("PlayerTradeInventory");
    registry.Add<Ui::InventoryUi::TemporaryMessagePanelPresenter>("TemporaryMessagePanelPresenter");
    registry.Add<Ecs::Storekeeper::TakeAllEntityContainer>("TakeAllEntityContainer");
}

} // namespace Registries
