/*
 * Turns the running play time into reward statuses, an overall state and a bar progress, all
 * stored on the entity that holds the reward list. A play-time change unlocks rewards and, when
 * any unlocked, announces the list; that announcement wakes the state system. The progress system
 * listens to the play time itself and reads the statuses, so it has to run after they are updated
 * to count a fresh unlock at once.
 */
#include "economy/offers/rewards/PlayTimeRewardSystems.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedMatcher.h"

#include <cmath>
#include <cstddef>

namespace Ui::PlayTimeReward {

namespace {

// The bar counts as full this close to 1.
constexpr float FullWithin = 0.01f;

} // namespace

void AnnounceRewardsChanged(SharedEntity& holder) {
    // Passes the component the entity already has, so it must be present. Statuses edited through
    // the list's reference go unnoticed by collectors until this is called.
    holder.ReplaceComponent(SharedComponentsLookup::PlayTimeRewards, &holder.playTimeRewards());
}

UpdatePlayTimeRewardsStatusSystem::UpdatePlayTimeRewardsStatusSystem(::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::PlayTime())), _shared(shared.Context()) {}

// React reads the play time with no check of its own, so entities without the component must be
// held back here.
bool UpdatePlayTimeRewardsStatusSystem::Filter(SharedEntity* entity) { return entity->hasPlayTime(); }

void UpdatePlayTimeRewardsStatusSystem::React(std::vector<SharedEntity*>& entities) {
    // Looked up on each run, since the list may not exist yet when the system is built.
    SharedEntity* holder = _shared.playTimeRewardsEntity();
    if (holder == nullptr) return;
    for (SharedEntity* entity : entities) {
        const float playTime = entity->playTime().Value;
        bool changed = false;
        // The whole list: thresholds are meant to ascend, but one out of order still unlocks.
        for (PlayTimeReward& reward : holder->playTimeRewards().List) {
            // A threshold equal to the play time unlocks. Only CantBeReceived is raised, so a
            // received reward never becomes claimable again.
            if (reward.Entry.PlayTime > playTime || reward.Status != EPlayTimeRewardStatus::CantBeReceived) continue;
            reward.Status = EPlayTimeRewardStatus::CanBeReceived;
            changed = true;
        }
        // Announced only on a real change; otherwise every play-time update would make the state
        // be worked out again.
        if (changed) AnnounceRewardsChanged(*holder);
    }
}

UpdatePlayTimeStateSystem::UpdatePlayTimeStateSystem(::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::PlayTimeRewards())) {}

bool UpdatePlayTimeStateSystem::Filter(SharedEntity* entity) { return entity->hasPlayTimeRewards(); }

void UpdatePlayTimeStateSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        // Starts true, so an empty list ends as AllRewardsReceived.
        bool allReceived = true;
        bool available = false;
        for (const PlayTimeReward& reward : entity->playTimeRewards().List) {
            if (reward.Status == EPlayTimeRewardStatus::CanBeReceived) {
                available = true;
                // Leaving early may keep allReceived true by mistake of order, but the available
                // branch below is tested first and never reads it.
                break;
            }
            if (reward.Status != EPlayTimeRewardStatus::Received) allReceived = false;
        }
        if (available) {
            if (!entity->hasPlayTimeRewardState() ||
                entity->playTimeRewardState().Value != EPlayTimeRewardsState::HasRewards)
                entity->ReplacePlayTimeRewardState(EPlayTimeRewardsState::HasRewards);
            continue;
        }
        entity->ReplacePlayTimeRewardState(allReceived ? EPlayTimeRewardsState::AllRewardsReceived
                                                       : EPlayTimeRewardsState::NoRewards);
    }
}

UpdatePlayTimeRewardsProgressSystem::UpdatePlayTimeRewardsProgressSystem(::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::PlayTime())), _shared(shared.Context()) {}

bool UpdatePlayTimeRewardsProgressSystem::Filter(SharedEntity* entity) { return entity->hasPlayTime(); }

void UpdatePlayTimeRewardsProgressSystem::React(std::vector<SharedEntity*>& entities) {
    SharedEntity* holder = _shared.playTimeRewardsEntity();
    if (holder == nullptr) return;
    const float current = holder->hasPlayTimeRewardsProgress() ? holder->playTimeRewardsProgress().Value : 0.0f;
    // Stops at about 0.99: a stored 0.995 is kept as it is, while 0.98 is still recalculated. The
    // value is read once, before the loop.
    if (std::fabs(current - 1.0f) < FullWithin) return;
    for (SharedEntity* entity : entities)
        holder->ReplacePlayTimeRewardsProgress(CalculateProgress(holder->playTimeRewards().List, *entity));
}

float UpdatePlayTimeRewardsProgressSystem::CalculateProgress(const std::vector<PlayTimeReward>& rewards,
                                                             const SharedEntity& entity) {
    if (rewards.empty()) return 0.0f;
    const float share = 1.0f / static_cast<float>(rewards.size());
    float sum = 0.0f;
    // With thresholds 60, 180 and 360 and a play time of 270, the first two are unlocked and add
    // 1/3 each; the third adds 1/3 * (270 - 180) / 180 = 1/6, for about 0.83 in total.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const EPlayTimeRewardStatus status = rewards[i].Status;
        // Available and received count alike, so claiming a reward does not move the bar.
        if (status == EPlayTimeRewardStatus::CanBeReceived || status == EPlayTimeRewardStatus::Received) {
            sum += share;
            continue;
        }
        if (status != EPlayTimeRewardStatus::CantBeReceived) continue;
        const float previous = i == 0 ? 0.0f : rewards[i - 1].Entry.PlayTime;
        const float span = rewards[i].Entry.PlayTime - previous;
        // Written as a negated comparison so that a NaN span ends here too, not only a zero or
        // negative one.
        if (!(span > 0.0f)) return sum;
        // The first locked reward ends the walk; rewards after it add nothing, even if one of them
        // is already unlocked.
        return sum + share * (entity.playTime().Value - previous) / span;
    }
    return sum;
}

} // namespace Ui::PlayTimeReward
