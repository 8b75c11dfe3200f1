/*
 * Lists what a modification kit can change and converts the values to and from their names. Both
 * directions use one table, whose numbers must stay equal to the enumerators', so a new parameter
 * needs an entry in each.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Storekeeper::ModificationKits {

// What a modification kit changes on an item.
enum class EModificationParameter : std::int32_t {
    None = 0,
    Durability = 1,
};

inline constexpr Ecs::Keys::EnumMember EModificationParameterMembers[] = {{0, "None"}, {1, "Durability"}};

inline std::string ToString(EModificationParameter value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EModificationParameterMembers);
}
inline bool TryParse(std::string_view name, EModificationParameter& value) {
    return Ecs::Keys::EnumParse(name, value, EModificationParameterMembers);
}

} // namespace Storekeeper::ModificationKits
