#include "services/analytics/ExceptionAnalytics.h"

#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "platform/services/EngineLogHook.h"
#include "services/analytics/AnalyticsValue.h"
#include "services/analytics/IAnalyticsProvider.h"

#include <memory>
#include <system_error>

namespace Ecs::Analytics {

namespace {

// The reporter whose lock this thread holds, if any. A message that reaches the same reporter
// again on this thread (the back end logged while reporting) is dropped: locking a plain mutex
// twice on one thread is undefined.
thread_local const ExceptionAnalytics* t_reporting = nullptr;

class ReportingMark {
public:
    explicit ReportingMark(const ExceptionAnalytics* reporter) : _previous(t_reporting) { t_reporting = reporter; }
    ~ReportingMark() { t_reporting = _previous; }
    ReportingMark(const ReportingMark&) = delete;
    ReportingMark& operator=(const ReportingMark&) = delete;

private:
    const ExceptionAnalytics* _previous;
};

// Writes text into a kept slot, or a new one past the end.
template <typename T, typename TFill>
void Put(std::vector<T>& slots, std::size_t& count, TFill fill) {
    if (count == slots.size()) slots.emplace_back();
    fill(slots[count]);
    ++count;
}

} // namespace

ExceptionAnalytics::~ExceptionAnalytics() { Dispose(); }

void ExceptionAnalytics::Initialize() {
    if (_subscription != 0) return;
    _subscription = _logHook.SubscribeThreaded([this](const Platform::Services::EngineLogRecord& record) {
        OnSendAnalytics(record.condition, record.stackTrace, record.kind);
    });
}

void ExceptionAnalytics::Dispose() {
    if (_subscription == 0) return;
    _logHook.UnsubscribeThreaded(_subscription);
    _subscription = 0;
}

void ExceptionAnalytics::OnSendAnalytics(const std::string& condition, const std::string& stacktrace,
                                         Platform::ELogLevel type) {
    if (type != Platform::ELogLevel::Exception) return;
    SendException(condition, stacktrace, type);
}

void ExceptionAnalytics::SendException(const std::string& condition, const std::string& stacktrace,
                                       Platform::ELogLevel type) {
    if (t_reporting == this) return;
    try {
        const std::lock_guard lock(_lock);
        const ReportingMark mark(this);
        try {
            Report(condition, stacktrace, type);
        } catch (...) {
            // Reporting a failure must not fail the line being logged; nothing is said about it.
        }
        Clear();
    } catch (const std::system_error&) {
        // The lock itself could not be taken: the message goes unreported.
    }
}

void ExceptionAnalytics::Report(const std::string& condition, const std::string& stacktrace, Platform::ELogLevel type) {
    // The type name before the first colon, the text after the colon and the space that follows.
    // Without a colon the whole message is both; a colon with nothing after it leaves no text to
    // take, and the message is not reported.
    const std::string_view text = condition;
    const std::size_t colon = text.find(':');
    std::string_view child = text;
    std::string_view key = text;
    if (colon != std::string_view::npos) {
        if (colon + 2 > text.size()) return;
        child = text.substr(0, colon);
        key = text.substr(colon + 2);
    }
    // The key is the one parameter of the event; the tables are filled only for an event that
    // is sent, so a throttled repeat copies nothing.
    const float now = static_cast<float>(_time.RealtimeSinceStartup());
    auto found = _exceptions.find(key);
    if (found != _exceptions.end() && now < found->second) return;
    if (found == _exceptions.end()) found = _exceptions.emplace(std::string(key), 0.0f).first;
    found->second = now + ThrottleSeconds;

    Put(_eventChild, _eventChildCount, [&](std::string& slot) { slot.assign(child); });
    Put(_parameters, _parameterCount, [&](std::pair<std::string, std::string>& slot) {
        slot.first.assign(key);
        slot.second.assign(stacktrace);
    });
    _provider.Log(std::string(Platform::ToString(type)), Tree());
}

Zelk::Analytics::AnalyticsParameters ExceptionAnalytics::Tree() const {
    using Zelk::Analytics::AnalyticsParameters;
    using Zelk::Analytics::AnalyticsValue;
    auto inner = std::make_shared<AnalyticsParameters>();
    for (std::size_t i = 0; i < _parameterCount; ++i) inner->Set(_parameters[i].first, _parameters[i].second);
    AnalyticsParameters tree;
    if (_eventChildCount == 1) {
        tree.Set(_eventChild[0], AnalyticsValue(AnalyticsValue::Map(std::move(inner))));
    } else if (_eventChildCount == 2) {
        auto middle = std::make_shared<AnalyticsParameters>();
        middle->Set(_eventChild[1], AnalyticsValue(AnalyticsValue::Map(std::move(inner))));
        tree.Set(_eventChild[0], AnalyticsValue(AnalyticsValue::Map(std::move(middle))));
    } else {
        throw Platform::Exception("To much children here!");
    }
    return tree;
}

void ExceptionAnalytics::Clear() {
    _eventChildCount = 0;
    _parameterCount = 0;
}

std::size_t ExceptionAnalytics::EventChildCount() const {
    const std::lock_guard lock(_lock);
    return _eventChildCount;
}

std::size_t ExceptionAnalytics::ParameterCount() const {
    const std::lock_guard lock(_lock);
    return _parameterCount;
}

std::optional<float> ExceptionAnalytics::ThrottledUntil(std::string_view key) const {
    const std::lock_guard lock(_lock);
    const auto found = _exceptions.find(key);
    if (found == _exceptions.end()) return std::nullopt;
    return found->second;
}

} // namespace Ecs::Analytics
