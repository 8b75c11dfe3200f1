#pragma once

#include <cstdint>

namespace Dialogs {

// The experience a reward really gives the player, and the level its reward icon's mark shows.
class IExperienceProvider {
public:
    virtual ~IExperienceProvider() = default;
    // The player's experience multiplier times the base amount; -1 without a player.
    virtual float GetByValue(float value) const = 0;
    // The player's experience multiplier; -1 without a player.
    virtual float GetMultiplier() const = 0;
    // 2 while there is a player with any subscription, -1 otherwise.
    virtual std::int32_t GetSubscriptionMultiplier() const = 0;
};

} // namespace Dialogs
