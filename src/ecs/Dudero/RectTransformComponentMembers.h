#pragma once

#include "ecs/Dudero/DuderoFieldTypes.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.RectTransformComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RectTransformComponentMembers : Fields {
    using Fields::Reference;

    operator const ::Ecs::Duderos::RectTransformRef&() const { return Reference; }
};

} // namespace Ecs::Duderos
