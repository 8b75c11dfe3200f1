#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ui::Offers {

// Which kind of pack an offer view shows, and so which drawer draws it.
enum class EOfferTargetType : std::int32_t {
    Character = 0,
    Pet = 1,
};

inline constexpr Ecs::Keys::EnumMember EOfferTargetTypeMembers[] = {{0, "Character"}, {1, "Pet"}};

inline std::string ToString(EOfferTargetType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EOfferTargetTypeMembers);
}
inline bool TryParse(std::string_view name, EOfferTargetType& value) {
    return Ecs::Keys::EnumParse(name, value, EOfferTargetTypeMembers);
}

} // namespace Ui::Offers
