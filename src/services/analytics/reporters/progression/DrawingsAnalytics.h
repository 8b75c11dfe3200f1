#pragma once

// The drawings: tubes rerolled by advert or for coins, and drawings learnt.

#include "platform/di/Injection.h"
#include "world/stations/drawings/DrawingsAnalytics.h"

#include <string>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

class IPurchaseCurrencyAnalytics;

// What DrawingsAnalytics keeps.
struct DrawingsAnalyticsNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    Zelk::Analytics::IAnalytics& _analytics;
    IPurchaseCurrencyAnalytics& _currency;
};

class DrawingsAnalytics final : public Ui::Drawings::IDrawingsAnalytics,
                                private Platform::Di::Keeps<DrawingsAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ui::Drawings::IDrawingsAnalytics>;

    static constexpr const char* CoinsRerollKey = "TubeReroll.Coins.Count";
    static constexpr const char* LearnedKey = "Drawing.Learned";
    // The coin keys' names, which name the parameters and counters of the coin reports.
    static constexpr const char* RerollBuyKey = "TubusRerollBuy";
    static constexpr const char* RerollSpentKey = "TubusRerollSpent";

    using Keeps::Keeps;

    // Counts "Ads.TubusReroll.{tube}" and sends "Ads" / "TubusReroll" = "{tube}_{count}".
    void SendAdReroll(const Zelk::Storekeeper::ItemId& tube) override;
    // A coins price only: counts the coin rerolls and reports the buy with their total, then the
    // price added to the coins spent on rerolls.
    void SendTubeCoinsAnalytics(const Trade::IProduct& product) override;
    // "Progress" / "Drawing" with "Learned" = the drawing, then the counter "Drawing.Learned".
    void SendDrawingLearned(const Zelk::Storekeeper::ItemId& drawing) override;

    static std::string AdRerollKey(const std::string& tube) { return "Ads.TubusReroll." + tube; }
};

} // namespace Ecs::Analytics
