#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Ecs::Keys {

// Base of the id value types that wrap one 32-bit integer: equal when their numbers are equal.
template <typename TSelf>
struct AIntId {
    AIntId() = default;
    explicit AIntId(std::int32_t value) : _value(value) {}

    std::int32_t value() const { return _value; }
    std::size_t Hash() const { return std::hash<std::int32_t>()(_value); }

    friend bool operator==(const TSelf& a, const TSelf& b) { return a._value == b._value; }

private:
    std::int32_t _value = 0;
};

// "{0}"-style text of an id: the pattern with its one placeholder replaced by the number.
inline std::string FormatId(const char* pattern, std::int32_t value) {
    std::string text = pattern;
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

} // namespace Ecs::Keys
