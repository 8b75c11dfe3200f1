#pragma once

#include "core/strategies/OperateFlags.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.VisualHideComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct VisualHideComponentMembers : Fields {
    using Fields::HideStates;
    using Fields::NeedAllToHide;

    operator ::Ecs::Structures::EStructureOperate() const { return HideStates; }
};

} // namespace Ecs::Structures
