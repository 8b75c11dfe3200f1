#pragma once

// The project's play-time reward systems, bound in this order right after the play-time count, which
// is their order within a frame: the statuses follow the play time, the overall state follows the
// statuses, the bar's progress follows both.

#include "economy/offers/keys/PlayTimeReward/PlayTimeReward.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Systems.h"

#include <vector>

namespace Shared {
class SharedContextProvider;
}

namespace Ui::PlayTimeReward {

// Tells the reward list's watchers that its statuses changed in place: the component is replaced
// by itself, with the same id and the same list.
void AnnounceRewardsChanged(SharedEntity& holder);

// Each time the play time changes, every locked reward whose threshold it has reached becomes
// available; the list is announced once when any did.
class UpdatePlayTimeRewardsStatusSystem final : public ::Ecs::AReactiveSystem<SharedEntity> {
public:
    explicit UpdatePlayTimeRewardsStatusSystem(::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    SharedContext& _shared;
};

// Each time the list changes: HasRewards while a reward is available (not written again while it
// stays so), else AllRewardsReceived when every reward is received (also for an empty list), else
// NoRewards; those two are written every time, so the state's listeners run again.
class UpdatePlayTimeStateSystem final : public ::Ecs::AReactiveSystem<SharedEntity> {
public:
    explicit UpdatePlayTimeStateSystem(::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

// Each time the play time changes, the bar's progress on the list's entity, until it is within
// 0.01 of full; from then on it stays as it is.
class UpdatePlayTimeRewardsProgressSystem final : public ::Ecs::AReactiveSystem<SharedEntity> {
public:
    explicit UpdatePlayTimeRewardsProgressSystem(::Shared::SharedContextProvider& shared);

    // One equal share of the bar per reward: a full share for each reward walked that is available
    // or received, then the fraction of the first locked one's share that the play time (of the
    // entity) has covered since the threshold before it (0 for the first). The fraction is not
    // clamped; a threshold that is not above the one before it adds nothing, so the bar never
    // divides by zero. 0 for an empty list.
    static float CalculateProgress(const std::vector<PlayTimeReward>& rewards, const SharedEntity& entity);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    SharedContext& _shared;
};

} // namespace Ui::PlayTimeReward
