/*
 * On cleanup, compares the quests in the Destroyed group with the player's destination and removes
 * that destination on the first match. The constructor looks up the shared context and the group
 * once, and each pass reuses them.
 */
#include "progression/quests/QuestReturnToGiverCompleteSystem.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"

namespace Ecs::Quests {

QuestReturnToGiverCompleteSystem::QuestReturnToGiverCompleteSystem(const QuestReturnToGiverCompleteSystemNeeds& needs,
                                                                   ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()), _destroyed(needs._quests.Context().GetGroup(QuestMatcher::Destroyed())) {
}

void QuestReturnToGiverCompleteSystem::Cleanup() {
    SharedEntity* player = _shared.playerEntity();
    if (player == nullptr || !player->hasDestinationAddress()) return;
    for (QuestEntity* quest : _destroyed.GetEntities(_buffer)) {
        // The component checks come first because the targets may be compared only when the quest
        // has an address.
        if (quest->hasQuestId() && quest->isComplete() && quest->isReadyToComplete() &&
            quest->hasDestinationAddress() &&
            quest->destinationAddress().Target == player->destinationAddress().Target) {
            // Leave at once: the address is gone, and another round would read it again from the
            // player.
            player->RemoveDestinationAddress();
            return;
        }
    }
}

} // namespace Ecs::Quests
