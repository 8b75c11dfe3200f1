#pragma once

#include "persistence/json/BuiltinJsonProvider.h"
#include "platform/core/Exception.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zelk::Extensions {

// Number conversions and reading objects from JSON text.
class ObjectExtensions {
public:
    // Truncated toward zero. Outside the 32-bit range the result saturates and NaN gives 0, where a
    // bare cast would be undefined.
    static std::int32_t ToInt(double value);
    static std::int32_t ToInt(float value) { return ToInt(static_cast<double>(value)); }
    // Narrowed to single precision; beyond its range the result is the infinity of that sign.
    static float ToFloat(double value);
    // Seconds × 1000 in single precision, truncated toward zero.
    static std::int32_t ToMilliseconds(float seconds) { return ToInt(seconds * 1000.0f); }

    // The reader's record for the text; nothing for empty text or a JSON null. Text that is not
    // JSON, or not of T's form, throws.
    template <typename T>
    static std::optional<T> FromJson(std::string_view text) {
        const nlohmann::json parsed = Parse(text);
        if (parsed.is_null()) return std::nullopt;
        try {
            return parsed.template get<T>();
        } catch (const nlohmann::json::exception& error) {
            throw Platform::DataException(std::string("[ObjectExtensions] The JSON text does not match the record: ") +
                                          error.what());
        }
    }

    // A new T for empty text or exactly "{}" (and for a JSON null, so callers never get nothing);
    // otherwise the reader's record.
    template <typename T>
    static T FromJsonNew(std::string_view text) {
        if (text.empty() || text == "{}") return T{};
        std::optional<T> read = FromJson<T>(text);
        return read ? std::move(*read) : T{};
    }

private:
    // Empty text reads as a JSON null.
    static nlohmann::json Parse(std::string_view text);
};

} // namespace Zelk::Extensions
