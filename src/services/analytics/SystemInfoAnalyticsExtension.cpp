/*
 * Describes the device as parameters on an event the caller has already opened, and returns the
 * same builder so that the caller can go on with the chain and flush it. The memory size is sent
 * as a band rather than as the exact figure.
 */
#include "services/analytics/SystemInfoAnalyticsExtension.h"

namespace Zelk::Analytics {

IAnalytics& SystemInfoAnalyticsExtension::AddSystemInfoAnalytics(IAnalytics& analytics,
                                                                 const Platform::Engine::IDeviceInfo& device) {
    const Platform::Engine::SystemInfo& system = device.System();
    return analytics.SetParameter("deviceModel", system.DeviceModel)
        .SetParameter("operatingSystem", system.OperatingSystem)
        .SetParameter("processorCount", system.ProcessorCount)
        .SetParameter("processorFrequency", system.ProcessorFrequency)
        .SetParameter("processorType", system.ProcessorType)
        .SetParameter("memory", FlattenMemorySize(device.SystemMemoryMegabytes()))
        .SetParameter("graphicsName", system.GraphicsDeviceName)
        .SetParameter("graphicsVendor", system.GraphicsDeviceVendor)
        .SetParameter("graphicsDeviceId", system.GraphicsDeviceId)
        .SetParameter("shaderLevel", system.GraphicsShaderLevel)
        .SetParameter("graphicsMemory", system.GraphicsMemorySize)
        .SetParameter("maxTextureSize", system.MaxTextureSize);
}

// The sizes at or beyond either end are settled first, so the loop sees only values strictly
// between 512 and 4096.
std::string SystemInfoAnalyticsExtension::FlattenMemorySize(std::int64_t memory) {
    const auto& c = MemoryCategories;
    if (memory <= c.front()) return std::to_string(c.front());
    if (memory >= c.back()) return std::to_string(c.back()) + "+";
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        const std::int32_t mid = (c[i] + c[i + 1]) / 2;
        // A size exactly on a midpoint goes to the lower category. For 1800 the midpoints 768,
        // 1280 and 1792 are too small and 2560 is not, which gives "2048".
        if (mid >= memory) return std::to_string(c[i]);
    }
    // Reached by sizes from 3585 to 4095, which lie past the last midpoint.
    return std::to_string(c.back()) + "+";
}

} // namespace Zelk::Analytics
