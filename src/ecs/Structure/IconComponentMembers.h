#pragma once

#include "ecs/Dudero/DuderoFieldTypes.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.IconComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct IconComponentMembers : Fields {
    using Fields::Sprite;

    operator const ::Ecs::Duderos::SpriteRef&() const { return Sprite; }
};

} // namespace Ecs::Structures
