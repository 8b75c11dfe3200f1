#pragma once

#include "economy/store/keys/EProductCategory.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::DeferredMessage {

// The hand-written members of Ecs.DeferredMessage.ProductCategoryComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ProductCategoryComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "ProductCategory[" + ::Trade::ToString(Value) + "]";
    }
};

} // namespace Ecs::DeferredMessage
