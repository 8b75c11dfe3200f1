#pragma once

#include "combat/keys/Umpire/MutationElement.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.CurrentMutationsComponent.
// The count, or nothing when the list is absent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CurrentMutationsComponentMembers : Fields {
    using Fields::List;

    std::string ToString(std::string_view) const override {
        return "CurrentMutations[" + (List ? std::to_string(List->size()) : std::string()) + "]";
    }
    operator const std::shared_ptr<std::vector<::Ecs::Shared::MutationElement>>&() const { return List; }
    // (found, level) of the first element with that name; (false, 0) when there is none.
    std::pair<bool, std::int32_t> TryGetLevel(const ::Ecs::Umpire::MutationId& name) const {
        if (List)
            for (const auto& element : *List)
                if (element.Name == name) return {true, element.Level};
        return {false, 0};
    }
};

} // namespace Ecs::Umpire
