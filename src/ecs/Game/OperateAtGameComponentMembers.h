#pragma once

#include "core/strategies/EnumExtensions.h"
#include "core/strategies/OperateFlags.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.OperateAtGameComponent.
// Whether a creature in these operate states may use the action: every Present bit set, no Absent bit.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OperateAtGameComponentMembers : Fields {
    using Fields::Absent;
    using Fields::Present;

    bool Test(::Ecs::Games::EGameOperate value) const {
        return ::Ecs::EnumExtensions::TestOperate(value, Present) &&
               (static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(Absent)) == 0u;
    }
};

} // namespace Ecs::Games
