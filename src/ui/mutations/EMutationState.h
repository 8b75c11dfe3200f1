#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ui::Mutations {

// How a mutation stands for the player: its next level blocked, open (first level or a later
// one), or every level held.
enum class EMutationState : std::int32_t {
    Lock = 0,
    Available = 1,
    Upgraded = 2,
    Full = 3,
};

inline constexpr Ecs::Keys::EnumMember EMutationStateMembers[] = {
    {0, "Lock"},
    {1, "Available"},
    {2, "Upgraded"},
    {3, "Full"},
};

inline std::string ToString(EMutationState value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EMutationStateMembers);
}
inline bool TryParse(std::string_view name, EMutationState& value) {
    return Ecs::Keys::EnumParse(name, value, EMutationStateMembers);
}

} // namespace Ui::Mutations
