#pragma once

// The coins the player spends, by what they were spent on: the buy and spent parameters of each
// feature, the running totals and the all-coins milestones. Products not priced in coins are not
// reported. Low enough for the popups, the map, the stations and the store that call it.

#include "platform/di/Injection.h"
#include "services/analytics/ECoinsAnalyticsKeys.h"
#include "services/analytics/WholeTotal.h"

#include <array>
#include <cstdint>
#include <string>

namespace Trade {
class IProduct;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

class IAttribution;

class IPurchaseCurrencyAnalytics {
public:
    using Key = Zelk::Analytics::ECoinsAnalyticsKeys;

    virtual ~IPurchaseCurrencyAnalytics() = default;
    // The buy parameter with the product's id, then the shop's spent total.
    virtual void Send(Key key, const Trade::IProduct& product) = 0;
    // "CoinsBalance" / "CoinsSpent" with the key's name holding the product's id, then the all-coins report.
    virtual void SendNoShop(Key key, const Trade::IProduct& product) = 0;
    // The same, the parameter holding the value.
    virtual void SendNoShop(Key key, const Trade::IProduct& product, const std::string& value) = 0;
    // The same, the parameter named by the text itself.
    virtual void SendNoShop(const std::string& key, const Trade::IProduct& product, const std::string& value) = 0;
    // Adds the price to the key's counter and reports the counter's total.
    virtual void SendPriceTotal(Key key, const Trade::IProduct& product) = 0;
    // The same, the counter named by the text itself.
    virtual void SendPriceTotal(const std::string& key, const Trade::IProduct& product) = 0;
};

// What PurchaseCurrencyAnalytics keeps.
struct PurchaseCurrencyAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
    IAttribution& _attribution;
};

class PurchaseCurrencyAnalytics : public IPurchaseCurrencyAnalytics,
                                  private Platform::Di::Keeps<PurchaseCurrencyAnalyticsNeeds> {
public:
    static constexpr const char* AllCoinsSpentKey = "AllCoinsSpent";
    static constexpr const char* LastAllCoinsSpentKey = "LastAllCoinsSpent";
    static constexpr const char* ShopCoinsSpentKey = "ShopCoinsSpent";
    // The coins-spent milestones, ascending; each is reported once.
    static constexpr std::array<std::int32_t, 7> Thresholds = {50, 100, 250, 500, 1000, 10000, 50000};

    using Injection = Platform::Di::Interfaces<IPurchaseCurrencyAnalytics>;

    using Keeps::Keeps;
    ~PurchaseCurrencyAnalytics() override = default;

    void Send(Key key, const Trade::IProduct& product) override;
    void SendNoShop(Key key, const Trade::IProduct& product) override;
    void SendNoShop(Key key, const Trade::IProduct& product, const std::string& value) override;
    void SendNoShop(const std::string& key, const Trade::IProduct& product, const std::string& value) override;
    void SendPriceTotal(Key key, const Trade::IProduct& product) override;
    void SendPriceTotal(const std::string& key, const Trade::IProduct& product) override;
    void ShopCoinsSpent(const Trade::IProduct& product);
    void AllCoinsSpent(const Trade::IProduct& product);
    // One milestone: reported, and kept as the counter's last amount, when the total reached it
    // and the last milestone reported is below it.
    void SendConcreteCoins(double total, double last, std::int32_t threshold, const std::string& key);

private:
    void SendCoinsSpent(const std::string& parameter, const std::string& value);
};

} // namespace Ecs::Analytics
