#pragma once

#include "items/configuration/boosters/BoosterItem.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.BoosterItemComponent: the record prints as its item's id.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BoosterItemComponentMembers : Fields {
    using Fields::Reference;

    std::string ToString(std::string_view) const override {
        return "BoosterItem[" + (Reference ? Reference->ParentId.ToString() : std::string()) + "]";
    }
    operator const ::Storekeeper::BoosterItemRef&() const { return Reference; }
};

} // namespace Ecs::Structures
