#pragma once

// The availability rules of the action components that structures offer.

#include "core/strategies/EnumExtensions.h"
#include "world/structures/keys/EActionVisibility.h"

#include <cstdint>

namespace Ecs::Structures::ActionRules {

// Whether a structure in these operate states offers the action: every present bit set, no absent bit.
inline bool TestOperate(EStructureOperate value, EStructureOperate present, EStructureOperate absent) {
    return ::Ecs::EnumExtensions::TestOperate(value, present) &&
           (static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(absent)) == 0u;
}

// An action's icon shows only while nothing keeps it hidden.
inline bool IsVisible(EActionVisibility value) { return static_cast<std::int32_t>(value) == 0; }

} // namespace Ecs::Structures::ActionRules
