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

// What DefaultAdvertisePaidHandler keeps.
struct DefaultAdvertisePaidHandlerNeeds {
    Zelk::Analytics::IAnalyticsProvider& _analytics;
};

// Reports the revenue to the analytics back ends.
class DefaultAdvertisePaidHandler final : public IRewardedAdvertisePaidHandler,
                                          private Platform::Di::Keeps<DefaultAdvertisePaidHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IRewardedAdvertisePaidHandler>;

    using Keeps::Keeps;

    void OnAdvertisePaid(const std::string& adNetwork, double revenue, const std::string& currencyCode) override;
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

// What AttributionRewardedAdvertisePaidHandler keeps.
struct AttributionRewardedAdvertisePaidHandlerNeeds {
    IAttributionAdRevenue& _attribution;
};

// Reports the revenue to the attribution SDK, with one empty set of extra parameters for every call.
class AttributionRewardedAdvertisePaidHandler final
    : public IRewardedAdvertisePaidHandler,
      private Platform::Di::Keeps<AttributionRewardedAdvertisePaidHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IRewardedAdvertisePaidHandler>;

    using Keeps::Keeps;

    void OnAdvertisePaid(const std::string& adNetwork, double revenue, const std::string& currencyCode) override {
        _attribution.LogAdRevenue(adNetwork, IAttributionAdRevenue::MediationNetworkKind, revenue, currencyCode,
                                  _extra);
    }

private:
    const IAttributionAdRevenue::Parameters _extra;
};

} // namespace Advertising
