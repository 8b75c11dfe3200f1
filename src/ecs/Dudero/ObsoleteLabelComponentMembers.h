#pragma once

#include "platform/ecs/Component.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.ObsoleteLabelComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ObsoleteLabelComponentMembers : Fields {
    using Fields::Color;
    using Fields::Label;

    std::string ToString(std::string_view) const override { return "Label[" + Label + "]"; }
};

} // namespace Ecs::Duderos
