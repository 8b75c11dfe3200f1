#pragma once

#include "core/strategies/OperateFlags.h"
#include "ecs/Structure/ActionRules.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.OperateAtComponent.
// Whether the structure's operate bits let the action be used.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OperateAtComponentMembers : Fields {
    using Fields::Absent;
    using Fields::Present;

    bool Test(::Ecs::Structures::EStructureOperate value) const {
        return ::Ecs::Structures::ActionRules::TestOperate(value, Present, Absent);
    }
};

} // namespace Ecs::Structures
