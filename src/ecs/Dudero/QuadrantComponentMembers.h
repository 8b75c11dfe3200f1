#pragma once

#include "core/math/RectExtension.h"
#include "ecs/Dudero/DuderoTexts.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.QuadrantComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct QuadrantComponentMembers : Fields {
    using Fields::Angle;
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "Q." + ::Ecs::Duderos::Texts::QuadrantText(Value); }
};

} // namespace Ecs::Duderos
