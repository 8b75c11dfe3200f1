#include "core/objects/ObjectExtensions.h"

#include "persistence/json/JsonRecords.h"

#include <cmath>
#include <limits>

namespace Zelk::Extensions {

std::int32_t ObjectExtensions::ToInt(double value) {
    if (std::isnan(value)) return 0;
    const double truncated = std::trunc(value);
    if (truncated <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (truncated >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(truncated);
}

float ObjectExtensions::ToFloat(double value) {
    // Rounded to nearest as the hardware does: up to half a step beyond the largest float still
    // rounds to it, from there on the result is infinite.
    constexpr double largest = static_cast<double>(std::numeric_limits<float>::max());
    constexpr double overflow = 0x1.ffffffp127;
    const double magnitude = std::fabs(value);
    if (magnitude >= overflow) {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    if (magnitude > largest) return value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

nlohmann::json ObjectExtensions::Parse(std::string_view text) {
    // The save data's reader, so both read text alike; it gives null for empty text.
    return DataService::FromJson<nlohmann::json>(DataService::BuiltinJsonProvider{}, text);
}

} // namespace Zelk::Extensions
