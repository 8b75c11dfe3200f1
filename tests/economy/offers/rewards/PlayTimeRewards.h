#pragma once

// The project's Shared context with a play time and a reward list as the save's load leaves them,
// and the three reward systems in their binding order.

#include "economy/offers/keys/PlayTimeReward/PlayTimeReward.h"
#include "economy/offers/rewards/PlayTimeRewardSystems.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"

#include <initializer_list>
#include <vector>

namespace RewardsTests {

struct PlayTimeRewardsWorld {
    using Status = Ui::PlayTimeReward::EPlayTimeRewardStatus;
    using State = Ui::PlayTimeReward::EPlayTimeRewardsState;

    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    Ui::PlayTimeReward::UpdatePlayTimeRewardsStatusSystem status{provider};
    Ui::PlayTimeReward::UpdatePlayTimeStateSystem state{provider};
    Ui::PlayTimeReward::UpdatePlayTimeRewardsProgressSystem progress{provider};

    // One reward per threshold, all locked, and the play time; the state and the bar at their start.
    PlayTimeRewardsWorld(float playTime, std::initializer_list<float> thresholds) {
        std::vector<Ui::PlayTimeReward::PlayTimeReward> list;
        for (float threshold : thresholds)
            list.emplace_back(
                Ui::PlayTimeReward::PlayTimeRewardEntry{threshold, Zelk::Storekeeper::ItemId("Bandage"), 1},
                Status::CantBeReceived);
        shared.SetPlayTime(playTime);
        SharedEntity* holder = shared.SetPlayTimeRewards("PlayTime.First", list);
        holder->AddPlayTimeRewardState(State::NoRewards);
        holder->AddPlayTimeRewardsProgress(0.0f);
    }

    // The systems' part of one project frame.
    void Frame() {
        status.Execute();
        state.Execute();
        progress.Execute();
    }

    SharedEntity& Holder() { return *shared.playTimeRewardsEntity(); }
    std::vector<Ui::PlayTimeReward::PlayTimeReward>& List() { return shared.playTimeRewards().List; }
    std::vector<Status> Statuses() {
        std::vector<Status> statuses;
        for (const auto& reward : List()) statuses.push_back(reward.Status);
        return statuses;
    }
    State CurrentState() { return Holder().playTimeRewardState().Value; }
    float Progress() { return Holder().playTimeRewardsProgress().Value; }
};

} // namespace RewardsTests
