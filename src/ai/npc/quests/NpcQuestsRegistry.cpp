// The quest givers' state processor, its quest-completed command and the systems that keep states,
// Quest bits and actions in step, as the gameplay and world-map scenes bind them. The composition

#include "ai/npc/quests/QuestNpcStates.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterNpcQuests(Composition::Registry& registry) {
    registry.Add<Ecs::Npc::UpdateQuestClaimerStateProcessor>("UpdateQuestClaimerStateProcessor");
    registry.Add<Ecs::Npc::QuestCompleteUpdateNpcStateCommand>("QuestCompleteUpdateNpcStateCommand");
    registry.Add<Ecs::Npc::SetQuestDoneStateOnConditionSystem>("SetQuestDoneStateOnConditionSystem");
    registry.Add<Ecs::Npc::SetQuestDoneStateSystem>("SetQuestDoneStateSystem");
    registry.Add<Ecs::Npc::SetQuestInProgressStateSystem>("SetQuestInProgressStateSystem");
    registry.Add<Ecs::Npc::NpcChangeActionByQuestCompleteSystem>("NpcChangeActionByQuestCompleteSystem");
    registry.Add<Ecs::Npc::NpcActionsVisibilitySystem>("NpcActionsVisibilitySystem");
    registry.Add<Ecs::Npc::NpcActionsAddedProcessNpcSystem>("NpcActionsAddedProcessNpcSystem");
    registry.Add<Ecs::Npc::NpcChangeActionSystem>("NpcChangeActionSystem");
    registry.Add<Ecs::Npc::SetStateIfCreateQuestSystem>("SetStateIfCreateQuestSystem");
    registry.Add<Ecs::Npc::NpcBehaviourAddedProcessSystem>("NpcBehaviourAddedProcessSystem");
}

} // namespace Registries
