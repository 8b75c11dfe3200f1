// The quest rewards', reward dialogue's and scripted events' bindable classes, as the scene

#include "platform/di/catalog/Registration.h"
#include "progression/quests/rewards/QuestCommandWorker.h"
#include "progression/quests/rewards/QuestCompleteOpenDialogueWindowSystem.h"
#include "progression/quests/rewards/QuestRewardProcessor.h"

namespace Registries {

// Registers each class under its own name without the namespace. The pairs match the entries of
// QuestRewardInstallables.h one for one, so adding, renaming or removing a class means changing
// both lists, and the string together with the type.
void RegisterQuestReward(Composition::Registry& registry) {
    registry.Add<Ecs::Quests::QuestRewardProcessor>("QuestRewardProcessor");
    registry.Add<Ecs::Quests::QuestAutoRewardSystem>("QuestAutoRewardSystem");
    registry.Add<Ecs::Quests::QuestCompleteOpenDialogueWindowSystem>("QuestCompleteOpenDialogueWindowSystem");
    registry.Add<Ecs::Quests::QuestCommandWorker>("QuestCommandWorker");
    registry.Add<Ecs::Quests::QuestCommandsExecuteSystem>("QuestCommandsExecuteSystem");
}

} // namespace Registries
