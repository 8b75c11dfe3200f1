#pragma once

#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.OfferShowComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OfferShowComponentMembers : Fields {
    using Fields::Count;

    std::string ToString(std::string_view) const override { return "OfferShow[" + std::to_string(Count) + "]"; }
    operator std::int32_t() const { return Count; }
};

} // namespace Ecs::Structures
