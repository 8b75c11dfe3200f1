#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Platform::Analytics {

// What the game asks of the product-analytics SDK beyond its events: the device's id, answered
// later through the completion, with an error when it could not be had.
class IProductAnalyticsSdk {
public:
    using DeviceIdCompletion = std::function<void(const std::string& id, const std::optional<std::string>& error)>;

    virtual ~IProductAnalyticsSdk() = default;
    virtual void RequestDeviceId(DeviceIdCompletion completion) = 0;
};

// No SDK runs headless: the device id is the one it was given, answered at once.
class HeadlessProductAnalytics final : public IProductAnalyticsSdk {
public:
    explicit HeadlessProductAnalytics(std::string deviceId = "headless") : _deviceId(std::move(deviceId)) {}

    void RequestDeviceId(DeviceIdCompletion completion) override {
        if (completion) completion(_deviceId, std::nullopt);
    }

private:
    std::string _deviceId;
};

} // namespace Platform::Analytics
