#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Gaming {

// The id of every entity of every context: a signed 32-bit number, printed as "#" and the
// number. None is -1; the zero value is a real id.
struct InstanceId {
    constexpr InstanceId() = default;
    constexpr explicit InstanceId(std::int32_t value) : _value(value) {}

    static constexpr InstanceId None() { return InstanceId(-1); }

    constexpr std::int32_t value() const { return _value; }
    std::string ToString() const { return "#" + std::to_string(_value); }
    std::size_t Hash() const { return std::hash<std::int32_t>()(_value); }

    friend constexpr bool operator==(const InstanceId&, const InstanceId&) = default;

private:
    std::int32_t _value = 0;
};

} // namespace Gaming
