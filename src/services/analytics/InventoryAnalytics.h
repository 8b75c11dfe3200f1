#pragma once

// The coins the player gains: each gain goes to the coins-get listeners that accept its source,
// then to the running totals it belongs to.

#include "platform/di/Injection.h"
#include "services/analytics/ECoinsAnalyticsKeys.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Analytics {

// A listener of coins gained.
class ICoinsGetAnalytics {
public:
    virtual ~ICoinsGetAnalytics() = default;
    virtual bool Accepts(ECoinsAnalyticsKeys key) const = 0;
    virtual void Give(ECoinsAnalyticsKeys key, const std::string& tradeItemId, std::int32_t quantity) = 0;
};

// The listeners' base: only the coins trade item is reported.
class CoinsGetAnalytics : public ICoinsGetAnalytics {
public:
    static constexpr const char* CoinsId = "Currency.Coins";

    virtual void Send(ECoinsAnalyticsKeys key, std::int32_t quantity) = 0;
    bool Accepts(ECoinsAnalyticsKeys key) const override = 0;
    void Give(ECoinsAnalyticsKeys key, const std::string& tradeItemId, std::int32_t quantity) override;
};

// What InventoryAnalytics keeps: every coins-get listener, in binding order.
struct InventoryAnalyticsNeeds {
    std::vector<ICoinsGetAnalytics*> _listeners;
};

class InventoryAnalytics : private Platform::Di::Keeps<InventoryAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    InventoryAnalytics() : Keeps(InventoryAnalyticsNeeds{}) {}
    explicit InventoryAnalytics(const InventoryAnalyticsNeeds& needs) : Keeps(needs) {}
    virtual ~InventoryAnalytics() = default;

    // A trade item gained for coins or a purchase: under its source, then the balance.
    virtual void Add(ECoinsAnalyticsKeys key, const std::string& tradeItemId, std::int32_t quantity);
    // A trade item gained for nothing (a quest reward, a level-up gift): under its source, the free
    // coins, then the balance.
    virtual void AddFree(ECoinsAnalyticsKeys key, const std::string& tradeItemId, std::int32_t quantity);

private:
    void Report(ECoinsAnalyticsKeys key, const std::string& tradeItemId, std::int32_t quantity);
};

} // namespace Zelk::Analytics
