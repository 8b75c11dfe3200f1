#pragma once

#include "services/analytics/AnalyticsValue.h"

#include <string>

namespace Zelk::Analytics {

// An analytics back end. A provider handed parameters consumes them before it returns: the
// builder empties them right after.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Log(const std::string& eventName) = 0;
    virtual void Log(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    virtual void Revenue(const std::string& productId, double price, const std::string& currency,
                         const std::string& receipt) = 0;
    virtual void AdRevenue(const std::string& adSourceName, double revenue, const std::string& currencyCode) = 0;
    virtual void AllowStatisticsSending(bool allowed) = 0;
};

} // namespace Zelk::Analytics
