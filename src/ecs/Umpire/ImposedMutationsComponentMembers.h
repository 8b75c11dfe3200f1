#pragma once

#include "combat/keys/Umpire/MutationElement.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.ImposedMutationsComponent.
// The count, or nothing when the list is absent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ImposedMutationsComponentMembers : Fields {
    using Fields::List;

    std::string ToString(std::string_view) const override {
        return "ImposedMutations[" + (List ? std::to_string(List->size()) : std::string()) + "]";
    }
    operator const std::shared_ptr<std::vector<::Ecs::Shared::MutationElement>>&() const { return List; }
    // The first element with that name and level, or an element without a name and with level 0.
    ::Ecs::Shared::MutationElement Get(const ::Ecs::Umpire::MutationId& name, std::int32_t level) const {
        if (List)
            for (const auto& element : *List)
                if (element.Name == name && element.Level == level) return element;
        return {};
    }
};

} // namespace Ecs::Umpire
