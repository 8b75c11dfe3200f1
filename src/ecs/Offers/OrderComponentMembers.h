#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Offers {

// The hand-written members of Ecs.Offers.OrderComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OrderComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Order[" + std::to_string(Value) + "]"; }
};

} // namespace Ecs::Offers
