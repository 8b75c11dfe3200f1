#pragma once

#include "platform/core/Exception.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Gaming {

// Base of the ids that wrap one string. A default id holds no string at all ("none"): it equals only
// another id without a string and differs from every text, "" included. Such ids are never keys,
// so asking one for its hash is a programming error.
template <typename TSelf>
class AOptionalStringId {
public:
    AOptionalStringId() = default;
    explicit AOptionalStringId(std::string value) : _value(std::move(value)) {}

    bool HasValue() const { return _value.has_value(); }
    // The string; an empty text for an id without one (use HasValue to tell them apart).
    const std::string& Value() const { return _value ? *_value : Empty(); }
    operator const std::string&() const { return Value(); }
    const std::string& ToString() const { return Value(); }

    std::size_t Hash() const {
        if (!_value) {
            throw Platform::Exception("An id without a string has no hash",
                                      "Check HasValue before using an id as a key.");
        }
        return std::hash<std::string>()(*_value);
    }

    friend bool operator==(const TSelf& a, const TSelf& b) { return a._value == b._value; }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }

    std::optional<std::string> _value;
};

} // namespace Gaming
