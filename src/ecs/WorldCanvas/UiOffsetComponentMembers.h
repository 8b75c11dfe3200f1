#pragma once

#include "platform/ecs/Component.h"
#include "platform/math/Vector2.h"

namespace Ecs::WorldCanvas {

// The hand-written members of Ecs.WorldCanvas.UiOffsetComponent: it reads as its canvas offset.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct UiOffsetComponentMembers : Fields {
    using Fields::Vector;

    operator Platform::Vector2() const { return Vector; } // NOLINT: the component reads as its vector
};

} // namespace Ecs::WorldCanvas
