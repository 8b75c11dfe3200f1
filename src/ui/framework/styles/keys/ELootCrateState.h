/*
 * Numbers the states of a loot crate and turns them into their names through a member table.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ui::Styles {

// Where a loot crate is in its life.
enum class ELootCrateState : std::int32_t {
    Empty = 0,
    New = 1,
    InProgress = 2,
    ReadyToOpen = 3,
    Opened = 4,
};

// Each number must match the enum value of the same name.
inline constexpr Ecs::Keys::EnumMember ELootCrateStateMembers[] = {
    {0, "Empty"}, {1, "New"}, {2, "InProgress"}, {3, "ReadyToOpen"}, {4, "Opened"}};

inline std::string ToString(ELootCrateState value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ELootCrateStateMembers);
}

} // namespace Ui::Styles
