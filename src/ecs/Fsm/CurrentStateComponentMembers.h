#pragma once

#include "core/ids/InstanceId.h"
#include "platform/ecs/Component.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace Ecs::Fsm {

// The hand-written members of Ecs.Fsm.CurrentStateComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CurrentStateComponentMembers : Fields {
    using Fields::Value;

    operator std::string() const { return Value.ToString(); }
    operator ::InstanceId() const { return Value; }

    // Whether the brain is in one of these states.
    bool AnyOf(std::span<const ::InstanceId> ids) const {
        return std::find(ids.begin(), ids.end(), Value) != ids.end();
    }
};

} // namespace Ecs::Fsm
