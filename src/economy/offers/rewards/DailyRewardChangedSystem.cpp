/*
 * Collects the shared entities that the daily reward matcher picks out and passes each to the
 * listeners in the order of their list.
 */
#include "economy/offers/rewards/DailyRewardChangedSystem.h"

#include "economy/offers/rewards/IOnDailyRewardChangedListener.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedMatcher.h"

namespace DailyRewards {

DailyRewardChangedSystem::DailyRewardChangedSystem(const DailyRewardChangedSystemNeeds& needs,
                                                   ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::DailyReward())), Keeps(needs) {}

// Drops an entity whose daily reward is gone by the time it is handled, so a listener can read it
// without asking first.
bool DailyRewardChangedSystem::Filter(SharedEntity* entity) { return entity->hasDailyReward(); }

void DailyRewardChangedSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities)
        for (IOnDailyRewardChangedListener* listener : _listeners) listener->OnDaily(*entity);
}

} // namespace DailyRewards
