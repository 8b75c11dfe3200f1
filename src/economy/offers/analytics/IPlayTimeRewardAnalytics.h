#pragma once

// The play-time rewards' reports: the HUD button tapped, and each reward taken.

#include <string>

namespace Ecs::Analytics {

class IPlayTimeRewardAnalytics {
public:
    virtual ~IPlayTimeRewardAnalytics() = default;

    // The HUD's play-time reward button was tapped.
    virtual void OnOpen() = 0;
    // A reward was taken: the item id, or "<currency id>_<quantity>" for a currency.
    virtual void OnTakeGift(const std::string& value) = 0;
};

} // namespace Ecs::Analytics
