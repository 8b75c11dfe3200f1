#pragma once

#include "services/analytics/AnalyticsValue.h"

#include <cstdint>
#include <source_location>
#include <string>

namespace Zelk::Analytics {

// Where the out form of RetrieveValue writes the stored value; a type of its own so that a text
// variable passed as a parameter name never selects the out form.
struct OutValue {
    std::string& value;
};

// The one event builder of the run: Create, up to two SubEvent levels, parameters, Flush. Beside
// the open event it keeps stored values that outlive flushes. Every builder call returns the
// service itself, for chaining.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual IAnalytics& Create(const std::string& eventName) = 0;
    virtual IAnalytics& Create(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    virtual IAnalytics& SubEvent(const std::string& eventName) = 0;
    virtual IAnalytics& StoreValue(const std::string& storageKey, const std::string& value) = 0;
    virtual IAnalytics& StoreValue(const std::string& storageKey, std::int32_t value) = 0;
    virtual IAnalytics& StoreValue(const std::string& storageKey, float value, std::int32_t precision) = 0;
    virtual bool HasValue(const std::string& storageKey) const = 0;
    virtual IAnalytics& StoreAndRetrieveValue(const std::string& storageKey, const std::string& value,
                                              const std::string& asParameter) = 0;
    virtual IAnalytics& RetrieveValue(const std::string& storageKey, const std::string& asParameter,
                                      bool andRemove) = 0;
    virtual IAnalytics& TryRetrieveValue(const std::string& storageKey, const std::string& asParameter,
                                         const std::string& defaultValue, bool andRemove) = 0;
    virtual IAnalytics& RetrieveValue(const std::string& storageKey, OutValue value, bool andRemove) = 0;
    virtual std::string GetValue(const std::string& storageKey) const = 0;
    virtual IAnalytics& SetParameter(const std::string& parameterName, const std::string& value) = 0;
    virtual IAnalytics& SetParameter(const std::string& parameterName, std::int32_t value) = 0;
    virtual IAnalytics& SetParameter(const std::string& parameterName, float value, std::int32_t precision) = 0;
    virtual IAnalytics& AddTimestamp() = 0;
    // The caller's place is kept by the debug controller for want of a portable call stack.
    virtual IAnalytics& Flush(std::source_location caller = std::source_location::current()) = 0;
    virtual IAnalytics& Revenue(const std::string& productId, double price, const std::string& currency,
                                const std::string& receipt) = 0;
};

} // namespace Zelk::Analytics
