#pragma once

#include <cstdint>

namespace Ui::PlayTimeReward {

// The status of one play-time reward.
enum class EPlayTimeRewardStatus : std::int32_t {
    CantBeReceived = 0,
    CanBeReceived = 1,
    Received = 2,
};

} // namespace Ui::PlayTimeReward
