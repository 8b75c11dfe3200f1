#pragma once

#include "platform/core/InsertionOrderedMap.h"
#include "platform/engine/Time.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAnalyticsProvider.h"

#include <string>
#include <vector>

namespace Zelk::Analytics {

using AnalyticsStorage = Platform::InsertionOrderedMap<std::string, std::string>;

// The event builder over one back end. One event is open at a time for the whole run, so a
// reporter runs its chain from Create to Flush in one go. After a refused call the builder keeps
// what it had: the next Create overwrites the name only.
class AAnalyticsController : public IAnalytics {
public:
    AAnalyticsController(IAnalyticsProvider& provider, const Platform::Engine::ITime& time)
        : _provider(provider), _time(time) {}

    IAnalytics& Create(const std::string& eventName) override;
    IAnalytics& Create(const std::string& eventName, const AnalyticsParameters& parameters) override;
    IAnalytics& SubEvent(const std::string& eventName) override;
    IAnalytics& StoreValue(const std::string& storageKey, const std::string& value) override;
    IAnalytics& StoreValue(const std::string& storageKey, std::int32_t value) override;
    IAnalytics& StoreValue(const std::string& storageKey, float value, std::int32_t precision) override;
    bool HasValue(const std::string& storageKey) const override;
    IAnalytics& StoreAndRetrieveValue(const std::string& storageKey, const std::string& value,
                                      const std::string& asParameter) override;
    IAnalytics& RetrieveValue(const std::string& storageKey, const std::string& asParameter, bool andRemove) override;
    IAnalytics& TryRetrieveValue(const std::string& storageKey, const std::string& asParameter,
                                 const std::string& defaultValue, bool andRemove) override;
    IAnalytics& RetrieveValue(const std::string& storageKey, OutValue value, bool andRemove) override;
    std::string GetValue(const std::string& storageKey) const override;
    IAnalytics& SetParameter(const std::string& parameterName, const std::string& value) override;
    IAnalytics& SetParameter(const std::string& parameterName, std::int32_t value) override;
    IAnalytics& SetParameter(const std::string& parameterName, float value, std::int32_t precision) override;
    IAnalytics& AddTimestamp() override;
    IAnalytics& Flush(std::source_location caller = std::source_location::current()) override;
    IAnalytics& Revenue(const std::string& productId, double price, const std::string& currency,
                        const std::string& receipt) override;

    const std::string& EventName() const { return _eventName; }
    const std::vector<std::string>& EventChild() const { return _eventChild; }
    const AnalyticsStorage& Storage() const { return _storage; }
    const AnalyticsParameters& Parameters() const { return _parameters; }

protected:
    float SecondsSinceStart() const { return static_cast<float>(_time.RealtimeSinceStartup()); }

private:
    // The stored value, refused with "Parameter {key} not stored!" when missing.
    const std::string& Stored(const std::string& storageKey) const;

    IAnalyticsProvider& _provider;
    const Platform::Engine::ITime& _time;
    std::string _eventName;
    std::vector<std::string> _eventChild;
    AnalyticsStorage _storage;
    AnalyticsParameters _parameters;
};

} // namespace Zelk::Analytics
