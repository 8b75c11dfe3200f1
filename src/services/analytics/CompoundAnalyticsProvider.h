#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "services/analytics/IAnalyticsProvider.h"
#include "services/analytics/wrappers/ProductAnalyticsWrapper.h"

#include <initializer_list>
#include <vector>

namespace Zelk::Analytics {

// The back end the controllers see: every call goes to each listed provider in list order, and a
// provider that fails stops the rest. It initializes the providers it lists; the container does not.
class CompoundAnalyticsProvider final : public IAnalyticsProvider, public Platform::Di::IInitializable {
public:
    using Injection = Platform::Di::Interfaces<IAnalyticsProvider, Platform::Di::IInitializable>;

    explicit CompoundAnalyticsProvider(::ProductAnalyticsWrapper& wrapper) : _analytics{&wrapper} {}
    // Over the given providers, in order; none may be null.
    explicit CompoundAnalyticsProvider(std::initializer_list<IAnalyticsProvider*> providers);

    void Initialize() override;

    void Log(const std::string& eventName) override;
    void Log(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void Revenue(const std::string& productId, double price, const std::string& currency,
                 const std::string& receipt) override;
    void AdRevenue(const std::string& adSourceName, double revenue, const std::string& currencyCode) override;
    // Only a permission is passed on: a refusal reaches no provider.
    void AllowStatisticsSending(bool allowed) override;

    const std::vector<IAnalyticsProvider*>& Providers() const { return _analytics; }

private:
    std::vector<IAnalyticsProvider*> _analytics;
};

} // namespace Zelk::Analytics
