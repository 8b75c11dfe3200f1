#pragma once

// The play-time rewards' analytics, as far as the HUD reports them: the window opened by a tap.

#include "platform/di/Injection.h"

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::Analytics {

// What PlayTimeRewardAnalytics keeps.
struct PlayTimeRewardAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
};

class PlayTimeRewardAnalytics final : private Platform::Di::Keeps<PlayTimeRewardAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    using Keeps::Keeps;

    // "RurovorBonus" with "Open" = "ByTap".
    void OnOpen();
};

} // namespace Ecs::Analytics
