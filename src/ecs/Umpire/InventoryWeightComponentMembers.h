#pragma once

#include "platform/ecs/Component.h"
#include "services/logging/NumberText.h"

#include <string>
#include <string_view>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.InventoryWeightComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct InventoryWeightComponentMembers : Fields {
    using Fields::Current;

    std::string ToString(std::string_view) const override {
        return "InventoryWeight[" + ::Logging::NumberText(Current) + "]";
    }
    operator float() const { return Current; }
};

} // namespace Ecs::Umpire
