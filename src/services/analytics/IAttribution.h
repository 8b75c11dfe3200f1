/*
 * Declares the chained calls that build an attribution event: a create call opens it, parameter
 * calls fill it and the flush call ends it. Stored values are addressed by their own keys rather
 * than by parameter names, and the retrieve calls link the two by taking both a storage key and a
 * parameter name. The has and get queries return plain results, so they end a chain.
 */
#pragma once

// The marketing-attribution event builder: the product-analytics builder's chain without
// sub-events, over the attribution SDK's in-app events. Parameters are texts.

#include "services/analytics/AnalyticsValue.h"
#include "services/analytics/IAnalytics.h"

#include <cstdint>
#include <string>

namespace Ecs::Analytics {

class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual IAttribution& Create(const std::string& eventName) = 0;
    virtual IAttribution& Create(const std::string& eventName,
                                 const Zelk::Analytics::AnalyticsParameters& parameters) = 0;
    // Pass a precision with each fractional value: a float given without one can only bind to the
    // std::int32_t overload, which cuts 2.7 to 2. SetParameter has the same trio of overloads.
    virtual IAttribution& StoreValue(const std::string& storageKey, const std::string& value) = 0;
    virtual IAttribution& StoreValue(const std::string& storageKey, std::int32_t value) = 0;
    virtual IAttribution& StoreValue(const std::string& storageKey, float value, std::int32_t precision) = 0;
    virtual bool HasValue(const std::string& storageKey) const = 0;
    virtual IAttribution& StoreAndRetrieveValue(const std::string& storageKey, const std::string& value,
                                                const std::string& asParameter) = 0;
    virtual IAttribution& RetrieveValue(const std::string& storageKey, const std::string& asParameter,
                                        bool andRemove) = 0;
    // Unlike the IAnalytics call of this name, it takes no default value.
    virtual IAttribution& TryRetrieveValue(const std::string& storageKey, const std::string& asParameter,
                                           bool andRemove) = 0;
    // OutValue holds a reference, so the string it names has to outlive the call.
    virtual IAttribution& RetrieveValue(const std::string& storageKey, Zelk::Analytics::OutValue value,
                                        bool andRemove) = 0;
    virtual std::string GetValue(const std::string& storageKey) const = 0;
    virtual IAttribution& SetParameter(const std::string& parameterName, const std::string& value) = 0;
    virtual IAttribution& SetParameter(const std::string& parameterName, std::int32_t value) = 0;
    virtual IAttribution& SetParameter(const std::string& parameterName, float value, std::int32_t precision) = 0;
    virtual IAttribution& AddTimestamp() = 0;
    virtual IAttribution& Flush() = 0;
};

} // namespace Ecs::Analytics
