#pragma once

#include "economy/offers/keys/Stash/StashId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.StashComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct StashComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "Stash[" + Id.ToString() + "]"; }
    operator const ::Stash::StashId&() const { return Id; }
};

} // namespace Ecs::Structures
