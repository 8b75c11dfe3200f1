#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Storekeeper {

// What a Storage record is: a mailbox entry waiting to be claimed, or a trade item's count.
enum class EStorageType : std::int32_t {
    Storage = 0,
    Inventory = 1,
};

inline constexpr Ecs::Keys::EnumMember EStorageTypeMembers[] = {{0, "Storage"}, {1, "Inventory"}};

inline std::string ToString(EStorageType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EStorageTypeMembers);
}
inline bool TryParse(std::string_view name, EStorageType& value) {
    return Ecs::Keys::EnumParse(name, value, EStorageTypeMembers);
}

} // namespace Ecs::Storekeeper
