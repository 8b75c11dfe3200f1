#pragma once

#include "combat/keys/Umpire/IMutation.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.MutationsComponent.
// The count, or nothing when the list is absent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct MutationsComponentMembers : Fields {
    using Fields::List;

    std::string ToString(std::string_view) const override {
        return "Mutations[" + (List ? std::to_string(List->size()) : std::string()) + "]";
    }
    operator const std::shared_ptr<std::vector<std::shared_ptr<::Ecs::Umpire::IMutation>>>&() const { return List; }
    // The first mutation with that name and level, or none.
    std::shared_ptr<::Ecs::Umpire::IMutation> Get(const ::Ecs::Umpire::MutationId& name, std::int32_t level) const {
        if (!List) return nullptr;
        for (const auto& mutation : *List)
            if (mutation && mutation->Name() == name && mutation->Level() == level) return mutation;
        return nullptr;
    }
};

} // namespace Ecs::Umpire
