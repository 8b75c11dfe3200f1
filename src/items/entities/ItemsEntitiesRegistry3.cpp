// The item layer's classes as the installers bind them (part 3 of 5).

#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/cells/CellHandlers.h"
#include "items/entities/cells/DragAndDropSoundSystem.h"
#include "items/entities/consumables/ConsumableEvaluators.h"
#include "items/entities/consumables/ConsumableUseProvider.h"
#include "items/entities/consumables/ItemUseSoundProvider.h"
#include "items/entities/containers/CellEntityFactory.h"
#include "items/entities/containers/ContainerRefreshSignalHandler.h"
#include "items/entities/containers/ContainerUpkeepSystems.h"
#include "items/entities/containers/EntityContainersDatabase.h"
#include "items/entities/durability/ToolUseAnalyticsSystem.h"
#include "items/entities/durability/WearServices.h"
#include "items/storekeeper/CellFilters.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/storekeeper/ContainerManipulator.h"
#include "items/storekeeper/IdGenerators.h"
#include "items/storekeeper/StackCellsManipulator.h"
#include "items/storekeeper/StackManipulator.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Binds the classes around containers, cells and stacks, together with consumable evaluation, item
// use and the cell input handlers. Each call stands alone: it passes a type and a name, and no
// line uses the result of another. Several names differ by a single word, so the type and the
// string on a line are best compared with each other and not with the neighbouring lines. The
// classes come from Zelk::Storekeeper, Ecs::Storekeeper, Ecs::Analytics and Storekeeper, which is
// why the qualifier changes within a topic.
void RegisterItemsEntities3(Composition::Registry& registry) {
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
    // A text search for CellsManipulator finds this entry as well as the one two lines up; they
    // are separate entries with separate strings.
    registry.Add<Zelk::Storekeeper::StackCellsManipulator>("StackCellsManipulator");
    registry.Add<Zelk::Storekeeper::ContainerFilterBlocked>("ContainerFilterBlocked");
    registry.Add<Ecs::Storekeeper::ConsumableUseProvider>("ConsumableUseProvider");
    registry.Add<Ecs::Storekeeper::ItemUseSoundProvider>("ItemUseSoundProvider");
    registry.Add<Zelk::Storekeeper::DragAndDropSoundSystem>("DragAndDropSoundSystem");
    registry.Add<Ecs::Analytics::UseItemsAnalytics>("UseItemsAnalytics");
    registry.Add<Ecs::Analytics::ToolUseAnalyticsSystem>("ToolUseAnalyticsSystem");
    // Storekeeper needs no leading :: here, since lookup from inside Registries does not pass
    // through Ecs. Inside Ecs::Storekeeper the same word would find Ecs::Storekeeper first, which
    // is why ClothEntityBuilder.h writes ::Storekeeper::Clothes.
    registry.Add<Storekeeper::ConsumableEffectsEvaluator>("ConsumableEffectsEvaluator");
    registry.Add<Storekeeper::ConsumableParametersEvaluator>("ConsumableParametersEvaluator");
    registry.Add<Zelk::Storekeeper::CellSelectHandler>("CellSelectHandler");
    registry.Add<Zelk::Storekeeper::CellDoubleClickHandler>("CellDoubleClickHandler");
    registry.Add<Zelk::Storekeeper::CellSplitHandler>("CellSplitHandler");
    registry.Add<Zelk::Storekeeper::CellRemoveHandler>("CellRemoveHandler");
    registry.Add<Zelk::Storekeeper::CellSwapHandler>("CellSwapHandler");
    registry.Add<Zelk::Storekeeper::CellBeginDragHandler>("CellBeginDragHandler");
    registry.Add<Zelk::Storekeeper::CellDragHandler>("CellDragHandler");
    // Not to be confused with EntityDropCellProcessor in part 4, which is a different class in
    // Ecs::Storekeeper.
    registry.Add<Zelk::Storekeeper::CellDropHandler>("CellDropHandler");
    registry.Add<Zelk::Storekeeper::ContainerRefreshSignalHandler>("ContainerRefreshSignalHandler");
    // One of three entries with ContainerRefresh in the name: ContainerRefreshSystem is in part 1,
    // and ContainerRefreshSignalHandler above comes from Zelk::Storekeeper. Each has a string of
    // its own.
    registry.Add<Ecs::Storekeeper::OnContainerRefreshSystem>("OnContainerRefreshSystem");
}

} // namespace Registries
