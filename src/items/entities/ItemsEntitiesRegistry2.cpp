// The item layer's classes as the installers bind them (part 2 of 3).

#include "composition/catalog/Registration.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/cells/CellHandlers.h"
#include "items/entities/cells/CellProcessors.h"
#include "items/entities/consumables/ConsumableEvaluators.h"
#include "items/entities/consumables/ConsumableUseProvider.h"
#include "items/entities/containers/CellEntityFactory.h"
#include "items/entities/containers/ContainerRefreshSignalHandler.h"
#include "items/entities/containers/ContainerUpkeepSystems.h"
#include "items/entities/containers/EntityContainersDatabase.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "items/entities/durability/BreakReactionSystems.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/equip/ItemEquipProvider.h"
#include "items/entities/filters/StorekeeperFilterProcessor.h"
#include "items/entities/filters/StorekeeperPutFilters.h"
#include "items/entities/storage/StorageSystems.h"
#include "items/entities/tools/InstrumentsChange.h"
#include "items/entities/transfer/ItemTransferProcessor.h"
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/storekeeper/ContainerManipulator.h"
#include "items/storekeeper/IdGenerators.h"
#include "items/storekeeper/StackCellsManipulator.h"
#include "items/storekeeper/StackManipulator.h"

namespace Registries {

void RegisterItemsEntities2(Composition::Registry& registry) {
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
}

} // namespace Registries
