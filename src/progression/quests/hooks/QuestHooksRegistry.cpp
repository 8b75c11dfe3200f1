// The quest condition hooks' bindable classes, as the quest installer and the gameplay and map

#include "platform/di/catalog/Registration.h"
#include "progression/quests/hooks/QuestChangedListeners.h"
#include "progression/quests/hooks/QuestConditionHookSystems.h"
#include "progression/quests/hooks/QuestHooks.h"
#include "progression/quests/hooks/QuestInventoryListeners.h"
#include "progression/quests/hooks/QuestSceneHookSystems.h"

namespace Registries {

// Adds the quest condition hooks' classes to the composition registry, each under its class name
// without the namespace. Type and key are written separately and nothing here compares them, so a
// rename has to touch both. The classes depend on one another through the hook sets: condition
// systems fill them, listeners read them, and scene systems drive the listeners.
void RegisterQuestHooks(Composition::Registry& registry) {
    registry.Add<Ecs::Quests::QuestStatisticsHooks>("QuestStatisticsHooks");
    registry.Add<Ecs::Quests::QuestStructureHooks>("QuestStructureHooks");
    registry.Add<Ecs::Quests::QuestRoomHooks>("QuestRoomHooks");
    registry.Add<Ecs::Quests::QuestItemsHooks>("QuestItemsHooks");
    // This listener is offered through an interface by its Injection alias. The room and structure
    // listeners below have no such alias, and the hook refreshes name them by their concrete type.
    registry.Add<Ecs::Quests::QuestStatisticsChangedListener>("QuestStatisticsChangedListener");
    registry.Add<Ecs::Quests::QuestRoomChangedListener>("QuestRoomChangedListener");
    registry.Add<Ecs::Quests::QuestStructureChangedListener>("QuestStructureChangedListener");
    registry.Add<Ecs::Quests::QuestInventoryChangedListener>("QuestInventoryChangedListener");
    registry.Add<Ecs::Quests::QuestInventoryOnlyChangedListener>("QuestInventoryOnlyChangedListener");
    registry.Add<Ecs::Quests::BlueprintInventoryChangedListener>("BlueprintInventoryChangedListener");
    registry.Add<Ecs::Quests::QuestStatisticsConditionSystem>("QuestStatisticsConditionSystem");
    registry.Add<Ecs::Quests::QuestStructureConditionSystem>("QuestStructureConditionSystem");
    registry.Add<Ecs::Quests::QuestRoomConditionSystem>("QuestRoomConditionSystem");
    registry.Add<Ecs::Quests::QuestInventoryConditionSystem>("QuestInventoryConditionSystem");
    // Each destroyed system pairs with a condition system above. Without its partner, keys would
    // stay counted after their conditions are gone.
    registry.Add<Ecs::Quests::QuestStatisticsConditionDestroyedSystem>("QuestStatisticsConditionDestroyedSystem");
    registry.Add<Ecs::Quests::QuestStructureDestroyedConditionSystem>("QuestStructureDestroyedConditionSystem");
    registry.Add<Ecs::Quests::QuestRoomDestroyedConditionSystem>("QuestRoomDestroyedConditionSystem");
    registry.Add<Ecs::Quests::QuestInventoryDestroyedConditionSystem>("QuestInventoryDestroyedConditionSystem");
    registry.Add<Ecs::Quests::QuestStructureRefresh>("QuestStructureRefresh");
    registry.Add<Ecs::Quests::QuestRoomRefresh>("QuestRoomRefresh");
    // This system does the recounting that QuestStartActivateInventoryRefreshSystem only asks for
    // by flagging containers, so that one has no effect on counts without it.
    registry.Add<Ecs::Quests::QuestInventoryRefresh>("QuestInventoryRefresh");
    registry.Add<Ecs::Quests::QuestStartActivateInventoryRefreshSystem>("QuestStartActivateInventoryRefreshSystem");
    registry.Add<Ecs::Quests::QuestInventoryRemoveItemsSystem>("QuestInventoryRemoveItemsSystem");
    registry.Add<Ecs::Quests::QuestRoomHookRefresh>("QuestRoomHookRefresh");
    registry.Add<Ecs::Quests::QuestStructureHookRefresh>("QuestStructureHookRefresh");
}

} // namespace Registries
