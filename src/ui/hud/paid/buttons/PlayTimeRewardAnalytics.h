#pragma once

// The play-time rewards' reports: the HUD button tapped, and each reward taken.

#include "economy/offers/analytics/IPlayTimeRewardAnalytics.h"
#include "platform/di/Injection.h"

#include <string>

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::Analytics {

// What PlayTimeRewardAnalytics keeps.
struct PlayTimeRewardAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
};

class PlayTimeRewardAnalytics final : public IPlayTimeRewardAnalytics,
                                      private Platform::Di::Keeps<PlayTimeRewardAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlayTimeRewardAnalytics>;

    using Keeps::Keeps;

    // "RurovorBonus" with "Open" = "ByTap".
    void OnOpen() override;
    // "RurovorBonus" with "TakeGift" = the value.
    void OnTakeGift(const std::string& value) override;
};

} // namespace Ecs::Analytics
