#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Offers {

// What ends an offer's showing: its time, its number of shows, or both.
enum class EOfferRefuseCondition : std::int32_t {
    Time = 0,
    Show = 1,
    ShowWithTime = 2,
};

inline constexpr Ecs::Keys::EnumMember EOfferRefuseConditionMembers[] = {{0, "Time"}, {1, "Show"}, {2, "ShowWithTime"}};

inline std::string ToString(EOfferRefuseCondition value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EOfferRefuseConditionMembers);
}
inline bool TryParse(std::string_view name, EOfferRefuseCondition& value) {
    return Ecs::Keys::EnumParse(name, value, EOfferRefuseConditionMembers);
}

} // namespace Ecs::Offers
