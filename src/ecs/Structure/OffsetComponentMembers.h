#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"
#include "platform/math/Vector3.h"

#include <string>
#include <string_view>

namespace Ecs::Views {

// The hand-written members of Ecs.Views.OffsetComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OffsetComponentMembers : Fields {
    using Fields::Vector;

    std::string ToString(std::string_view) const override {
        using ::Ecs::Structures::Texts::Fixed1;
        return "[" + Fixed1(Vector.x) + "," + Fixed1(Vector.y) + "," + Fixed1(Vector.z) + "]";
    }
    operator const ::Platform::Vector3&() const { return Vector; }
};

} // namespace Ecs::Views
