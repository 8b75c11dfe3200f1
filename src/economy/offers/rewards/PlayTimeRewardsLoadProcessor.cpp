/*
 * Puts the play-time rewards into the shared context at start-up, from the save record if there is
 * one and else from the table's first list. Both ways end with one entity, which then gets its
 * state and progress components.
 */
#include "economy/offers/rewards/PlayTimeRewardsLoadProcessor.h"

#include "economy/offers/keys/PlayTimeReward/PlayTimeReward.h"
#include "economy/offers/rewards/PlayTimeRewardsDatabase.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/records/FeatureSaves.h"
#include "platform/core/Exception.h"

#include <vector>

namespace Saves {

using Ui::PlayTimeReward::EPlayTimeRewardStatus;
using Ui::PlayTimeReward::PlayTimeReward;

void PlayTimeRewardsLoadProcessor::Initialize() {
    SharedEntity* rewards = nullptr;
    if (const auto save = Stored<PlayTimeRewardsSave>(_dataService)) {
        // The record wins over the table: its list id is not looked up there, so later table
        // changes don't alter a stored list.
        rewards = _shared.SetPlayTimeRewards(save->ListId, save->Rewards);
    } else {
        // Must come before front(), which is undefined on an empty vector.
        if (_rewards.PlayTimeRewards.empty())
            throw Platform::Exception("[PlayTimeRewardsLoadProcessor] The play-time reward table has no list to start "
                                      "from");
        const Ui::PlayTimeReward::PlayTimeRewardsEntry& first = _rewards.PlayTimeRewards.front();
        std::vector<PlayTimeReward> list;
        list.reserve(first.Rewards.size());
        for (const auto& entry : first.Rewards) list.push_back({entry, EPlayTimeRewardStatus::CantBeReceived});
        rewards = _shared.SetPlayTimeRewards(first.ListId, list);
    }
    // The state and progress are worked out again by the reward systems, from nothing.
    rewards->AddPlayTimeRewardState(Ui::PlayTimeReward::EPlayTimeRewardsState::NoRewards);
    rewards->AddPlayTimeRewardsProgress(0.0f);
}

} // namespace Saves
