#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace TradeImplementation {

// How a feature is sold to a cohort.
enum class ECohortFeatureType : std::int32_t {
    Ads = 0,
    Currency = 1,
    Free = 2,
};

inline constexpr Ecs::Keys::EnumMember ECohortFeatureTypeMembers[] = {{0, "Ads"}, {1, "Currency"}, {2, "Free"}};

inline std::string ToString(ECohortFeatureType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ECohortFeatureTypeMembers);
}

} // namespace TradeImplementation
