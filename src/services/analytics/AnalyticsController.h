#pragma once

#include "platform/di/Injection.h"
#include "services/analytics/AAnalyticsController.h"

namespace Zelk::Analytics {

// The release builds' analytics service.
class AnalyticsController final : public AAnalyticsController {
public:
    using Injection = Platform::Di::Interfaces<IAnalytics>;
    using AAnalyticsController::AAnalyticsController;
};

} // namespace Zelk::Analytics
