#pragma once

#include "core/strategies/OperateFlags.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.OperateComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OperateComponentMembers : Fields {
    using Fields::Type;

    operator ::Ecs::Games::EGameOperate() const { return Type; }
};

} // namespace Ecs::Games
