#pragma once

#include "core/strategies/OperateFlags.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.OperateComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OperateComponentMembers : Fields {
    using Fields::Type;

    operator ::Ecs::Structures::EStructureOperate() const { return Type; }

    // Nothing stops the structure from being operated.
    bool IsOperate() const { return Type == ::Ecs::Structures::EStructureOperate::None; }
};

} // namespace Ecs::Structures
