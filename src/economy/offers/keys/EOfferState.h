#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Offers {

// The outcome of an offer's current showing; stored by number in the save.
enum class EOfferState : std::int32_t {
    Available = 0,
    Bought = 1,
    Refused = 2,
};

inline constexpr Ecs::Keys::EnumMember EOfferStateMembers[] = {{0, "Available"}, {1, "Bought"}, {2, "Refused"}};

inline std::string ToString(EOfferState value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EOfferStateMembers);
}
inline bool TryParse(std::string_view name, EOfferState& value) {
    return Ecs::Keys::EnumParse(name, value, EOfferStateMembers);
}

} // namespace Ecs::Offers
