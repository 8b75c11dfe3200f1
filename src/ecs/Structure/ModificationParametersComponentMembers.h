#pragma once

#include "items/storekeeper/ModificationKits/ModificationKitParameter.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.ModificationParametersComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ModificationParametersComponentMembers : Fields {
    using Fields::Array;

    operator const std::shared_ptr<std::vector<::Storekeeper::ModificationKits::ModificationKitParameter>>&() const {
        return Array;
    }

    // The first parameter of that type, or none; an array that was let go holds none.
    const ::Storekeeper::ModificationKits::ModificationKitParameter*
    FindByType(::Storekeeper::ModificationKits::EModificationParameter type) const {
        if (!Array) return nullptr;
        for (const auto& parameter : *Array) {
            if (parameter.Type == type) return &parameter;
        }
        return nullptr;
    }

    bool IsRepairKit() const {
        return FindByType(::Storekeeper::ModificationKits::EModificationParameter::Durability) != nullptr;
    }
};

} // namespace Ecs::Structures
