#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

namespace Ecs::Analytics {
class ISubscriptionAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Subscriptions {

class ISubscriptionProvider;

// What ShowIosSubscriptionWindowController keeps.
struct ShowIosSubscriptionWindowControllerNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
    ::Ecs::Analytics::ISubscriptionAnalytics& _analytics;
    ISubscriptionProvider& _subscriptions;
};

// Offers the subscription's first sheet at start, counted as a showing. No scene binds it.
class ShowIosSubscriptionWindowController final
    : public Platform::Di::IInitializable,
      private Platform::Di::Keeps<ShowIosSubscriptionWindowControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    static constexpr const char* ShowCountKey = "SubscriptionShowCount";
    static constexpr const char* SubEvent = "StartScreen";

    using Keeps::Keeps;

    void Initialize() override;
};

} // namespace Ui::Subscriptions
