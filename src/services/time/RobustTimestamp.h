#pragma once

#include "platform/di/SignalBus.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/Time.h"
#include "platform/http/HttpClient.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "services/time/ITimestamp.h"

#include <cstdint>
#include <string>

namespace Zelk::Timestamps {

// The engine pieces a fetch runs on.
struct RobustTimestampEngine {
    const Platform::Engine::ITime& Time;
    const Platform::Engine::INetworkStatus& Network;
    Platform::Http::IHttpClient& Http;
    Platform::Tasks::MainThreadScheduler& Scheduler;
};

// Takes the current time from our time endpoint instead of the device clock: one integer of
// seconds, advanced by the real time since it arrived. Every answer is announced on the bus.
class RobustTimestamp final : public ITimestamp, public IRobustTimestamp {
public:
    struct Settings {
        // Over TLS: the time decides what the player may claim, so an answer nobody can vouch for
        // in transit is not taken.
        std::string Url = "https://time.varnholt.games/t/info.txt";
    };

    RobustTimestamp(const Settings& settings, Platform::Di::SignalBus& bus, const ITimestampParser& parser,
                    RobustTimestampEngine engine);
    RobustTimestamp(const RobustTimestamp&) = delete;
    RobustTimestamp& operator=(const RobustTimestamp&) = delete;

    std::int64_t Timestamp() const override;
    bool IsValid() const override { return _isValid; }

    void LoadActualTime() override;
    void LoadActualTime(float delay) override;

    static constexpr float MinDelay = 0.5f;

private:
    Platform::Tasks::Task<> Fetch();
    Platform::Tasks::Task<> FetchAfterDelay();

    bool _isValid = false;
    float _delay = MinDelay;
    std::int64_t _timestamp = 0;
    float _timeSinceStartup = 0.0f;
    std::string _timeApiUrl;
    Platform::Di::SignalBus& _bus;
    const ITimestampParser& _parser;
    RobustTimestampEngine _engine;
    // Fetches still waiting stop when the service goes.
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Zelk::Timestamps
