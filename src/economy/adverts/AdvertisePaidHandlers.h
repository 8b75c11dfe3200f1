#pragma once

// Who hears the revenue of every advert impression.

#include "platform/di/Injection.h"

#include <map>
#include <string>

namespace Zelk::Analytics {
class IAnalyticsProvider;
}

namespace Advertising {

class IRewardedAdvertisePaidHandler {
public:
    virtual ~IRewardedAdvertisePaidHandler() = default;
    virtual void OnAdvertisePaid(const std::string& adNetwork, double revenue, const std::string& currencyCode) = 0;
};

// Reports the revenue to the analytics back ends.
class DefaultAdvertisePaidHandler final : public IRewardedAdvertisePaidHandler {
public:
    using Injection = Platform::Di::Interfaces<IRewardedAdvertisePaidHandler>;

    explicit DefaultAdvertisePaidHandler(Zelk::Analytics::IAnalyticsProvider& analytics) : _analytics(analytics) {}

    void OnAdvertisePaid(const std::string& adNetwork, double revenue, const std::string& currencyCode) override;

private:
    Zelk::Analytics::IAnalyticsProvider& _analytics;
};

// The attribution SDK's ad-revenue call, as the attribution handler uses it.
class IAttributionAdRevenue {
public:
    using Parameters = std::map<std::string, std::string>;
    // The SDK's kind of mediation network.
    static constexpr int MediationNetworkKind = 1;

    virtual ~IAttributionAdRevenue() = default;
    virtual void LogAdRevenue(const std::string& adNetwork, int mediationNetwork, double revenue,
                              const std::string& currencyCode, const Parameters& extra) = 0;
};

// Reports the revenue to the attribution SDK, with one empty set of extra parameters for every call.
class AttributionRewardedAdvertisePaidHandler final : public IRewardedAdvertisePaidHandler {
public:
    using Injection = Platform::Di::Interfaces<IRewardedAdvertisePaidHandler>;

    explicit AttributionRewardedAdvertisePaidHandler(IAttributionAdRevenue& attribution) : _attribution(attribution) {}

    void OnAdvertisePaid(const std::string& adNetwork, double revenue, const std::string& currencyCode) override {
        _attribution.LogAdRevenue(adNetwork, IAttributionAdRevenue::MediationNetworkKind, revenue, currencyCode,
                                  _extra);
    }

private:
    IAttributionAdRevenue& _attribution;
    const IAttributionAdRevenue::Parameters _extra;
};

} // namespace Advertising
