#pragma once

#include <cstdint>
#include <string>

namespace Zelk::Analytics::Wrappers {

// How the product-analytics SDK is started: a project settings asset
// (content/startup/product_analytics.json).
class ProductAnalyticsSettings {
public:
    static constexpr const char* FileName = "product_analytics.json";

    // Report engine exceptions and the crash reports of earlier runs.
    bool ExceptionsReporting = false;
    std::string AndroidKey;
    // Not read on this platform.
    std::string IosKey;
    std::int32_t SessionTimeoutSec = 10;
    bool Logs = false;
    bool HandleFirstActivationAsUpdate = false;
    // Statistics sending at activation even without consent.
    bool StatisticsSending = false;
    // Not read: location tracking is always off.
    bool LocationTracking = false;

    const std::string& Key() const { return AndroidKey; }
};

// A JSON encoder for values the SDK does not know, by the type's name.
class IProductAnalyticsJsonEncoder {
public:
    virtual ~IProductAnalyticsJsonEncoder() = default;
    virtual std::string TypeName() const = 0;
};

} // namespace Zelk::Analytics::Wrappers
