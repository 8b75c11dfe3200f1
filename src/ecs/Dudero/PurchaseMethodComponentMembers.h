#pragma once

#include "economy/store/keys/EPurchaseMethod.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.PurchaseMethodComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PurchaseMethodComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override { return "PurchaseMethod:[" + ::Trade::ToString(Type) + "]"; }
};

} // namespace Ecs::Duderos
