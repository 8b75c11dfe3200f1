/*
 * Fans each analytics call out to a list of borrowed providers, one after another on the calling
 * thread. Nothing is caught here, so an exception from a provider leaves through the caller, and
 * the providers before it have already received the call.
 */
#include "services/analytics/CompoundAnalyticsProvider.h"

#include "platform/core/Exception.h"

#include <algorithm>

namespace Zelk::Analytics {

CompoundAnalyticsProvider::CompoundAnalyticsProvider(std::initializer_list<IAnalyticsProvider*> providers)
    : _analytics(providers) {
    // Checked once here because the loops below call through the pointers without testing them. An
    // empty list is accepted, and every call then does nothing.
    if (std::find(_analytics.begin(), _analytics.end(), nullptr) != _analytics.end()) {
        throw Platform::Exception("[CompoundAnalyticsProvider] A listed provider is missing");
    }
}

void CompoundAnalyticsProvider::Initialize() {
    for (IAnalyticsProvider* provider : _analytics) {
        // IAnalyticsProvider is not required to be initializable, so the cast asks each object at
        // run time. A provider without IInitializable gives null and is skipped, while the loop
        // goes on to the next.
        if (auto* initializable = dynamic_cast<Platform::Di::IInitializable*>(provider)) initializable->Initialize();
    }
}

void CompoundAnalyticsProvider::Log(const std::string& eventName) {
    for (IAnalyticsProvider* provider : _analytics) provider->Log(eventName);
}

void CompoundAnalyticsProvider::Log(const std::string& eventName, const AnalyticsParameters& parameters) {
    for (IAnalyticsProvider* provider : _analytics) provider->Log(eventName, parameters);
}

void CompoundAnalyticsProvider::Revenue(const std::string& productId, double price, const std::string& currency,
                                        const std::string& receipt) {
    for (IAnalyticsProvider* provider : _analytics) provider->Revenue(productId, price, currency, receipt);
}

void CompoundAnalyticsProvider::AdRevenue(const std::string& adSourceName, double revenue,
                                          const std::string& currencyCode) {
    for (IAnalyticsProvider* provider : _analytics) provider->AdRevenue(adSourceName, revenue, currencyCode);
}

void CompoundAnalyticsProvider::AllowStatisticsSending(bool allowed) {
    if (!allowed) return;
    for (IAnalyticsProvider* provider : _analytics) provider->AllowStatisticsSending(true);
}

} // namespace Zelk::Analytics
