#pragma once

#include "core/ids/InstanceId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs {

// The hand-written members of Ecs.IdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct IdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Id[" + Value.ToString() + "]"; }
    operator ::InstanceId() const { return Value; }
};

} // namespace Ecs
