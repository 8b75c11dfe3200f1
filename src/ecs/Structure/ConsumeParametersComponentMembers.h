#pragma once

#include "items/storekeeper/ConsumableParameter.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.ConsumeParametersComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ConsumeParametersComponentMembers : Fields {
    using Fields::Array;

    operator const std::shared_ptr<std::vector<::Storekeeper::ConsumableParameter>>&() const { return Array; }

    // The first parameter of that type, or none; an array that was let go holds none.
    const ::Storekeeper::ConsumableParameter* FindByType(::Storekeeper::EConsumableParameter type) const {
        if (!Array) return nullptr;
        for (const auto& parameter : *Array) {
            if (parameter.Type == type) return &parameter;
        }
        return nullptr;
    }
};

} // namespace Ecs::Structures
