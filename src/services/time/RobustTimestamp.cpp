#include "services/time/RobustTimestamp.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelk::Timestamps {

RobustTimestamp::RobustTimestamp(const Settings& settings, Platform::Di::SignalBus& bus, const ITimestampParser& parser,
                                 RobustTimestampEngine engine)
    : _timeApiUrl(settings.Url), _bus(bus), _parser(parser), _engine(engine) {
    _bus.DeclareSignal<OnTimeFetched>().OptionalSubscriber();
}

std::int64_t RobustTimestamp::Timestamp() const {
    const float elapsed = static_cast<float>(_engine.Time.RealtimeSinceStartup()) - _timeSinceStartup;
    const auto seconds = static_cast<std::int64_t>(std::trunc(elapsed));
    // A server may answer with the largest time there is; the clock stops there rather than wrap.
    if (seconds > 0 && _timestamp > std::numeric_limits<std::int64_t>::max() - seconds) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (seconds < 0 && _timestamp < std::numeric_limits<std::int64_t>::min() - seconds) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return _timestamp + seconds;
}

void RobustTimestamp::LoadActualTime() { Fetch().Own(_lifetime.Token()); }

void RobustTimestamp::LoadActualTime(float delay) {
    // NaN counts as too short.
    _delay = delay > MinDelay ? delay : MinDelay;
    FetchAfterDelay().Own(_lifetime.Token());
}

Platform::Tasks::Task<> RobustTimestamp::FetchAfterDelay() {
    // An endless delay waits for good rather than overflow the conversion.
    const double wanted = static_cast<double>(_delay) * 1000.0;
    const std::int64_t milliseconds =
        wanted < 9.0e18 ? static_cast<std::int64_t>(std::llround(wanted)) : std::numeric_limits<std::int64_t>::max();
    co_await _engine.Scheduler.WaitMilliseconds(milliseconds, Platform::Tasks::ETimeKind::Scaled, _lifetime.Token());
    co_await Fetch();
}

Platform::Tasks::Task<> RobustTimestamp::Fetch() {
    _isValid = false;
    _timestamp = -1;
    if (!_engine.Network.IsReachable()) {
        _bus.Fire(OnTimeFetched{false, Timestamp()});
        co_return;
    }
    Platform::Http::HttpHandle request = _engine.Http.Get(_timeApiUrl);
    co_await _engine.Scheduler.Wait(request, _lifetime.Token());
    while (!request.IsDone()) co_await _engine.Scheduler.WaitForFrames(1, _lifetime.Token());
    // An HTTP or network error announces nothing; the state stays invalid until the next fetch.
    if (!request.Succeeded()) co_return;
    const auto [success, value] = _parser.Parse(request.Response().body);
    _isValid = success;
    _timestamp = success ? value : -1;
    _timeSinceStartup = static_cast<float>(_engine.Time.RealtimeSinceStartup());
    _bus.Fire(OnTimeFetched{_isValid, Timestamp()});
}

} // namespace Zelk::Timestamps
