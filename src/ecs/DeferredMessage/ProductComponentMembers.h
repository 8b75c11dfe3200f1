#pragma once

#include "economy/store/keys/ProductId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::DeferredMessage {

// The hand-written members of Ecs.DeferredMessage.ProductComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ProductComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "Product[" + Id.ToString() + "]"; }
};

} // namespace Ecs::DeferredMessage
