#pragma once

#include "platform/ecs/Component.h"
#include "ui/hud/keys/WorldCanvas/EWorldCanvasUiType.h"

#include <string>
#include <string_view>

namespace Ecs::WorldCanvas {

// The hand-written members of Ecs.WorldCanvas.ElementTypeComponent: its text names the kind.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ElementTypeComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "UiType[" + ::Ecs::WorldCanvas::ToString(Value) + "]";
    }
};

} // namespace Ecs::WorldCanvas
