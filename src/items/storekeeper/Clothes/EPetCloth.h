#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Storekeeper::Clothes {

// The pet's clothing slots as configuration names them; no rule reads it.
enum class EPetCloth : std::int32_t {
    Head = 0,
    Body = 1,
    Bag = 2,
};

inline constexpr Ecs::Keys::EnumMember EPetClothMembers[] = {{0, "Head"}, {1, "Body"}, {2, "Bag"}};

inline std::string ToString(EPetCloth value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EPetClothMembers);
}
inline bool TryParse(std::string_view name, EPetCloth& value) {
    return Ecs::Keys::EnumParse(name, value, EPetClothMembers);
}

} // namespace Storekeeper::Clothes
