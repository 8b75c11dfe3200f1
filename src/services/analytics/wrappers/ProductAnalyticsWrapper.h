#pragma once

#include "services/analytics/IAnalyticsProvider.h"

namespace Zelk::Analytics::Wrappers {

// The game's product-analytics back end. No product-analytics SDK runs headless, so for now it
// drops every call: events reach no server.
class ProductAnalyticsWrapper final : public IAnalyticsProvider {
public:
    void Log(const std::string&) override {}
    void Log(const std::string&, const AnalyticsParameters&) override {}
    void Revenue(const std::string&, double, const std::string&, const std::string&) override {}
    void AdRevenue(const std::string&, double, const std::string&) override {}
    void AllowStatisticsSending(bool) override {}
};

} // namespace Zelk::Analytics::Wrappers
