#pragma once

#include "platform/core/Exception.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Gaming {

// Whether an id may hold no value at all.
enum class EIdValue {
    Required, // the default id holds the zero value ("" or 0), a real value
    Optional, // the default id holds nothing ("none")
};

// Base of the ids that wrap one string or one integer. Each id is its own type
// (`struct LocationId : AId<LocationId, std::string>`), so ids of different kinds never compare;
// ids of one kind are equal when their values are.
//
// - A string id prints as its string and hashes as it. An optional one without a string equals only
//   another id without one and differs from every text, "" included; it converts to its string (an
//   empty text when it has none). Ids without a value are never keys, so asking one for its hash is
//   a programming error.
// - An integer id converts to its number both ways (explicitly in) and hashes as the number's bits.
template <typename TSelf, typename TValue, EIdValue Kind = EIdValue::Required>
requires std::same_as<TValue, std::string> || std::integral<TValue>
class AId {
    static constexpr bool IsString = std::same_as<TValue, std::string>;
    static constexpr bool IsOptional = Kind == EIdValue::Optional;
    static constexpr bool IsOptionalString = IsString && IsOptional;
    using Stored = std::conditional_t<IsOptional, std::optional<TValue>, TValue>;

public:
    constexpr AId() = default;
    constexpr explicit AId(TValue value) : _value(std::move(value)) {}

    constexpr bool HasValue() const requires IsOptional { return _value.has_value(); }

    // The value; an optional id without one reads as the zero value (use HasValue to tell them apart).
    const std::string& Value() const requires IsString {
        if constexpr (IsOptional) {
            return _value ? *_value : EmptyString();
        } else {
            return _value;
        }
    }
    constexpr TValue Value() const requires(!IsString) {
        if constexpr (IsOptional) {
            return _value.value_or(TValue{});
        } else {
            return _value;
        }
    }

    operator const std::string&() const requires IsOptionalString { return Value(); }
    constexpr operator TValue() const requires(!IsString) { return Value(); }

    const std::string& ToString() const requires IsString { return Value(); }

    std::size_t Hash() const {
        if constexpr (IsOptional) {
            if (!_value) {
                throw Platform::Exception("An id without a " + std::string(IsString ? "string" : "number") +
                                              " has no hash",
                                          "Check HasValue before using an id as a key.");
            }
        }
        if constexpr (IsString) {
            return std::hash<std::string>()(Value());
        } else {
            return static_cast<std::size_t>(static_cast<std::make_unsigned_t<TValue>>(Value()));
        }
    }

    friend constexpr bool operator==(const TSelf& a, const TSelf& b) { return a._value == b._value; }

private:
    static const std::string& EmptyString() {
        static const std::string empty;
        return empty;
    }

    Stored _value{};
};

} // namespace Gaming
