#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Offers {

// The hand-written members of Ecs.Offers.ShowCountComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ShowCountComponentMembers : Fields {
    using Fields::Count;

    std::string ToString(std::string_view) const override { return "ShowCount[" + std::to_string(Count) + "]"; }
};

// The hand-written members of Ecs.Offers.ShowRemainComponent.
template <class Fields>
struct ShowRemainComponentMembers : Fields {
    using Fields::Count;

    std::string ToString(std::string_view) const override { return "ShowRemain[" + std::to_string(Count) + "]"; }
};

} // namespace Ecs::Offers
