#pragma once

#include <cstdint>
#include <cstring>
#include <string>

// The id of every entity of every context: a signed 32-bit number, printed as "#" and the
// number. None is -1; the zero value is a real id. The entities of one thing in several
// contexts share it, and every relation between entities holds one.
class InstanceId {
public:
    constexpr InstanceId() = default;
    constexpr explicit InstanceId(std::int32_t value) : _value(value) {}

    static constexpr InstanceId None() { return InstanceId(-1); }

    constexpr operator std::int32_t() const { return _value; }
    operator std::string() const { return ToString(); }

    // Appended rather than prefixed: GCC 12 reads the prefixing concatenation as an overflow.
    std::string ToString() const {
        std::string text(1, '#');
        text += std::to_string(_value);
        return text;
    }
    std::size_t Hash() const { return static_cast<std::size_t>(static_cast<std::uint32_t>(_value)); }

    friend constexpr bool operator==(const InstanceId&, const InstanceId&) = default;

private:
    std::int32_t _value = 0;
};
