#pragma once

#include "platform/engine/DeviceStatus.h"
#include "services/analytics/IAnalytics.h"

#include <array>
#include <cstdint>
#include <string>

namespace Zelk::Analytics {

// The device's description as parameters of the open event.
class SystemInfoAnalyticsExtension {
public:
    // Megabytes.
    static constexpr std::array<std::int32_t, 6> MemoryCategories{512, 1024, 1536, 2048, 3072, 4096};

    static IAnalytics& AddSystemInfoAnalytics(IAnalytics& analytics, const Platform::Engine::IDeviceInfo& device);

    // The band a memory size in MB falls in: "512" up to 768, then the nearest category up to
    // 3584, "4096+" above.
    static std::string FlattenMemorySize(std::int64_t memory);
};

} // namespace Zelk::Analytics
