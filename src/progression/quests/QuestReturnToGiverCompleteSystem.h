#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"
#include "progression/quests/QuestContextProvider.h"

#include <vector>

namespace Ecs::Quests {

// What QuestReturnToGiverCompleteSystem keeps.
struct QuestReturnToGiverCompleteSystemNeeds {
    QuestContextProvider& _quests;
};

// Lets the player's guidance go when the handed-in quest it leads to is being removed: a
// complete, ready quest flagged Destroyed whose destination names the player's target.
class QuestReturnToGiverCompleteSystem final : public ::Ecs::ASystem<Platform::Ecs::ICleanupSystem>,
                                               private Platform::Di::Keeps<QuestReturnToGiverCompleteSystemNeeds> {
public:
    QuestReturnToGiverCompleteSystem(const QuestReturnToGiverCompleteSystemNeeds& needs,
                                     ::Shared::SharedContextProvider& shared);

    void Cleanup() override;

private:
    SharedContext& _shared;
    Platform::Ecs::Group<QuestEntity>& _destroyed;
    std::vector<QuestEntity*> _buffer;
};

} // namespace Ecs::Quests
