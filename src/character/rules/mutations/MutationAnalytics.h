#pragma once

// The mutation reports: upgrades to statistics and analytics; the coins spent on a bought level
// are the coin analytics', which do not exist yet, so SendPurchase reports nothing for now.

#include "combat/keys/Umpire/MutationId.h"
#include "platform/di/Injection.h"

#include <cstdint>

namespace Trade {
class IProduct;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Umpire {

// What MutationAnalytics keeps.
struct MutationAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

class MutationAnalytics : private Platform::Di::Keeps<MutationAnalyticsNeeds> {
public:
    using Keeps::Keeps;
    virtual ~MutationAnalytics() = default;

    // "Player.Mutations.Upgrade" and its per-level, per-mutation and per-both counters, then the
    // event "Progress" / "Mutations" with "Upgrade" = "<id>.<level>".
    virtual void Send(const MutationId& id, std::int32_t level);
    // Stand-in until the coin analytics exist: reports nothing.
    virtual void SendPurchase(const Trade::IProduct& product);
};

} // namespace Ecs::Umpire
