#pragma once

#include "economy/store/keys/ECustomerType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.Customer.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CustomerMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override { return "Customer" + ::Ecs::Shared::ToString(Type); }
};

} // namespace Ecs::Shared
