#pragma once

#include "platform/ecs/Component.h"
#include "ui/elements/keys/EHintType.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.HintTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct HintTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override { return "HintType[" + ::Ecs::Duderos::ToString(Type) + "]"; }
};

} // namespace Ecs::Duderos
