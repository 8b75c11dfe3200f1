#pragma once

#include <cstddef>
#include <cstdint>

namespace Zelk::Storekeeper {

// Base of the ids that wrap a 32-bit integer: made from an int explicitly, an int again
// implicitly, equal and hashed by the integer. Each id is its own type.
template <typename TSelf>
class AInt32Id {
public:
    constexpr AInt32Id() = default;
    constexpr explicit AInt32Id(std::int32_t value) : _value(value) {}

    constexpr operator std::int32_t() const { return _value; }
    std::size_t Hash() const { return static_cast<std::size_t>(static_cast<std::uint32_t>(_value)); }

    friend constexpr bool operator==(const TSelf& a, const TSelf& b) { return a._value == b._value; }

private:
    std::int32_t _value = 0;
};

} // namespace Zelk::Storekeeper
