#pragma once

#include "economy/offers/keys/PlayTimeReward/EPlayTimeRewardStatus.h"
#include "economy/offers/keys/PlayTimeReward/PlayTimeRewardEntry.h"

namespace Ui::PlayTimeReward {

// A play-time reward with its status for the player.
struct PlayTimeReward {
    PlayTimeRewardEntry Entry;
    EPlayTimeRewardStatus Status = EPlayTimeRewardStatus::CantBeReceived;

    friend bool operator==(const PlayTimeReward&, const PlayTimeReward&) = default;
};

} // namespace Ui::PlayTimeReward
