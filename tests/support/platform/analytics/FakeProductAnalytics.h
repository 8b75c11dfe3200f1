#pragma once

#include "platform/analytics/ProductAnalyticsSdk.h"

#include <deque>
#include <stdexcept>
#include <string>

namespace Support::Analytics {

// Records what the game reports, as the headless SDK does, and keeps every device-id request
// until the test answers or fails the oldest one.
class FakeProductAnalytics final : public Platform::Analytics::HeadlessProductAnalytics {
public:
    void RequestDeviceId(DeviceIdCompletion completion) override { _pending.push_back(std::move(completion)); }

    std::size_t PendingCount() const { return _pending.size(); }
    void Answer(const std::string& id) { Take()(id, std::nullopt); }
    void Fail(const std::string& error) { Take()(std::string(), error); }

private:
    DeviceIdCompletion Take() {
        if (_pending.empty()) throw std::logic_error("no device-id request is waiting");
        DeviceIdCompletion completion = std::move(_pending.front());
        _pending.pop_front();
        return completion;
    }

    std::deque<DeviceIdCompletion> _pending;
};

} // namespace Support::Analytics
