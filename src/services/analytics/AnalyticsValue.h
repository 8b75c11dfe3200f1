#pragma once

#include "platform/core/InsertionOrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace Zelk::Analytics {

class AnalyticsParameters;

// A parameter of an event: text (what the builder stores, numbers already formatted), a nested
// map (the sub-event levels of a flush), or a plain value that a dictionary passed to Create brings.
class AnalyticsValue {
public:
    using Map = std::shared_ptr<const AnalyticsParameters>;
    using Variant = std::variant<std::string, Map, std::int64_t, double, bool>;

    AnalyticsValue() = default;
    AnalyticsValue(std::string text) : _value(std::move(text)) {}
    AnalyticsValue(const char* text) : _value(std::string(text)) {}
    AnalyticsValue(Map map) : _value(std::move(map)) {}
    AnalyticsValue(std::int64_t number) : _value(number) {}
    AnalyticsValue(std::int32_t number) : _value(static_cast<std::int64_t>(number)) {}
    AnalyticsValue(double number) : _value(number) {}
    AnalyticsValue(bool flag) : _value(flag) {}

    const Variant& Value() const { return _value; }
    // The text, or null when the value is something else.
    const std::string* Text() const { return std::get_if<std::string>(&_value); }
    // The nested map, or null when the value is something else (or an empty map handle).
    const AnalyticsParameters* Nested() const;

    // The value as the debug screens print it: text as it is, numbers in invariant form, flags
    // "True" / "False", a nested map as "{name -> value}" pairs.
    void AppendText(std::string& out) const;
    std::string ToText() const;

private:
    Variant _value;
};

// Parameters by name, in the order they were first set.
class AnalyticsParameters : public Platform::InsertionOrderedMap<std::string, AnalyticsValue> {};

} // namespace Zelk::Analytics
