#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Ecs::Keys {

// Base of the id value types that wrap one string: equal when their strings are equal, printed
// as the string. Each id is its own type (`struct LocationId : AStringId<LocationId>`), so ids of
// different kinds never compare.
template <typename TSelf>
struct AStringId {
    AStringId() = default;
    explicit AStringId(std::string value) : _value(std::move(value)) {}

    const std::string& value() const { return _value; }
    const std::string& ToString() const { return _value; }
    std::size_t Hash() const { return std::hash<std::string>()(_value); }

    friend bool operator==(const TSelf& a, const TSelf& b) { return a._value == b._value; }

private:
    std::string _value;
};

} // namespace Ecs::Keys
