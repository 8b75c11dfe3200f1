#pragma once

#include "platform/ecs/Component.h"
#include "ui/elements/keys/EPointerType.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.PointerTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PointerTypeComponentMembers : Fields {
    using Fields::Value;

    operator ::Ecs::Duderos::EPointerType() const { return Value; }
};

} // namespace Ecs::Duderos
