// The item layer's classes as the installers bind them (part 3 of 3).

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

void RegisterItemsEntities3(Composition::Registry& registry) {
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
