#pragma once

#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/keys/EQuestType.h"
#include "startup/scenes/keys/LocationId.h"

#include <string>
#include <vector>

namespace Ecs::Quests {

class QuestPriorityComparer;

// What QuestArrowChangeDestinationHandler keeps.
struct QuestArrowChangeDestinationHandlerNeeds {
    const QuestPriorityComparer& _comparer;
};

// Points the player's destination at what the shown quests ask for next: the first open
// condition with an address of the most important quest, else the one who takes a finished
// quest. Worked out from scratch on every call; during a mutant attack an address that no quest
// replaces stays.
class QuestArrowChangeDestinationHandler : private Platform::Di::Keeps<QuestArrowChangeDestinationHandlerNeeds> {
public:
    QuestArrowChangeDestinationHandler(const QuestArrowChangeDestinationHandlerNeeds& needs,
                                       QuestContextProvider& quests, ::Shared::SharedContextProvider& shared,
                                       Npc::NpcContextProvider& npcs, ::Shared::IncidentContextProvider& incidents,
                                       ::Shared::MapContextProvider& map);

    void Execute();

private:
    bool TryFindDestinationToQuest(SharedEntity& player, const std::vector<QuestEntity*>& quests);
    bool TryFindDestinationToQuestCondition(SharedEntity& player, const QuestEntity& quest);
    bool TryFindDestinationToQuestClaimer(SharedEntity& player, const std::vector<QuestEntity*>& quests);
    void SetAddressTo(SharedEntity& player, EQuestType type, const std::string& claimer);
    const Plan::LocationId& FindNpcLocation(const std::string& claimer);
    bool IsMutantAttack();

    QuestContext& _quests;
    SharedContext& _shared;
    NpcContext& _npcs;
    IncidentContext& _incidents;
    MapContext& _map;
    Platform::Ecs::Group<QuestEntity>& _shown;
    // The base's location id, made once so that pointing at the radio allocates nothing.
    Plan::LocationId _base;
};

} // namespace Ecs::Quests
